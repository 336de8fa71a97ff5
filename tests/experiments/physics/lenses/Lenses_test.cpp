// The image-formation bench: the lens formula's images as a table of cases, then the bench's own
// scene headless, as a student uses it: the focal-length check, the objectives, the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/NumberText.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/media/VideoPlayer.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/lenses/LabFrame.h"
#include "experiments/physics/lenses/LensesBench.h"
#include "experiments/physics/lenses/UIManagerLenses.h"

namespace {

using engine::GameObject;
using engine::testkit::Any;
using engine::testkit::Shown;
using engine::testkit::TextOf;
using namespace Lenses;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/lenses/scenes/Lenses.json";

TEST(LensImages, WhereTheImageFormsAndWhatItIsLike) {
    struct Case {
        float f;
        std::optional<float> u;
        const char *v, *m, *words;
    } cases[] = {
        {30, 80, "48.00", "-0.60", "Real, inverted and diminished image"},
        {30, 60, "60.00", "-1.00", "Real, inverted and same size image"},
        {30, 45, "90.00", "-2.00", "Real, inverted and magnified image"},
        {30, 30, "-", "-", "Image at infinity, inverted and highly magnified"},
        {30, 20, "-60.00", "3.00", "Virtual, erect and magnified image"},
        {-30, 45, "-18.00", "0.40", "Virtual, erect and diminished image"},
        {-30, 10, "-7.50", "0.75", "Virtual, erect and diminished image"},
        {30, std::nullopt, "30.00", "-", "Real, inverted and highly diminished image at the focus"},
        {-30, std::nullopt, "-30.00", "-", "Virtual, erect and highly diminished image at the focus"},
    };
    for (const Case& c : cases) {
        LensImage image = ImageOf(c.f, c.u);
        const std::string label =
            "f " + engine::ToString(c.f) + " u " + (c.u ? engine::ToString(*c.u) : "inf");
        EXPECT_EQ(image.atInfinity ? "-" : engine::FormatFixed(image.v, 2), c.v) << label;
        EXPECT_EQ(image.atInfinity || !c.u ? "-" : engine::FormatFixed(image.m, 2), c.m) << label;
        EXPECT_EQ(Describe(image, !c.u), c.words) << label;
    }
}

struct ImageBench : ::testing::Test {
    engine::testkit::TestWorld world;
    UIManagerLenses* ui = nullptr;
    ScreenMovement* bench = nullptr;
    void SetUp() override {
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        ui = UIManagerLenses::instance.get();
        bench = ScreenMovement::instance.get();
        ASSERT_TRUE(ui && bench);
    }
    engine::Button* ButtonAt(const std::string& path) {
        GameObject* go = Any(path);
        return go ? go->GetComponent<engine::Button>() : nullptr;
    }
    // A student's click: only on a shown, usable button; then a frame.
    void Click(const std::string& path) {
        engine::testkit::PressInteractable(path);
        world.Step();
    }
    void Type(const std::string& text) {
        ASSERT_TRUE(engine::UiTestDriver::TypeInto(ui->inputField.get(), text));
        world.Step();
    }
    // Objective 1 up to the focal-length entry: the image of the distant object on the screen.
    void ObjectAtInfinity() {
        Click("Canvas/Controls/LaserOnButton");
        Click("Canvas/Controls/ConvexLensButton");
        Click("Canvas/Controls/InfinityButton");
        world.RunFor(2.2f);
        Click("Canvas/Controls/SetObjectScreen/SetScreenButton");
    }
    std::string Info() { return kit::GetText(bench->imageInfoText.get()); }
};

TEST_F(ImageBench, TheFocalLengthIsCheckedAsANumberAndOnlyARightOneGoesOn) {
    EXPECT_EQ(ui->Objective(), 1);
    ObjectAtInfinity();
    EXPECT_TRUE(bench->ImageSharpOnScreen());
    EXPECT_NEAR(bench->screenGO->transform()->position().x, 0.3f, 1e-4f);
    // The focal length is read off the scale: nothing on screen names the image's distance.
    EXPECT_EQ(Info(), "");
    EXPECT_FALSE(Shown("Canvas/ImageInfo"));
    EXPECT_FALSE(Shown("OpticalBench/FocalMarks"));
    struct Case {
        const char* typed;
        bool right;
    } cases[] = {{"25", false},   {"30", true},    {"29", false},  {"30.0", true}, {" 30", true},
                 {"30.04", true}, {"30.5", false}, {"abc", false}, {"", false}};
    for (const Case& c : cases) {
        Type(c.typed);
        // One mark at a time: the one for what is typed now.
        EXPECT_EQ(Shown("Canvas/FocalLengthPanel/RightMark"), c.right) << c.typed;
        EXPECT_EQ(Shown("Canvas/FocalLengthPanel/WrongMark"), !c.right) << c.typed;
        EXPECT_EQ(ButtonAt("Canvas/FocalLengthPanel/OkButton")->interactable, c.right) << c.typed;
    }
    // A wrong value is not waved through by OK.
    Type("25");
    ui->PressOk();
    EXPECT_EQ(ui->Objective(), 1);
    Type("30");
    Click("Canvas/FocalLengthPanel/OkButton");
    EXPECT_EQ(ui->Objective(), 2);
    EXPECT_FALSE(Shown("Canvas/FocalLengthPanel"));
    EXPECT_TRUE(Shown("OpticalBench/FocalMarks"));
    // Objective 8 opens only from objective 7.
    EXPECT_FALSE(ButtonAt("Canvas/ObjectivePanel/Objective8")->interactable);
    Click("Canvas/ObjectivePanel/Objective7");
    EXPECT_TRUE(ButtonAt("Canvas/ObjectivePanel/Objective8")->interactable);
}

TEST_F(ImageBench, TheScreenShowsTheImageSharpOnlyWhereItForms) {
    ObjectAtInfinity();
    Type("30");
    Click("Canvas/FocalLengthPanel/OkButton");
    world.RunFor(1.2f);
    ASSERT_EQ(ui->Objective(), 2);
    // The screen cannot be set before the object stands in its place.
    EXPECT_FALSE(ButtonAt("Canvas/Controls/SetObjectScreen/SetScreenButton")->interactable);
    Click("Canvas/Controls/SetObjectScreen/SetObjectButton");
    EXPECT_NEAR(bench->laserObject3d->transform()->position().x, -0.8f, 1e-4f);
    struct Case {
        float x;
        bool sharp;
    } cases[] = {{0.48f, true}, {0.49f, true}, {0.5f, false}, {0.3f, false}, {0.9f, false}};
    for (const Case& c : cases) {
        ui->slider->set_value(c.x);
        world.Step();
        EXPECT_EQ(Shown("Screen/ImagePivot"), c.sharp) << c.x;
        EXPECT_EQ(Shown("Screen/BlurredImage"), !c.sharp) << c.x;
    }
    Click("Canvas/Controls/SetObjectScreen/SetScreenButton");
    EXPECT_NEAR(bench->screenGO->transform()->position().x, 0.48f, 1e-4f);
    // Inverted and 0.6 times the object's size.
    engine::Transform* picture = Any("Screen/ImagePivot")->transform();
    EXPECT_NEAR(picture->localScale.y, 0.6f, 1e-4f);
    EXPECT_LT(picture->up().y, -0.99f);
    // The screen is seen from both sides (the right view looks from beyond it): the image and the
    // blurred patch stand out of the board's front and back faces, not only the face to the lens.
    engine::Transform* board = Any("Screen/Board")->transform();
    for (const char* path : {"Screen/ImagePivot/ImageArrow", "Screen/BlurredImage"}) {
        engine::Transform* t = Any(path)->transform();
        EXPECT_LT(t->position().x - t->lossyScale().x / 2, board->position().x - board->lossyScale().x / 2)
            << path;
        EXPECT_GT(t->position().x + t->lossyScale().x / 2, board->position().x + board->lossyScale().x / 2)
            << path;
    }
    // The student reads the image off the screen: no line names it or its distance.
    EXPECT_EQ(Info(), "");
    EXPECT_FALSE(Shown("Canvas/ImageInfo"));
    // With the laser off nothing lights the screen.
    Click("Canvas/Controls/LaserOffButton");
    EXPECT_FALSE(Shown("Screen/ImagePivot"));
    EXPECT_EQ(Info(), "");
}

TEST_F(ImageBench, EachObjectiveSetsItsObjectWhereItsZoneIs) {
    ObjectAtInfinity();
    Type("30");
    Click("Canvas/FocalLengthPanel/OkButton");
    struct Case {
        int k;
        const char* button;
        float u;
        const char* zone;
        bool screen;  // the image forms on the screen, so no line under the bench names it
        const char* line;
    } cases[] = {{3, "Objective3", 60, "Zones/ZoneAt2F_Object", true, ""},
                 {4, "Objective4", 45, "Zones/Zone2FToF_Object", true, ""},
                 {5, "Objective5", 30, "Zones/ZoneAtF_Object", false,
                  "Image at infinity, inverted and highly magnified"},
                 {6, "Objective6", 20, "Zones/ZoneFToLens_Object", false,
                  "Virtual, erect and magnified image\nu = 20.0 cm,  v = -60.0 cm,  m = 3.00"},
                 {2, "Objective2", 80, "Zones/ZoneBeyond2F_Object", true, ""}};
    for (const Case& c : cases) {
        Click(std::string("Canvas/ObjectivePanel/") + c.button);
        world.RunFor(1.2f);
        EXPECT_EQ(ui->Objective(), c.k);
        EXPECT_TRUE(Shown(c.zone)) << c.k;
        Click("Canvas/Controls/SetObjectScreen/SetObjectButton");
        EXPECT_EQ(engine::FormatFixed(*bench->ObjectDistance(), 1), engine::FormatFixed(c.u, 1)) << c.k;
        // Objectives whose image is not on a screen leave the set-screen button shut.
        EXPECT_EQ(ButtonAt("Canvas/Controls/SetObjectScreen/SetScreenButton")->interactable, c.screen) << c.k;
        EXPECT_EQ(Info(), c.line) << c.k;
        EXPECT_EQ(Shown("Canvas/ImageInfo"), !c.screen) << c.k;
        if (!c.screen) continue;
        // Not even once the screen stands where the image forms.
        Click("Canvas/Controls/SetObjectScreen/SetScreenButton");
        EXPECT_TRUE(bench->ImageSharpOnScreen()) << c.k;
        EXPECT_EQ(Info(), "") << c.k;
        EXPECT_FALSE(Shown("Canvas/ImageInfo")) << c.k;
    }
}

// The zones and each objective's marker lie on the table behind the rail, in every objective: none
// hangs in the air above the table.
TEST_F(ImageBench, TheZonesAndMarkersLieOnTheTable) {
    ObjectAtInfinity();
    Type("30");
    Click("Canvas/FocalLengthPanel/OkButton");
    float tableTop = -1e9f;
    for (const engine::Renderer* r : Any("Table")->GetComponentsInChildren<engine::Renderer>())
        tableTop = std::max(tableTop, r->bounds().max().y);
    for (int k = 2; k <= 7; ++k) {
        SCOPED_TRACE("objective " + std::to_string(k));
        Click("Canvas/ObjectivePanel/Objective" + std::to_string(k));
        world.RunFor(1.2f);
        int shown = 0;
        for (const char* holder : {"Zones", ""}) {
            std::vector<GameObject*> parts;
            if (*holder) {
                for (int i = 0; i < Any(holder)->transform()->childCount(); ++i)
                    parts.push_back(Any(holder)->transform()->GetChild(i)->gameObject());
            } else {
                for (int a = 1; a <= 8; ++a) parts.push_back(Any("Arrow" + std::to_string(a)));
            }
            for (GameObject* part : parts) {
                if (!part || !part->activeInHierarchy()) continue;
                ++shown;
                const float foot = part->GetComponent<engine::Renderer>()->bounds().min().y;
                EXPECT_NEAR(foot, tableTop, 0.003f) << part->name << " off the table";
            }
        }
        EXPECT_GT(shown, 0) << "a zone or a marker to look at";
    }
}

// The laser stand glows while the object stands set in its zone, and takes its own colour again
// when a new objective sends the object back to its start.
TEST_F(ImageBench, TheLaserStandGlowsWhileTheObjectStandsInItsZone) {
    ObjectAtInfinity();
    Type("30");
    Click("Canvas/FocalLengthPanel/OkButton");
    world.RunFor(1.2f);
    auto colour = [] {
        return Any("LaserObject/LaserObjectSaddle")
            ->GetComponent<engine::Renderer>()
            ->material()
            ->GetColor("_Color");
    };
    auto* glow = Any("Bench")->GetComponent<LaserMovement>();
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(colour(), glow->laserStandNormalMat) << "far away, then back at its start: not set";
    Click("Canvas/Controls/SetObjectScreen/SetObjectButton");
    world.Step();
    EXPECT_EQ(colour(), glow->laserStandHighlightedMat);
    Click("Canvas/ObjectivePanel/Objective3");
    world.RunFor(1.2f);
    EXPECT_EQ(colour(), glow->laserStandNormalMat);
}

// Before a lens is made the object cannot go far away: the press says what comes first, and the
// hint goes once the lens is made.
TEST_F(ImageBench, TheObjectAtInfinityButtonSaysWhatComesFirst) {
    const std::string hint = "Canvas/InfinityHoverHint";
    EXPECT_FALSE(Shown(hint));
    Click("Canvas/Controls/InfinityButton");
    EXPECT_TRUE(Shown(hint));
    EXPECT_FALSE(bench->isLaserAtInfinity);
    Click("Canvas/Controls/LaserOnButton");
    Click("Canvas/Controls/ConvexLensButton");
    EXPECT_FALSE(Shown(hint));
    Click("Canvas/Controls/InfinityButton");
    EXPECT_FALSE(Shown(hint));
    EXPECT_TRUE(bench->isLaserAtInfinity);
}

// A lens button makes its lens from small prisms: they fly together, and only at the clip's end
// does the finished lens stand there and the stands become draggable.
TEST_F(ImageBench, ALensIsMadeFromPrismsBeforeTheStandsMove) {
    Click("Canvas/Controls/LaserOnButton");
    Click("Canvas/Controls/ConvexLensButton");
    auto* lens = LensSwitch::instance.get();
    ASSERT_NE(lens, nullptr);
    EXPECT_TRUE(Shown("Lens/ConvexPrisms"));
    EXPECT_FALSE(Shown("Lens/ConvexGlass"));
    EXPECT_TRUE(lens->assembling);
    const float apart = std::fabs(Any("Lens/ConvexPrisms/ConvexPrismsSlice0")->transform()->localPosition.x);
    world.RunFor(0.6f);
    EXPECT_LT(std::fabs(Any("Lens/ConvexPrisms/ConvexPrismsSlice0")->transform()->localPosition.x), apart)
        << "the prisms close in";
    EXPECT_TRUE(lens->assembling);
    world.RunFor(1.2f);
    EXPECT_FALSE(lens->assembling);
    EXPECT_TRUE(Shown("Lens/ConvexGlass"));
    EXPECT_FALSE(Shown("Lens/ConvexPrisms"));
    // A second press starts the prisms again; the lens stands there once, at their end.
    Click("Canvas/Controls/ConvexLensButton");
    EXPECT_TRUE(Shown("Lens/ConvexPrisms"));
    EXPECT_FALSE(Shown("Lens/ConvexGlass"));
    world.RunFor(0.7f);
    Click("Canvas/Controls/ConvexLensButton");
    world.RunFor(1.0f);
    EXPECT_TRUE(lens->assembling) << "the clip began again with the second press";
    world.RunFor(0.8f);
    EXPECT_TRUE(Shown("Lens/ConvexGlass"));
    EXPECT_FALSE(lens->assembling);
}

// The right view looks at the screen through a frosted plane before the lens; the front and left
// views clear it, the top view leaves it as it was.
TEST_F(ImageBench, OnlyTheRightViewFrostsTheLens) {
    struct Step {
        const char* view;
        bool frosted;
    } steps[] = {{"Right", true}, {"Top", true},   {"Front", false},
                 {"Top", false},  {"Right", true}, {"Left", false}};
    EXPECT_FALSE(Shown("Lens/LensBlurPlane"));
    for (const Step& st : steps) {
        Click(std::string("Canvas/Views/") + st.view + "ViewButton");
        world.RunFor(1.2f);
        EXPECT_EQ(Shown("Lens/LensBlurPlane"), st.frosted) << st.view;
    }
}

// The right view looks along the scale, where its figures stood one over the other: it puts them
// away and every other view brings them back; the F and 2F marks keep what the objective gave them.
TEST_F(ImageBench, TheRightViewPutsTheScalesFiguresAway) {
    const bool focal = Shown("OpticalBench/FocalMarks");  // hidden in objective 1, which asks for F
    for (const char* view : {"Right", "Front", "Right", "Top", "Right", "Left"}) {
        Click(std::string("Canvas/Views/") + view + "ViewButton");
        world.RunFor(1.2f);
        EXPECT_EQ(Shown("OpticalBench/ScaleNumbers/Mark0"), std::string(view) != "Right") << view;
        EXPECT_EQ(Shown("OpticalBench/FocalMarks"), focal) << view;
    }
    // From the right the board's back is away from the light: the board and the image on it glow a
    // little of their own, so the image reads on a light board, not on a dark grey one.
    for (const char* path : {"Screen/Board", "Screen/ImagePivot/ImageArrow"}) {
        const engine::Color own =
            Any(path)->GetComponent<engine::Renderer>()->GetDrawnColor("_EmissionColor");
        EXPECT_GT(own.r + own.g + own.b, 1) << path << " takes only the light";
    }
}

TEST(BenchProbe, GlidesToItsPlaceOverFiveSeconds) {
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneText(
        "{'objects': [{'id': 1, 'name': 'Probe', 'transform': {'position': [0, 0, 0]},"
        " 'components': [{'type': 'Lenses.StartMoveProbe', 'pos': [1, 2, 0]}]}]}");
    ASSERT_TRUE(r.ok) << r.error;
    world.RunFor(2.5f);
    const engine::Vector3 half = Any("Probe")->transform()->position();
    EXPECT_GT(half.x, 0.05f);
    EXPECT_LT(half.x, 0.95f);
    world.RunFor(2.7f);
    const engine::Vector3 end = Any("Probe")->transform()->position();
    EXPECT_NEAR(end.x, 1, 1e-4f);
    EXPECT_NEAR(end.y, 2, 1e-4f);
}

TEST(LessonParts, OnlyWebAddressesAreOpenedAndTheClockReadsMinutesAndSeconds) {
    struct Case {
        const char* address;
        bool web;
    } cases[] = {{"https://assessments.quillet.example/lenses", true},
                 {"http://quillet.example", true},
                 {"HTTPS://Quillet.Example/a", true},
                 {"file:///etc/passwd", false},
                 {"javascript:alert(1)", false},
                 {"ftp://quillet.example/a", false},
                 {"https://", false},
                 {"", false},
                 {"quillet.example/a", false}};
    for (const Case& c : cases)
        EXPECT_EQ(ComponentButtonClickLenses::IsWebPage(c.address), c.web) << c.address;
    struct Time {
        double s;
        const char* shown;
    } times[] = {{75.4, "01 : 15"}, {0, "00 : 00"}, {59.99, "00 : 59"}, {3600, "60 : 00"}, {-3, "00 : 00"}};
    for (const Time& t : times) EXPECT_EQ(VideoProgressBar::Clock(t.s), t.shown) << t.s;
}

TEST_F(ImageBench, TheLessonOffersTheVideoTheBenchAndTheAssessment) {
    EXPECT_TRUE(Shown("Canvas/ComponentPanel"));
    auto* lesson = ComponentButtonClickLenses::instance.get();
    ASSERT_NE(lesson, nullptr);
    Click("Canvas/ComponentPanel/VideoButton");
    EXPECT_TRUE(Shown("Canvas/VideoPanel"));
    world.RunFor(2.1f);
    EXPECT_EQ(TextOf("Canvas/VideoPanel/TotalTime"), "01 : 35");
    EXPECT_EQ(TextOf("Canvas/VideoPanel/CurrentTime"), "00 : 02");
    auto* bar = Any("Lesson")->GetComponent<VideoProgressBar>();
    bar->SkipToPercent(1.5f);
    EXPECT_EQ(lesson->videoPlay->frame(), lesson->videoPlay->frameCount());
    bar->SkipToPercent(0);
    EXPECT_EQ(lesson->videoPlay->frame(), 0);
    Click("Canvas/VideoPanel/VideoBackButton");
    EXPECT_FALSE(lesson->videoPlay->isPlaying());
    EXPECT_TRUE(Shown("Canvas/ComponentPanel"));
    // The bundle's page opens in the browser only when it is a web address.
    const size_t before = engine::Application::openedURLs().size();
    lesson->assessmentUrl = "file:///etc/passwd";
    Click("Canvas/ComponentPanel/AssessmentButton");
    EXPECT_EQ(engine::Application::openedURLs().size(), before);
    EXPECT_EQ(TextOf("Canvas/AssessmentPanel/AssessmentText"), "The assessment cannot be opened");
    Click("Canvas/AssessmentPanel/AssessmentBackButton");
    lesson->assessmentUrl = "https://assessments.quillet.example/lenses";
    Click("Canvas/ComponentPanel/AssessmentButton");
    ASSERT_EQ(engine::Application::openedURLs().size(), before + 1);
    EXPECT_EQ(engine::Application::openedURLs().back(), "https://assessments.quillet.example/lenses");
    // Back to the panel with no video playing still leaves everything closed.
    lesson->BackToComponentPanel();
    EXPECT_TRUE(Shown("Canvas/ComponentPanel"));
    EXPECT_FALSE(Shown("Canvas/AssessmentPanel"));
    EXPECT_FALSE(Shown("Canvas/VideoPanel"));
    Click("Canvas/ComponentPanel/SimulationButton");
    EXPECT_FALSE(Shown("Canvas/ComponentPanel"));
}

// A drag with the pointer from a part of a stand to where that part would stand `dx` m further
// along the bench.
void DragAlong(engine::testkit::TestWorld& world, const std::string& part, float dx) {
    engine::Camera* cam = engine::Camera::main();
    const engine::Vector3 p = Any(part)->transform()->position();
    const engine::Vector3 from = cam->WorldToScreenPoint(p),
                          to = cam->WorldToScreenPoint(p + engine::Vector3(dx, 0, 0));
    engine::HeadlessInput::Drag({from.x, from.y}, {to.x, to.y}, 8);
    world.RunFor(0.3f);
}

TEST_F(ImageBench, TheObjectAndTheScreenAreDraggedAlongTheBench) {
    Click("Canvas/ComponentPanel/SimulationButton");  // the lesson's panel lies over the bench
    ObjectAtInfinity();
    Type("30");
    Click("Canvas/FocalLengthPanel/OkButton");
    world.RunFor(1.2f);
    ASSERT_EQ(ui->Objective(), 2);
    const engine::Vector3 camAt = engine::Camera::main()->transform()->position();
    auto x = [](const char* path) { return Any(path)->transform()->position().x; };
    // Every objective starts with the screen back at its start; it waits for the object there. The
    // object let go in its zone (beyond 2F) takes its place.
    EXPECT_NEAR(x("Screen"), 0.6f, 1e-4f);
    DragAlong(world, "Screen/Board", -0.1f);
    EXPECT_NEAR(x("Screen"), 0.6f, 1e-4f);
    DragAlong(world, "LaserObject/Lamp", 0.2f);  // to 70 cm before the lens
    EXPECT_NEAR(x("LaserObject"), -0.8f, 1e-4f);
    EXPECT_TRUE(bench->isLaserSet);
    EXPECT_TRUE(ButtonAt("Canvas/Controls/SetObjectScreen/SetScreenButton")->interactable);
    // The screen let go near the image (48 cm) is set there; the image is sharp.
    DragAlong(world, "Screen/Board", 0.49f - x("Screen"));
    EXPECT_NEAR(x("Screen"), 0.48f, 1e-4f);
    EXPECT_TRUE(bench->isScreenSet);
    EXPECT_TRUE(bench->ImageSharpOnScreen());
    // With the screen set the object stays where it is.
    DragAlong(world, "LaserObject/Lamp", 0.3f);
    EXPECT_NEAR(x("LaserObject"), -0.8f, 1e-4f);
    // The screen let go away from the image is no longer set, and stays where it was let go.
    DragAlong(world, "Screen/Board", 0.2f);
    EXPECT_FALSE(bench->isScreenSet);
    EXPECT_NEAR(x("Screen"), 0.68f, 0.02f);
    EXPECT_TRUE(ButtonAt("Canvas/Controls/SetObjectScreen/SetScreenButton")->interactable);
    // The object let go outside its zone goes back to its start, not set.
    DragAlong(world, "LaserObject/Lamp", 0.4f);  // to 40 cm: between 2F and F
    EXPECT_NEAR(x("LaserObject"), -0.9f, 1e-4f);
    EXPECT_FALSE(bench->isLaserSet);
    // Pressing on the stands never turned the camera.
    EXPECT_NEAR((engine::Camera::main()->transform()->position() - camAt).magnitude(), 0, 1e-4f);
}

// ---- the guided mode ----

const char* const kHints[] = {"HintLeft",      "HintFront",      "HintZoom",      "HintOrbit",
                              "HintLaser",     "HintConvex",     "HintInfinity",  "HintDragScreen",
                              "HintSetScreen", "HintShowRay",    "HintHideRay",   "HintEnterFocal",
                              "HintPressOk",   "HintDragObject", "HintSetObject", "HintObserve",
                              "HintCaseSeven", "HintConcave",    "HintDone"};

struct GuidedBench : ImageBench {
    InstructionDataScriptLenses* Tour() { return InstructionDataScriptLenses::instance.get(); }
    // The hints shown now, in the order of kHints.
    std::vector<std::string> HintsShown() {
        std::vector<std::string> shown;
        for (const char* h : kHints)
            if (Shown(std::string("Canvas/") + h)) shown.push_back(h);
        return shown;
    }
    bool Usable(const std::string& path) {
        GameObject* go = Any(path);
        if (auto* b = go ? go->GetComponent<engine::Button>() : nullptr) return b->interactable;
        if (auto* s = go ? go->GetComponent<engine::Slider>() : nullptr) return s->interactable;
        if (auto* f = go ? go->GetComponent<engine::InputField>() : nullptr) return f->interactable;
        ADD_FAILURE() << "no control at " << path;
        return false;
    }
    float Fov() { return engine::Camera::main()->fieldOfView; }
    // The guide button, and the reload it asks for.
    void EnterGuidedMode() {
        Click("Canvas/GuideButton");
        world.RunFor(0.2f);
        ui = UIManagerLenses::instance.get();
        bench = ScreenMovement::instance.get();
        ASSERT_TRUE(Tour() && Tour()->isInstructionClick);
        world.RunFor(1.1f);  // the card slides in
    }
};

TEST_F(GuidedBench, TheModeStartsOnlyOnTheLoadThatAsksForItAndLocksTheBench) {
    // A device with no "state" starts the bench as usual and writes "0".
    EXPECT_EQ(engine::Prefs::GetString("state"), "0");
    EXPECT_FALSE(Tour()->isInstructionClick);
    EXPECT_TRUE(Shown("Canvas/GuideButton"));
    // Worked alone, the bench says what to do for the objective, by the names of its controls.
    ASSERT_TRUE(Shown("Canvas/FreeHint"));
    std::string hint = kit::GetText(ui->freeHint.get());
    for (const char* control : {"Laser on", "Convex lens", "Object at infinity", "OK"})
        EXPECT_NE(hint.find(control), std::string::npos) << control;
    Click("Canvas/ComponentPanel/SimulationButton");
    Click("Canvas/Controls/LaserOnButton");
    Click("Canvas/Controls/ConvexLensButton");
    Click("Canvas/Controls/InfinityButton");
    world.RunFor(2.2f);
    Click("Canvas/Controls/SetObjectScreen/SetScreenButton");
    ASSERT_TRUE(engine::UiTestDriver::TypeInto(ui->inputField.get(), "30"));
    world.Step();
    Click("Canvas/FocalLengthPanel/OkButton");
    world.RunFor(1.2f);
    hint = kit::GetText(ui->freeHint.get());
    for (const char* control : {"beyond 2F", "Set object", "Set screen", "Show the ray diagram"})
        EXPECT_NE(hint.find(control), std::string::npos) << control;
    EnterGuidedMode();
    // The guided mode's cards say it there.
    EXPECT_FALSE(Shown("Canvas/FreeHint"));
    // The load that found "1" wrote "0" back: the next load is an ordinary one.
    EXPECT_EQ(engine::Prefs::GetString("state"), "0");
    EXPECT_FALSE(Shown("Canvas/GuideButton"));
    EXPECT_TRUE(Shown("Canvas/ExitGuideButton"));
    EXPECT_TRUE(Shown("Canvas/GuideBanner"));
    EXPECT_FALSE(Shown("Canvas/ComponentPanel"));  // straight onto the bench
    EXPECT_NEAR(Tour()->objectivePanleTransform->anchoredPosition.y, -1350, 1e-3f);
    for (const char* locked :
         {"Canvas/Views/FrontViewButton", "Canvas/Views/LeftViewButton", "Canvas/Views/RightViewButton",
          "Canvas/Views/TopViewButton", "Canvas/ResetButton", "Canvas/ZoomPanel/ZoomSlider",
          "Canvas/ZoomPanel/ZoomInButton", "Canvas/ZoomPanel/ZoomOutButton", "Canvas/Controls/LaserOnButton",
          "Canvas/Controls/LaserOffButton", "Canvas/ObjectivePanel/Objective1",
          "Canvas/ObjectivePanel/Objective7", "Canvas/FocalLengthPanel/FocalLengthField",
          "Canvas/FocalLengthPanel/OkButton", "Canvas/Controls/RayDiagramButtons/ShowRayButton",
          "Canvas/Controls/RayDiagramButtons/HideRayButton",
          "Canvas/Controls/SetObjectScreen/SetScreenButton", "Canvas/Controls/InfinityButton"})
        EXPECT_FALSE(Usable(locked)) << locked;
    EXPECT_FALSE(Any("Main Camera")->GetComponent<MouseMovement>()->enabled());
    EXPECT_TRUE(HintsShown().empty());
    // The first lesson: Left, after which only Front answers.
    Click("Canvas/GuideCardHolder/GuideCard/GuideCardNext");
    Click("Canvas/Views/LeftViewButton");
    EXPECT_EQ(HintsShown(), std::vector<std::string>{"HintFront"});
    EXPECT_FALSE(Usable("Canvas/Views/LeftViewButton"));
    EXPECT_TRUE(Usable("Canvas/Views/FrontViewButton"));
    EXPECT_FALSE(Usable("Canvas/Views/TopViewButton"));
    // Leaving reloads the bench in its ordinary state.
    Click("Canvas/ExitGuideButton");
    world.RunFor(0.2f);
    EXPECT_FALSE(Tour()->isInstructionClick);
    EXPECT_TRUE(Shown("Canvas/GuideButton"));
    EXPECT_TRUE(Shown("Canvas/ComponentPanel"));
}

// The tour, step by step: each step's control is the only new one usable (a click on a locked
// control fails the test), and it shows the next hint.
TEST_F(GuidedBench, TheTourLeadsThroughObjectiveOneAndTheStartsOfTwoAndSeven) {
    EnterGuidedMode();
    struct Step {
        const char* control;  // clicked, or "type:TEXT" into the focal-length field
        float wait;
        std::vector<std::string> hints;
    } steps[] = {
        {"GuideCardHolder/GuideCard/GuideCardNext", 0, {"HintLeft"}},
        {"Views/LeftViewButton", 1.1f, {"HintFront"}},
        {"Views/FrontViewButton", 1.1f, {"HintZoom"}},
        {"HintZoom/HintZoomButton", 0, {"HintOrbit"}},
        {"HintOrbit/HintOrbitButton", 0, {"HintLaser"}},
        {"Controls/LaserOnButton", 0, {"HintConvex"}},
        {"Controls/ConvexLensButton", 0, {"HintInfinity"}},
        {"Controls/InfinityButton", 2.2f, {"HintDragScreen", "HintSetScreen"}},
        {"Controls/SetObjectScreen/SetScreenButton", 0, {"HintShowRay"}},
        {"Controls/RayDiagramButtons/ShowRayButton", 0, {"HintHideRay"}},
        {"Controls/RayDiagramButtons/HideRayButton", 0, {"HintEnterFocal"}},
        // A wrong value keeps the field open: OK takes only a right one.
        {"type:25", 0, {"HintEnterFocal"}},
        {"type:30", 0, {"HintPressOk"}},
        {"FocalLengthPanel/OkButton", 1.1f, {"HintDragObject", "HintSetObject"}},
        {"HintDragObject/HintDragObjectButton", 0, {"HintDragScreen", "HintSetScreen"}},
        {"Controls/SetObjectScreen/SetScreenButton", 0, {"HintObserve"}},
        {"HintObserve/HintObserveButton", 0, {"HintCaseSeven"}},
        {"ObjectivePanel/Objective7", 1.1f, {"HintConcave"}},
        {"Controls/ConcaveLensButton", 0, {"HintInfinity"}},
        {"Controls/InfinityButton", 2.2f, {"HintDone"}},
    };
    for (const Step& step : steps) {
        const std::string c = step.control;
        if (c.rfind("type:", 0) == 0)
            Type(c.substr(5));
        else
            Click("Canvas/" + c);
        world.RunFor(step.wait);
        EXPECT_EQ(HintsShown(), step.hints) << c;
        // What the step locked behind it.
        if (c == "Views/LeftViewButton") { EXPECT_FALSE(Usable("Canvas/Views/LeftViewButton")); }
        if (c == "HintZoom/HintZoomButton") { EXPECT_NEAR(Fov(), 50, 1e-3f); }
        if (c == "HintOrbit/HintOrbitButton") { EXPECT_NEAR(Fov(), 60, 1e-3f); }
        if (c == "Controls/LaserOnButton") { EXPECT_FALSE(Usable("Canvas/Controls/LaserOnButton")); }
        // Object at infinity is free (and looks it) only while its hint asks for it.
        if (c == "Controls/LaserOnButton" || c == "ObjectivePanel/Objective7") {
            EXPECT_FALSE(Usable("Canvas/Controls/InfinityButton")) << c;
        }
        if (c == "Controls/ConvexLensButton" || c == "Controls/ConcaveLensButton") {
            EXPECT_TRUE(Usable("Canvas/Controls/InfinityButton")) << c;
        }
        if (c == "type:25") { EXPECT_TRUE(Usable("Canvas/FocalLengthPanel/FocalLengthField")); }
        if (c == "type:30") { EXPECT_FALSE(Usable("Canvas/FocalLengthPanel/FocalLengthField")); }
        if (c == "FocalLengthPanel/OkButton") {
            EXPECT_EQ(ui->Objective(), 2);
            EXPECT_FALSE(Usable("Canvas/ObjectivePanel/Objective3"));
        }
        if (c == "Controls/SetObjectScreen/SetScreenButton" && ui->Objective() == 2) {
            EXPECT_FALSE(Usable("Canvas/Views/RightViewButton"));
            EXPECT_TRUE(bench->ImageSharpOnScreen());
        }
        if (c == "ObjectivePanel/Objective7") { EXPECT_FALSE(Usable("Canvas/ObjectivePanel/Objective8")); }
    }
    EXPECT_EQ(Tour()->BenchStep(), 20);
}

// The camera lessons by the student's own wheel and turn: the turn after the zoom ends them, with
// the camera back at the front and held still.
TEST_F(GuidedBench, TheCameraLessonsEndByTheStudentsOwnZoomAndTurn) {
    EnterGuidedMode();
    Click("Canvas/GuideCardHolder/GuideCard/GuideCardNext");
    Click("Canvas/Views/LeftViewButton");
    world.RunFor(1.1f);
    Click("Canvas/Views/FrontViewButton");
    world.RunFor(1.1f);
    auto* cam = Any("Main Camera")->GetComponent<MouseMovement>();
    ASSERT_TRUE(cam->enabled());
    const float before = Fov();
    engine::HeadlessInput::Scroll(1);
    world.Step();
    world.Step();
    EXPECT_NEAR(Fov(), before - 1, 1e-3f);
    EXPECT_EQ(HintsShown(), std::vector<std::string>{"HintOrbit"});
    // A turn on the empty background above the bench.
    engine::HeadlessInput::Drag({960, 800}, {1160, 820}, 10);
    world.RunFor(0.3f);
    EXPECT_EQ(HintsShown(), std::vector<std::string>{"HintLaser"});
    EXPECT_FALSE(cam->enabled());
    EXPECT_NEAR(Fov(), 60, 1e-3f);
    EXPECT_TRUE(Usable("Canvas/Controls/LaserOnButton"));
    world.RunFor(1.1f);
    EXPECT_NEAR(Any("Main Camera")->transform()->position().x, Any("CamFrontPos")->transform()->position().x,
                1e-3f);
}

// With the app's own folder (where the content build draws the lesson's video), the video view
// shows the video's pictures, moving, and its real length.
TEST(LessonVideo, TheImageFormationVideoPlaysOnTheVideoView) {
    engine::Resources::SetFolder(std::string(QUILLET_CONTENT_DIR) + "/resources");
    struct Restore {
        ~Restore() { engine::Resources::SetFolder(""); }
    } restore;
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneFile(kScene);
    ASSERT_TRUE(r.ok) << r.error;
    world.Step();
    engine::testkit::Click(world, "Canvas/ComponentPanel/VideoButton");
    world.RunFor(1.1f);
    auto* screen = Any("Canvas/VideoPanel/VideoPlayer")->GetComponent<engine::RawImage>();
    ASSERT_TRUE(screen->texture);
    EXPECT_EQ(screen->texture->width, 640);
    auto first = screen->texture->rgba;
    world.RunFor(1);
    EXPECT_NE(screen->texture->rgba, first);
    EXPECT_EQ(TextOf("Canvas/VideoPanel/CurrentTime"), "00 : 02");
    EXPECT_EQ(TextOf("Canvas/VideoPanel/TotalTime"), "00 : 09");
}

}  // namespace
