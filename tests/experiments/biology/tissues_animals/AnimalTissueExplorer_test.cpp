// The animal tissue explorer, headless from its own scene, by the student's clicks: a slide pulled
// from its tray shows its eye 2 s later and the eye its microscope view, whose image the slider and
// the wheel enlarge (the slider hiding the labels over it); each tissue type puts its picture or its
// cells' model in place of the lab and names it; "Close group" closes the open group (back to the
// lab and the front view but for the epithelial group) and at the top the tab panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ComponentQueries.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/render/Camera.h"
#include "engine/testing/Probes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "experiments/biology/tissues_animals/LabFrame.h"
#include "tests/experiments/LabScene.h"
#include "tests/experiments/OnScreen.h"

namespace {

using engine::testkit::Any;
using engine::testkit::Obj;
using engine::testkit::Shown;
using engine::testkit::TextOf;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/biology/tissues_animals/scenes/AnimalTissuesScene.json";

struct AnimalExplorer : lab_test::LabScene {
    void SetUp() override { LoadLab(kScene, 0.5f); }
    void Open(const std::string& tab) {
        Click("Canvas/TopPanel/ParentButton");
        Click("Canvas/TabPanel/Tabs/" + tab);
        Run(0.2f);
    }
    std::string Caption() { return Shown("Canvas/Caption") ? TextOf("Canvas/Caption/CaptionText") : ""; }
    engine::Vector2 Size(const std::string& path) {
        return dynamic_cast<engine::RectTransform*>(Any(path)->transform())->sizeDelta;
    }
    engine::Vector3 CameraAt() { return Obj("Main Camera")->transform()->position(); }
    float Fov() { return Obj("Main Camera")->GetComponent<engine::Camera>()->fieldOfView; }
    Tissues_Animals::Animal::Back_Button_Functioning* Back() {
        return Tissues_Animals::Animal::Back_Button_Functioning::instance.get();
    }
};

TEST_F(AnimalExplorer, ASlidesEyeOpensItsMicroscopeViewWhoseImageTheSliderAndWheelEnlarge) {
    Open("EpithelialTab");
    Click("Canvas/EpithelialGroup/EpithelialTypes/SimpleButton");
    ASSERT_TRUE(Obj("Canvas/EpithelialGroup")) << "the group opens";
    ASSERT_TRUE(Obj("SimulationLab/SimpleSlides/SlideSquamous")) << "the simple slides come";
    const engine::Vector3 rest = Obj("SimulationLab/SimpleSlides/SlideSquamous")->transform()->localPosition;
    Press("SimulationLab/SimpleSlides/SlideSquamous");
    Run(1.8f);
    EXPECT_FALSE(Shown("Canvas/SimpleEyes/Eye1")) << "the eye waits for the slide";
    EXPECT_GT((Obj("SimulationLab/SimpleSlides/SlideSquamous")->transform()->localPosition - rest).magnitude(), 0.05f)
        << "the slide comes out of its tray";
    Run(0.2f);
    ASSERT_TRUE(Shown("Canvas/SimpleEyes/Eye1"));
    Click("Canvas/SimpleEyes/Eye1");
    EXPECT_TRUE(Shown("Canvas/SquamousView"));
    EXPECT_FALSE(Shown("SimulationLab/LabModel")) << "the view is in place of the lab";
    EXPECT_FALSE(Shown("Canvas/CameraControls"));
    EXPECT_FALSE(Shown("Canvas/BackButton"));
    EXPECT_TRUE(Shown("Canvas/SquamousView/SquamousImage/SquamousLabel0"));
    EXPECT_NEAR((Any("SimulationLab/SimpleSlides/SlideSquamous")->transform()->localPosition - rest).magnitude(), 0,
                1e-3f)
        << "the slide is back in its tray";
    const std::string image = "Canvas/SquamousView/SquamousImage";
    EXPECT_FLOAT_EQ(Size(image).x, 640);
    engine::testkit::SetSlider("Canvas/SquamousView/SquamousZoom", 50);
    EXPECT_FLOAT_EQ(Size(image).x, 820) << "halfway between 80 and 20 is halfway between the sizes";
    EXPECT_FALSE(Shown(image + "/SquamousLabel0")) << "the labels would no longer lie on their parts";
    for (int k = 0; k < 10; ++k) {
        engine::HeadlessInput::Scroll(1);
        Run(0.05f);
    }
    EXPECT_FLOAT_EQ(Size(image).x, 1000) << "the wheel stops at the largest";
    Click("Canvas/SquamousView/SquamousBack");
    EXPECT_FALSE(Shown("Canvas/SquamousView"));
    EXPECT_TRUE(Shown("SimulationLab/LabModel"));
    EXPECT_FALSE(Shown("Canvas/SimpleEyes/Eye1")) << "its eye goes with the view";
    // Opened again: smallest, labels back.
    Press("SimulationLab/SimpleSlides/SlideSquamous");
    Run(2.1f);
    Click("Canvas/SimpleEyes/Eye1");
    EXPECT_FLOAT_EQ(Size(image).x, 640);
    EXPECT_TRUE(Shown(image + "/SquamousLabel0"));
}

// Each of the camera's four views, at both screen sizes, shows the room out to the window's edges:
// the side views looked past the back wall's ends onto the empty background.
TEST_F(AnimalExplorer, EachViewShowsTheRoomOutToTheWindowsEdges) {
    for (const char* view : {"LeftViewButton", "RightViewButton", "TopViewButton", "FrontViewButton"}) {
        SCOPED_TRACE(view);
        Click(std::string("Canvas/CameraControls/CameraButtons/") + view);
        Run(1.5f);
        on_screen::AtBothSizes([] { on_screen::ExpectTheEdgesShow({"SimulationLab/LabModel"}); },
                               [&] { Run(0.1f); });
    }
}

TEST_F(AnimalExplorer, EachTypePutsItsContentInPlaceOfTheLabAndNamesIt) {
    struct Case {
        const char* tab;
        const char* type;      // the type list's button, if the group has one
        const char* selector;  // what the student clicks
        const char* caption;
        const char* content;
        const char* cross;
    } cases[] = {
        {"ConnectiveTab", "ProperButton", "BioLab/ProperDisplay/SpecimenAerolar", "Aerolar", "Canvas/AerolarPanel",
         "Canvas/ProperCross"},
        {"ConnectiveTab", "ProperButton", "BioLab/ProperDisplay/SpecimenFibrous", "Fibrous", "Canvas/FibrousPanel",
         "Canvas/ProperCross"},
        {"ConnectiveTab", "ProperButton", "BioLab/ProperDisplay/SpecimenAdipose", "Adipose", "Canvas/AdiposePanel",
         "Canvas/ProperCross"},
        {"ConnectiveTab", "SkeletalButton", "BioLab/SkeletalDisplay/SpecimenBone", "Skeletal", "Canvas/BonePanel",
         "Canvas/SkeletalCross"},
        {"MuscularTab", nullptr, "BioLab/MuscleDisplay/MuscleCardiac", "Cardiac Muscles", "BioLab/CardiacModel",
         "Canvas/MuscleCross"},
        {"MuscularTab", nullptr, "BioLab/MuscleDisplay/MuscleSkeletalMuscle", "Skeletal Muscles",
         "BioLab/SkeletalMuscleModel", "Canvas/MuscleCross"},
        {"MuscularTab", nullptr, "BioLab/MuscleDisplay/MuscleSmooth", "Smooth Muscles", "BioLab/SmoothModel",
         "Canvas/MuscleCross"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selector);
        LoadLab(kScene, 0.3f);
        Open(c.tab);
        EXPECT_FALSE(Shown("SimulationLab")) << "the group opens in the BioLab";
        if (c.type) Click(std::string("Canvas/ConnectiveGroup/ConnectiveTypes/") + c.type);
        Obj("Main Camera")->GetComponent<engine::Camera>()->fieldOfView = 40;
        Press(c.selector);
        EXPECT_EQ(Caption(), c.caption);
        EXPECT_TRUE(Shown(c.content));
        EXPECT_FALSE(Shown(c.selector)) << "the type's 3D object goes";
        EXPECT_FALSE(Shown("BioLab/BioRoom"));
        EXPECT_FALSE(Shown("Canvas/TopPanel"));
        EXPECT_FALSE(Shown("Canvas/BackButton"));
        EXPECT_FLOAT_EQ(Fov(), 60) << "the animal copy's field of view";
        Click(c.cross);
        EXPECT_FALSE(Shown(c.content));
        EXPECT_TRUE(Shown(c.selector));
        EXPECT_TRUE(Shown("Canvas/BackButton"));
        EXPECT_TRUE(Shown("BioLab/BioRoom"));
    }
}

TEST_F(AnimalExplorer, CloseGroupClosesTheOpenGroupThenTheTabPanel) {
    // Nothing open, nothing closed yet: the parent button stays locked, the tabs stay.
    Click("Canvas/TopPanel/ParentButton");
    Click("Canvas/BackButton");
    EXPECT_TRUE(Shown("Canvas/TabPanel"));
    const engine::Vector3 front = CameraAt();

    // The epithelial group closes with its slide back and its eye gone, the lab left as it is.
    Click("Canvas/TabPanel/Tabs/EpithelialTab");
    Click("Canvas/EpithelialGroup/EpithelialTypes/SimpleButton");
    Press("SimulationLab/SimpleSlides/SlideColumnar");
    Run(2.1f);
    Click("Canvas/BackButton");
    EXPECT_FALSE(Shown("Canvas/EpithelialGroup"));
    EXPECT_FALSE(Shown("SimulationLab/SimpleSlides"));
    EXPECT_FALSE(Any("Canvas/SimpleEyes/Eye3")->activeSelf());
    EXPECT_TRUE(Shown("Canvas/TabPanel/Tabs")) << "the tabs come back";
    ASSERT_NE(Back(), nullptr);
    EXPECT_EQ(Back()->i, 1);

    // The connective group, the camera turned away: back to the SimulationLab and the front view.
    Click("Canvas/TabPanel/Tabs/ConnectiveTab");
    EXPECT_TRUE(Shown("BioLab"));
    Click("Canvas/CameraControls/CameraButtons/LeftViewButton");
    Run(1.5f);
    EXPECT_GT((CameraAt() - front).magnitude(), 0.5f);
    Click("Canvas/BackButton");
    Run(1.5f);
    EXPECT_TRUE(Shown("SimulationLab"));
    EXPECT_FALSE(Shown("BioLab"));
    EXPECT_LT((CameraAt() - front).magnitude(), 0.05f) << "the front view";

    // At the top: the tab panel closes and the parent button can be pressed again.
    Click("Canvas/BackButton");
    EXPECT_FALSE(Shown("Canvas/TabPanel"));
    ASSERT_TRUE(Obj("Canvas/TopPanel/ParentButton"));
    EXPECT_TRUE(Obj("Canvas/TopPanel/ParentButton")->GetComponent<engine::Button>()->interactable);
    Click("Canvas/TopPanel/ParentButton");
    EXPECT_TRUE(Shown("Canvas/TabPanel/Tabs/NervousTab"));
}

// Close group and Reset do their work and are done: once the pointer has left them they show their
// plain tint, not the orange one a tab keeps as the student's choice.
TEST_F(AnimalExplorer, CloseGroupAndResetKeepNoTintOfAChoiceAfterTheirPress) {
    for (const char* button : {"BackButton", "ResetButton"}) {
        SCOPED_TRACE(button);
        SetUp();
        Open("ConnectiveTab");
        Click(std::string("Canvas/") + button);
        engine::HeadlessInput::MoveMouse({5, 5});
        Run(0.3f);
        auto* b = Any(std::string("Canvas/") + button)->GetComponent<engine::Button>();
        const engine::Color tint = b->currentTransitionColor(), plain = b->colors.normalColor;
        EXPECT_TRUE(tint.r == plain.r && tint.g == plain.g && tint.b == plain.b)
            << "tinted " << tint.r << " " << tint.g << " " << tint.b;
    }
}

// A closed group's tab and the parent button keep the picture they had as the lab opened: the button's
// normal tint (white) put in its place left a blank white tab with its white caption on it.
TEST_F(AnimalExplorer, ClosingAGroupLeavesItsTabAndTheParentButtonAsTheyWere) {
    auto picture = [](const std::string& path) { return Any(path)->GetComponent<engine::Image>()->color; };
    const engine::Color parent = picture("Canvas/TopPanel/ParentButton");
    const char* tabs[] = {"EpithelialTab", "ConnectiveTab", "MuscularTab", "NervousTab"};
    for (const char* tab : tabs) {
        const engine::Color before = picture(std::string("Canvas/TabPanel/Tabs/") + tab);
        Open(tab);
        Click("Canvas/BackButton");
        Run(0.2f);
        const engine::Color after = picture(std::string("Canvas/TabPanel/Tabs/") + tab);
        EXPECT_TRUE(after.r == before.r && after.g == before.g && after.b == before.b) << tab;
        Click("Canvas/BackButton");  // the tab panel closed: the parent button opens it again
        const engine::Color top = picture("Canvas/TopPanel/ParentButton");
        EXPECT_TRUE(top.r == parent.r && top.g == parent.g && top.b == parent.b) << "after " << tab;
    }
}

TEST_F(AnimalExplorer, AFluidSlideOpensItsViewAfterTheOtherTypesWereChosen) {
    Open("ConnectiveTab");
    // The other types first: they put the fluid slides back before the slides were ever shown.
    Click("Canvas/ConnectiveGroup/ConnectiveTypes/SkeletalButton");
    Click("Canvas/ConnectiveGroup/ConnectiveTypes/FluidButton");
    EXPECT_NEAR(Obj("BioLab/FluidSlides/SlideLymph")->transform()->position().x, -0.11f, 1e-3f)
        << "the slide is still in its tray";
    Press("BioLab/FluidSlides/SlideBlood");
    Run(2.1f);
    Click("Canvas/FluidEyes/EyeFluid1");
    EXPECT_TRUE(Shown("Canvas/BloodView"));
    EXPECT_FALSE(Shown("BioLab/BioRoom"));
    Click("Canvas/BloodView/BloodBack");
    EXPECT_TRUE(Shown("BioLab/BioRoom"));
    EXPECT_FALSE(Any("Canvas/FluidEyes/EyeFluid1")->activeSelf());
}

TEST_F(AnimalExplorer, OnlyTheHookedTypesMoveTheTourCardsOnAndOnlyWhileTheyShow) {
    auto card = [] { return TextOf("Canvas/InstructionCard/GuideText"); };
    // Free mode: a click on the heart moves nothing (the cards are away).
    Open("MuscularTab");
    Press("BioLab/MuscleDisplay/MuscleCardiac");
    Click("Canvas/MuscleCross");
    EXPECT_FALSE(Shown("Canvas/InstructionCard"));
    LoadLab(kScene, 0.3f);
    Click("Canvas/GuidedTourButton");
    ASSERT_TRUE(Shown("Canvas/InstructionCard"));
    const std::string first = card();
    Open("MuscularTab");
    struct Case {
        const char* muscle;
        bool movesOn;
    } cases[] = {{"MuscleSkeletalMuscle", false}, {"MuscleSmooth", false}, {"MuscleCardiac", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.muscle);
        Press(std::string("BioLab/MuscleDisplay/") + c.muscle);
        EXPECT_EQ(card() != first, c.movesOn);
        Click("Canvas/MuscleCross");
    }
}

// The tour walked as a student walks it, also after a group was chosen in free mode: each card shows
// its Next only when it asks for Next; a card that asks for a control or a click keeps it hidden, so
// Next cannot skip what the card asks (it once skipped the view buttons' steps, and a Simple
// epithelium chosen before the tour left the first card with no Next at all). A tour begun over the
// heart's model (whose screen keeps the tour button) starts from the lab's start: it used to ask for
// the Left view with the view buttons hidden under the model.
TEST_F(AnimalExplorer, EachTourCardShowsItsNextOnlyWhenItAsksForNext) {
    enum class Before { Nothing, SimpleChosenAndClosed, HeartModelUp };
    const std::pair<Before, const char*> starts[] = {
        {Before::Nothing, "the tour from the start"},
        {Before::SimpleChosenAndClosed, "Simple epithelium chosen before the tour"},
        {Before::HeartModelUp, "the tour begun over the heart's model"},
    };
    for (const auto& [before, name] : starts) {
        SCOPED_TRACE(name);
        LoadLab(kScene, 0.5f);
        if (before == Before::SimpleChosenAndClosed) {
            Open("EpithelialTab");
            Click("Canvas/EpithelialGroup/EpithelialTypes/SimpleButton");
            Click("Canvas/BackButton");  // the group closed, then the tabs
            Click("Canvas/BackButton");
        } else if (before == Before::HeartModelUp) {
            Open("MuscularTab");
            PressPart("BioLab/MuscleDisplay/MuscleCardiac");
            Run(0.5f);
            ASSERT_TRUE(Shown("Canvas/MuscleCross"));
        }
        Click("Canvas/GuidedTourButton");
        Run(0.5f);
        struct Step {
            const char* words;  // of the card shown
            bool next;          // whether its Next shows
            const char* then;   // what the student does to move it on: a control, or a part ("3D:")
        };
        const Step tour[] = {
            {"A guided tour", true, "Canvas/InstructionCard/GuideNext"},
            {"Press the Left view", false, "Canvas/CameraControls/CameraButtons/LeftViewButton"},
            {"Press the Front view", false, "Canvas/CameraControls/CameraButtons/FrontViewButton"},
            {"Press Animal Tissues", false, "Canvas/TopPanel/ParentButton"},
            {"Press Epithelial", false, "Canvas/TabPanel/Tabs/EpithelialTab"},
            {"Press Simple epithelium", false, "Canvas/EpithelialGroup/EpithelialTypes/SimpleButton"},
            {"Click the Squamous slide", false, "3D:SimulationLab/SimpleSlides/SlideSquamous"},
            {"Press View Squamous", false, "Canvas/SimpleEyes/Eye1"},
            {"Its flat cells fit like tiles", false, "Canvas/SquamousView/SquamousBack"},
            {"Epithelium covers the body", true, "Canvas/InstructionCard/GuideNext"},
            {"Press Close group", false, "Canvas/BackButton"},
            {"Press Muscular", false, "Canvas/TabPanel/Tabs/MuscularTab"},
            {"Click the heart", false, "3D:BioLab/MuscleDisplay/MuscleCardiac"},
            {"Cardiac muscle cells are branched", false, "Canvas/MuscleCross"},
            {"You have met the tour", true, nullptr},
        };
        for (const Step& step : tour) {
            SCOPED_TRACE(step.words);
            ASSERT_NE(TextOf("Canvas/InstructionCard/GuideText").find(step.words), std::string::npos)
                << TextOf("Canvas/InstructionCard/GuideText");
            EXPECT_EQ(Shown("Canvas/InstructionCard/GuideNext"), step.next);
            if (!step.then) break;
            const std::string then = step.then;
            if (then.rfind("3D:", 0) == 0)
                PressPart(then.substr(3));
            else
                Click(then);
            Run(then.find("Slide") != std::string::npos || then.find("ViewButton") != std::string::npos
                    ? 2.2f
                    : 0.5f);
        }
    }
}

TEST_F(AnimalExplorer, TheViewsBackBeforeAnyEyeClosesTheFifthView) {
    // A back before any eye (the count still 0) is taken as the fifth sample's: its view and eye go,
    // the bench comes back, nothing else moves.
    auto* views = Tissues_Animals::Animal::After_EYE_Pressed::instance.get();
    ASSERT_NE(views, nullptr);
    Open("EpithelialTab");
    Click("Canvas/EpithelialGroup/EpithelialTypes/SimpleButton");
    Press("SimulationLab/SimpleSlides/SlideGlandular");
    Run(2.1f);
    Any("Canvas/GlandularView")->SetActive(true);
    views->Epithilial_Back1();
    EXPECT_EQ(views->eyecount, 0) << "the count is not cleared by a back";
    EXPECT_FALSE(Shown("Canvas/GlandularView"));
    EXPECT_FALSE(Any("Canvas/SimpleEyes/Eye5")->activeSelf());
    EXPECT_TRUE(Shown("SimulationLab/SimpleSlides"));
    EXPECT_TRUE(Shown("Canvas/BackButton"));
}

// What the student looks at stands clear of the screen's bars and captions, on a laptop's screen
// and a large one: the microscope's top under the tab panel, the cardiac cells under their caption.
TEST_F(AnimalExplorer, TheMicroscopeAndTheCardiacModelStandClearOfTheBarsAbove) {
    struct Screen {
        int width, height;
    };
    for (const Screen size : {Screen{1366, 768}, Screen{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        engine::Screen::SetResolution(size.width, size.height);
        LoadLab(kScene, 0.5f);
        Click("Canvas/TopPanel/ParentButton");
        Run(0.2f);
        const engine::Rect microscope = on_screen::Drawn("SimulationLab/LabModel/Microscope");
        ASSERT_GT(microscope.width, 0);
        for (const char* tab : {"EpithelialTab", "ConnectiveTab", "MuscularTab", "NervousTab"})
            EXPECT_FALSE(microscope.Overlaps(on_screen::Laid(std::string("Canvas/TabPanel/Tabs/") + tab)))
                << tab;
        Click("Canvas/TabPanel/Tabs/MuscularTab");
        Run(0.2f);
        PressPart("BioLab/MuscleDisplay/MuscleCardiac");
        Run(0.5f);
        ASSERT_TRUE(Shown("BioLab/CardiacModel"));
        const engine::Rect caption = on_screen::Laid("Canvas/Caption");
        for (const engine::Rect& shape : on_screen::EachDrawn(Obj("BioLab/CardiacModel")))
            EXPECT_FALSE(shape.Overlaps(caption)) << "the caption over the model leaves its cells free";
    }
    engine::Screen::SetResolution(1920, 1080);
}

// A microscope view's picture enlarged to its largest stays clear of the words beside it, the zoom's
// slider and label and the way back, on a laptop's screen and a large one: it once grew over the
// start of every line the student was to read. One view of each kind: a simple epithelium (with
// labels), a complex one and a fluid slide.
TEST_F(AnimalExplorer, AMicroscopeViewsPictureAtItsLargestLeavesItsWordsAndControlsFree) {
    struct View {
        const char *tab, *type, *slide, *eye, *name;
    };
    const View views[] = {
        {"EpithelialTab", "EpithelialGroup/EpithelialTypes/SimpleButton",
         "SimulationLab/SimpleSlides/SlideSquamous", "SimpleEyes/Eye1", "Squamous"},
        {"EpithelialTab", "EpithelialGroup/EpithelialTypes/ComplexButton",
         "SimulationLab/ComplexSlides/SlideStratified", "ComplexEyes/EyeComplex1", "Stratified"},
        {"ConnectiveTab", "ConnectiveGroup/ConnectiveTypes/FluidButton", "BioLab/FluidSlides/SlideBlood",
         "FluidEyes/EyeFluid1", "Blood"},
    };
    for (const auto& [width, tall] : {std::pair{1366, 768}, std::pair{1920, 1080}})
        for (const View& v : views) {
            SCOPED_TRACE(std::string(v.name) + " at " + std::to_string(width) + " x " + std::to_string(tall));
            engine::Screen::SetResolution(width, tall);
            LoadLab(kScene, 0.5f);
            Open(v.tab);
            Click(std::string("Canvas/") + v.type);
            Press(v.slide);
            Run(2.2f);
            Click(std::string("Canvas/") + v.eye);
            const std::string view = std::string("Canvas/") + v.name + "View/" + v.name;
            engine::testkit::SetSlider(view + "Zoom", 20);
            Run(0.1f);
            const engine::Rect picture = on_screen::Laid(view + "Image");
            EXPECT_GT(picture.width, 0.85f * static_cast<float>(tall)) << "enlarged";
            EXPECT_GE(picture.x, 0) << "inside the screen's left edge";
            for (const char* beside : {"Title", "About", "Zoom", "ZoomLabel", "Back"})
                EXPECT_FALSE(picture.Overlaps(on_screen::Laid(view + beside))) << beside;
        }
    engine::Screen::SetResolution(1920, 1080);
}

// The tour's card stands clear of the camera's controls it asks for, the zoom slider under the view
// buttons among them (the card once covered the slider's lower edge), on both screens.
TEST_F(AnimalExplorer, TheTourCardLeavesTheCameraControlsFree) {
    Click("Canvas/GuidedTourButton");
    Run(0.5f);
    ASSERT_TRUE(Shown("Canvas/InstructionCard"));
    on_screen::AtBothSizes(
        [] {
            const engine::Rect card = on_screen::Laid("Canvas/InstructionCard");
            for (const char* control :
                 {"ZoomPanel/ZoomSlider", "CameraButtons/TopViewButton", "CameraButtons/FrontViewButton"})
                EXPECT_FALSE(card.Overlaps(on_screen::Laid(std::string("Canvas/CameraControls/") + control)))
                    << control;
        },
        [&] { Run(0.1f); });
}

// The box the muscles' room's shelf and what it holds take on the screen.
engine::Rect ShelfOnScreen() {
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (const engine::Transform* part : engine::testkit::Obj("BioLab/BioRoom")->transform()->children())
        if (part->gameObject()->name.rfind("BioShelf", 0) == 0) {
            const engine::Rect r = on_screen::Drawn(part->gameObject());
            left = std::min(left, r.x), right = std::max(right, r.x + r.width);
            bottom = std::min(bottom, r.y), top = std::max(top, r.y + r.height);
        }
    return {left, bottom, right - left, top - bottom};
}

// Zoomed out as far as the wheel takes the muscles' view, from the front and the side views the shelf
// and its jars are whole in the picture or out of it, never cut by its top edge: the side views look
// up along the back wall, where a shelf cut by the edge read as a stray bar over the top panel (the
// top view looks down past it). Nor does it stand behind the group's caption or
// the buttons about it, on the laptop's screen or the large one.
TEST_F(AnimalExplorer, TheMuscularViewZoomedFullyOutNeverCutsTheShelf) {
    for (const auto& [width, tall] : {std::pair{1366, 768}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(tall));
        engine::Screen::SetResolution(width, tall);
        LoadLab(kScene, 0.5f);
        Open("MuscularTab");
        for (int k = 0; k < 120; ++k) {
            engine::HeadlessInput::Scroll(-1);
            Run(0.02f);
        }
        ASSERT_FLOAT_EQ(Fov(), 120.f) << "as far out as the wheel goes";
        const float height = static_cast<float>(engine::Screen::height());
        for (const std::string view : {"Left", "Right", "Front"}) {
            SCOPED_TRACE(view);
            Click("Canvas/CameraControls/CameraButtons/" + view + "ViewButton");
            Run(1.5f);
            const engine::Rect shelf = ShelfOnScreen();
            ASSERT_GT(shelf.width, 0) << "no shelf";
            EXPECT_TRUE(shelf.y + shelf.height < height || shelf.y > height)
                << "cut by the top edge: from " << shelf.y << " to " << shelf.y + shelf.height << " px up";
            if (view == "Front")
                EXPECT_LT(shelf.y + shelf.height, height) << "the shelf in sight over the table";
            for (const char* over : {"Canvas/Caption", "Canvas/TopPanel/ParentButton",
                                     "Canvas/GuidedTourButton", "Canvas/CameraControls/CameraButtons"})
                EXPECT_FALSE(shelf.Overlaps(on_screen::Laid(over))) << "the shelf stands behind " << over;
        }
    }
    engine::Screen::SetResolution(1920, 1080);
}

// The shelf on the back wall of the muscles' room stands above the front view as the group opens,
// zoomed in, and zoomed out as far as a few notches of the wheel take it: seen from below, its front
// edge alone along the top of the picture read as a stray bar.
TEST_F(AnimalExplorer, TheMuscularViewKeepsTheShelfAboveThePicture) {
    Open("MuscularTab");
    for (float fov : {0.f, 20.f, 75.f}) {  // 0: the view as it opens
        SCOPED_TRACE(fov);
        if (fov > 0) engine::testkit::SetSlider("Canvas/CameraControls/ZoomPanel/ZoomSlider", fov);
        Run(0.2f);
        const engine::Rect shelf = ShelfOnScreen();
        const float bottom = shelf.y, top = shelf.y + shelf.height;
        ASSERT_LT(bottom, top) << "no shelf";
        EXPECT_GT(bottom, static_cast<float>(engine::Screen::height()))
            << "its edge in the picture, from " << bottom << " to " << top << " px up";
    }
}

// The wheel over a microscope view enlarges its picture and leaves the lab's camera behind it as it
// was: back at the slides, the lab had come nearer by each notch, until the slides left the screen.
TEST_F(AnimalExplorer, TheWheelOverAMicroscopeViewLeavesTheLabsCameraAlone) {
    Open("EpithelialTab");
    Click("Canvas/EpithelialGroup/EpithelialTypes/SimpleButton");
    const float fov = Fov();
    Press("SimulationLab/SimpleSlides/SlideSquamous");
    Run(2.1f);
    Click("Canvas/SimpleEyes/Eye1");
    for (int k = 0; k < 10; ++k) {
        engine::HeadlessInput::Scroll(1);
        Run(0.05f);
    }
    EXPECT_FLOAT_EQ(Size("Canvas/SquamousView/SquamousImage").x, 1000) << "the picture grows";
    Click("Canvas/SquamousView/SquamousBack");
    EXPECT_FLOAT_EQ(Fov(), fov) << "the lab's camera did not zoom";
    // Over the bench the wheel still zooms the camera.
    engine::HeadlessInput::Scroll(1);
    Run(0.05f);
    EXPECT_LT(Fov(), fov);
}

// The two ends of a line on the screen (the middles of its short sides).
std::pair<engine::Vector2, engine::Vector2> Ends(const std::string& line) {
    engine::Vector2 c[4];
    EXPECT_TRUE(engine::RectTransformUtility::GetScreenCorners(Any(line)->transform(), c));
    return {(c[0] + c[1]) * 0.5f, (c[2] + c[3]) * 0.5f};
}

engine::Vector2 Middle(const engine::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

// How far a point lies from a box's edge (0 on it).
float FromBorder(engine::Vector2 p, const engine::Rect& r) {
    const float dx = std::max({r.x - p.x, 0.f, p.x - (r.x + r.width)});
    const float dy = std::max({r.y - p.y, 0.f, p.y - (r.y + r.height)});
    if (dx > 0 || dy > 0) return std::hypot(dx, dy);
    return std::min({p.x - r.x, r.x + r.width - p.x, p.y - r.y, r.y + r.height - p.y});
}

// Each label of a microscope view names a part: its box stands clear of the spot, a line runs from
// the box's edge to the spot, and the spot lies in the eyepiece's round field. The wheel enlarges
// the picture with its labels, so the spot stays on the same place of the picture. The labels stood
// over the cells with nothing to say which part they named.
TEST_F(AnimalExplorer, EachMicroscopeLabelHasALineToThePartItNamesAtEveryZoom) {
    Open("EpithelialTab");
    Click("Canvas/EpithelialGroup/EpithelialTypes/SimpleButton");
    const char* tissues[] = {"Squamous", "Cuboidal", "Columnar", "Ciliated", "Glandular"};
    for (int t = 0; t < 5; ++t) {
        const std::string name = tissues[t], image = "Canvas/" + name + "View/" + name + "Image";
        SCOPED_TRACE(name);
        Press("SimulationLab/SimpleSlides/Slide" + name);
        Run(2.1f);
        Click("Canvas/SimpleEyes/Eye" + std::to_string(t + 1));
        ASSERT_TRUE(Shown(image));
        std::vector<engine::Vector2> where;  // each spot, as a fraction of the picture
        for (int notches : {0, 10}) {
            for (int k = 0; k < notches; ++k) {
                engine::HeadlessInput::Scroll(1);
                Run(0.05f);
            }
            const engine::Rect picture = on_screen::Laid(image);
            for (int k = 0; k < 2; ++k) {
                const std::string label = image + "/" + name + "Label" + std::to_string(k);
                const std::string own = label + "/" + name + "Label" + std::to_string(k);
                ASSERT_TRUE(Shown(own + "Line")) << "no line";
                const engine::Rect box = on_screen::Laid(own + "Box");
                const engine::Vector2 spot = Middle(on_screen::Laid(own + "Spot"));
                auto [a, b] = Ends(own + "Line");
                if ((a - spot).magnitude() > (b - spot).magnitude()) std::swap(a, b);
                EXPECT_LT((a - spot).magnitude(), 1.5f) << "the line ends on its spot";
                EXPECT_LT(FromBorder(b, box), 4.f) << "the line leaves its box's edge";
                EXPECT_FALSE(box.Contains(spot)) << "the box covers what it names";
                EXPECT_LT((spot - Middle(picture)).magnitude(), 0.46f * picture.width) << "in the round field";
                const engine::Vector2 at{(spot.x - picture.x) / picture.width, (spot.y - picture.y) / picture.height};
                if (notches == 0)
                    where.push_back(at);
                else
                    EXPECT_LT((at - where[k]).magnitude(), 0.01f) << "the wheel moved the spot off its part";
            }
        }
        Click("Canvas/" + name + "View/" + name + "Back");
    }
}

}  // namespace
