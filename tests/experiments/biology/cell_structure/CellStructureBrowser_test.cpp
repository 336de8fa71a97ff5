// The cell chapter's browser, headless from its own scene: the head chapter's entries, the plant
// cell's bench step by step (its order, the idle hint, the slide set by the stage clips), the
// microscope view and its controls, and the faults a restless student could cause.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "CellStructureScene.h"
#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "experiments/biology/cell_structure/AnimalCellTopic.h"
#include "experiments/biology/cell_structure/CellStructureUIStateBridge.h"
#include "experiments/biology/cell_structure/PlantCellTopic.h"
#include "experiments/kit/browser/AnimationRelay.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/kit/BrowserViewCaption.h"
#include "tests/experiments/kit/BrowserZoomCaption.h"

namespace {

using engine::GameObject;
using engine::testkit::Obj;

using cellscene::kPlant;
using cellscene::kStructure;

class CellStructureBrowser : public cellscene::Scene {
  protected:
    CellStructure::PlantCellTopic* Plant() { return CellStructure::PlantCellTopic::instance.get(); }
    void OpenPlant() {
        Click(kStructure + "Cell Structure");
        Click(kPlant);
    }
    // The plant bench prepared up to the offer of the microscope view.
    void PrepareSlide() {
        Press("Forceps");
        Press("PlantBench/OnionPeel");
        Press("PlantBench/Slide");
        Press("PlantBench/StageClips");
    }
    void LookThrough() { Click("Canvas/MicroscopeViewButton", 3.5f); }
};

// --- the tree ----------------------------------------------------------------------------------------

TEST_F(CellStructureBrowser, TheChaptersTopicsAreTheTopBarsEntriesAndCellStructureOpensThePlantCell) {
    GameObject* bar = Obj("Canvas/TopBar");
    ASSERT_NE(bar, nullptr);
    ASSERT_GE(bar->transform()->childCount(), 1);
    EXPECT_EQ(bar->transform()->GetChild(0)->gameObject()->name, "Cell Structure");
    EXPECT_EQ(Obj(kPlant), nullptr) << "the sub-topics wait until their topic is pressed";
    Click(kStructure + "Cell Structure");
    EXPECT_EQ(Title(), "Cell Structure");
    EXPECT_TRUE(Obj("CellPoster"));
    ASSERT_NE(Obj(kPlant), nullptr);
    Click(kPlant);
    EXPECT_EQ(Title(), " Plant Cell ");
    EXPECT_FALSE(Obj("CellPoster")) << "the first-level topic's set goes with it";
    EXPECT_TRUE(Obj("Onion"));
    EXPECT_TRUE(Obj("Forceps"));
    EXPECT_TRUE(Obj("PlantBench/Slide"));
    EXPECT_NE(Obj(kPlant), nullptr) << "a leaf keeps its siblings' entries open";
    EXPECT_TRUE(Obj("Canvas/ShowLabelsButton"));
}

TEST_F(CellStructureBrowser, OnlyThePressedButtonsAreMarkedRed) {
    auto marked = [] {
        std::vector<std::string> out;
        for (const char* bar : {"Canvas/TopBar", "Canvas/ExampleBar"})
            for (auto* b : Obj(bar)->GetComponentsInChildren<engine::Button>())
                if (b->gameObject()->GetComponent<engine::Image>()->color == kit::TopicBrowser::kMarked)
                    out.push_back(b->gameObject()->name);
        return out;
    };
    Click(kStructure + "Cell Structure");
    EXPECT_EQ(marked(), std::vector<std::string>{"Cell Structure"});
    Click("Canvas/ExampleBar/Animal Cell Model");
    EXPECT_EQ(marked(), (std::vector<std::string>{"Cell Structure", "Animal Cell Model"}))
        << "an example keeps its topic's mark";
    Click(kPlant);
    EXPECT_EQ(marked(), std::vector<std::string>{" Plant Cell "});
    EXPECT_EQ(Obj("Canvas/ExampleBar")->transform()->childCount(), 0) << "the plant cell has no examples";
    Click("Canvas/TopBar/Activities/Activities");
    EXPECT_EQ(marked(), std::vector<std::string>{"Activities"});
    EXPECT_EQ(Obj(kPlant), nullptr) << "a first-level topic closes the others' entries";
    Click(kStructure + "Cell Structure");
    ASSERT_NE(Obj(kPlant), nullptr);
    EXPECT_EQ(Obj(kStructure + "Holder")->transform()->childCount(), 2)
        << "the same two entries, brought back";
}

TEST_F(CellStructureBrowser, ACellModelOpensItsViewAndTheNextExampleOrTopicClosesIt) {
    Click(kStructure + "Cell Structure");
    Click("Canvas/ExampleBar/Plant Cell Model", 1.5f);
    EXPECT_TRUE(Obj("Plant Cell ModelView"));
    EXPECT_EQ(Title(), "Plant Cell Model");
    GameObject* cam = Plant()->mainCameraTrans.get();
    EXPECT_LT(
        (cam->transform()->position() - Obj("Plant Cell ModelCamera")->transform()->position()).magnitude(),
        0.05f)
        << "the camera stands at the model's pose";
    // The bench's views would fly the camera away from the model, out of its view: they stand aside.
    EXPECT_FALSE(Obj("Canvas/CamViewButtons/LeftViewButton")) << "a view button that leaves the model";
    Click("Canvas/ExampleBar/Animal Cell Model", 1.5f);
    EXPECT_FALSE(Obj("Plant Cell ModelView"));
    EXPECT_TRUE(Obj("Animal Cell ModelView"));
    EXPECT_TRUE(Obj("Animal Cell ModelView/Animal Cell ModelModelCell/Animal Cell ModelModelCellTags"));
    EXPECT_FALSE(Obj("Canvas/CamViewButtons/LeftViewButton")) << "a view button that leaves the model";
    Click(kPlant, 1.5f);
    EXPECT_FALSE(Obj("Animal Cell ModelView")) << "a topic change leaves the example";
    EXPECT_TRUE(Obj("Canvas/CamViewButtons/LeftViewButton")) << "the bench's views back with the bench";
    EXPECT_LT((cam->transform()->position() - Obj("PlantBenchView")->transform()->position()).magnitude(),
              0.05f)
        << "back at the bench, at the plant bench's pose";
}

TEST_F(CellStructureBrowser, TheLabelButtonHidesTheBenchLabelsFirstAndNamesItsNextPress) {
    OpenPlant();
    EXPECT_TRUE(Obj("Onion/OnionLabel"));
    EXPECT_EQ(engine::testkit::TextOf("Canvas/ShowLabelsButton"), "Hide Labels");
    Click("Canvas/ShowLabelsButton", 0.2f);
    EXPECT_FALSE(Obj("Onion/OnionLabel"));
    EXPECT_FALSE(Obj("Forceps/ForcepsLabel"));
    EXPECT_EQ(engine::testkit::TextOf("Canvas/ShowLabelsButton"), "Show Labels");
    Click("Canvas/ShowLabelsButton", 0.2f);
    EXPECT_TRUE(Obj("Onion/OnionLabel"));
    EXPECT_EQ(engine::testkit::TextOf("Canvas/ShowLabelsButton"), "Hide Labels");
}

// The zoom slider says what it does; its caption comes and goes with it.
TEST_F(CellStructureBrowser, TheZoomSliderHasItsCaptionWhereverTheSliderShows) {
    browser_test::ExpectTheZoomCaptionComesAndGoesWithItsSlider(
        CellStructure::CellStructureUIStateBridge::instance.get());
}

TEST_F(CellStructureBrowser, TheViewCaptionNamesTheViewShown) {
    browser_test::ExpectTheViewCaptionNamesEachView(world);
}

TEST_F(CellStructureBrowser, EachViewButtonCarriesOneActionAndAHiddenOneNone) {
    OpenPlant();
    auto* bridge = CellStructure::CellStructureUIStateBridge::instance.get();
    bridge->showMicroscopeViewButton(Plant());
    bridge->showMicroscopeViewButton(Plant());
    EXPECT_EQ(bridge->microscopeView->onClick.ListenerCount(), 1) << "one press, one fly-in";
    bridge->showTagControl(Plant());
    bridge->hideTagControl(Plant());
    bridge->tagButton->gameObject()->SetActive(true);  // shown again by something else
    EXPECT_EQ(bridge->tagButton->onClick.ListenerCount(), 0) << "it does nothing until a topic binds it";
}

// The kit's fly-in: the student watches the camera go to the microscope; the cover only dips as it arrives.
TEST_F(CellStructureBrowser, TheStudentWatchesTheFlightIntoTheMicroscopeView) {
    OpenPlant();
    PrepareSlide();
    ASSERT_TRUE(Obj("Canvas/MicroscopeViewButton"));
    engine::testkit::Click(world, "Canvas/MicroscopeViewButton");
    browser_test::FlightSeen seen = Watch(3);
    EXPECT_LE(seen.black, 0.25f) << "seconds of black screen";
    EXPECT_GE(seen.moving, 1.0f) << "seconds the flight is seen";
    EXPECT_TRUE(Obj("Canvas/FullBackButton")) << "the view is open";
}

TEST_F(CellStructureBrowser, TheSplashCoversTheCutAndClearsAway) {
    auto* bridge = CellStructure::CellStructureUIStateBridge::instance.get();
    auto* splash = bridge->splashImg.get();
    bridge->ShowSplashScreen(1, 0.25f, 1, 1);
    struct At {
        float t, alpha;
        bool shown;
    };
    float now = 0;
    for (const At& at : {At{0.2f, 0, true}, At{1.3f, 1, true}, At{2.2f, 1, true}, At{3.4f, 0, false}}) {
        world.RunFor(at.t - now);
        now = at.t;
        EXPECT_NEAR(splash->color.a, at.alpha, 0.06f) << at.t << " s";
        EXPECT_EQ(splash->gameObject()->activeSelf(), at.shown) << at.t << " s";
    }
}

TEST_F(CellStructureBrowser, ANewTitleBlinksOnce) {
    Click(kStructure + "Cell Structure", 0.6f);
    engine::testkit::Click(world, kPlant);
    world.RunFor(0.35f);
    EXPECT_FALSE(Obj("Canvas/TitlePanel")) << "it blinks a quarter second after the change";
    world.RunFor(0.3f);
    EXPECT_TRUE(Obj("Canvas/TitlePanel"));
    EXPECT_EQ(Title(), " Plant Cell ");
}

// --- the plant bench -----------------------------------------------------------------------------------

TEST_F(CellStructureBrowser, ThePlantBenchTakesItsPartsInOrderAndTheClipsOfferTheMicroscopeView) {
    OpenPlant();
    // Out of order: the slide before the peel, the clips are not there yet.
    Press("PlantBench/Slide");
    EXPECT_EQ(Plant()->sequenceNo, 0);
    EXPECT_FALSE(Obj("PlantBench/SlidePeel") || Obj("PlantBench/Slide/SlidePeel"));
    Press("Forceps");
    EXPECT_EQ(Plant()->sequenceNo, 1);
    EXPECT_TRUE(Obj("PlantBench/OnionPeel")) << "the forceps lift a layer of peel off the onion";
    Press("PlantBench/OnionPeel");
    EXPECT_EQ(Plant()->sequenceNo, 2);
    Press("PlantBench/Slide");
    EXPECT_EQ(Plant()->sequenceNo, 3);
    EXPECT_FALSE(Obj("PlantBench/OnionPeel")) << "the peel travels on the slide";
    EXPECT_TRUE(Obj("PlantBench/Slide/SlidePeel"));
    EXPECT_FALSE(Obj("Canvas/MicroscopeViewButton"));
    engine::testkit::PressPart(world, "PlantBench/StageClips");
    world.RunFor(0.1f);
    EXPECT_TRUE(Obj("Canvas/MicroscopeViewButton")) << "the clips set the slide, which offers the view";
    world.RunFor(1.5f);
    EXPECT_EQ(Plant()->sequenceNo, 4);
}

// On the laptop's screen the slide's name stays whole by the slide, on the bench and once the slide
// lies on the stage: its letters are drawn over none of what rises above the stage (the arm, the
// turret and its objectives, the tube, the eyepiece and the focus knobs at the arm's foot) nor over
// the clips the student presses next (laid over the slide's middle, the arm hid its first letters).
TEST_F(CellStructureBrowser, TheSlidesNameStaysWholeOnTheBenchAndOnTheStage) {
    on_screen::LaptopScreen laptop;
    world.Step();
    OpenPlant();
    world.RunFor(1);
    auto* word = Obj("PlantBench/Slide/SlideName")->GetComponent<engine::TextMesh>();
    ASSERT_NE(word, nullptr);
    const char* above[] = {"Microscope/MicroscopeArm",       "Microscope/MicroscopeTurret",
                           "Microscope/MicroscopeObjective", "Microscope/MicroscopeObjectiveSecond",
                           "Microscope/MicroscopeBodyTube",  "Microscope/MicroscopeEyepiece",
                           "Microscope/MicroscopeKnob",      "Microscope/MicroscopeFineKnob",
                           "PlantBench/StageClips"};
    const float stageTop =
        Obj("Microscope/MicroscopeStage")->GetComponent<engine::Renderer>()->bounds().max().y;
    auto expectWhole = [&](const char* where) {
        SCOPED_TRACE(where);
        engine::Camera* cam = engine::Camera::main();
        auto onScreen = [&](const std::vector<engine::Vector3>& corners) {
            engine::Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
            for (const engine::Vector3& c : corners) {
                const engine::Vector3 p = cam->WorldToScreenPoint(c);
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            }
            return engine::Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
        };
        // The letters: a line high, each a third as wide, across the camera's view.
        const float high = word->characterSize * word->fontSize / 10,
                    wide = high * float(word->text.size()) / 3;
        const engine::Vector3 at = word->transform()->position(), right = cam->transform()->right(),
                              up = cam->transform()->up();
        std::vector<engine::Vector3> box;
        for (float sx : {-0.5f, 0.5f})
            for (float sy : {-0.3f, 0.3f}) box.push_back(at + right * (sx * wide) + up * (sy * high));
        const engine::Rect letters = onScreen(box);
        for (const char* path : above) {
            GameObject* part = Obj(path);
            if (!part) continue;  // the clips show once the slide is on the stage
            for (engine::Renderer* r : part->GetComponentsInChildren<engine::Renderer>()) {
                // What of the part stands above the stage's top (below it, the stage hides it).
                const engine::Bounds b = r->bounds();
                const float y0 = std::max(b.min().y, stageTop);
                if (y0 >= b.max().y) continue;
                std::vector<engine::Vector3> corners;
                for (int c = 0; c < 8; ++c)
                    corners.push_back({c & 1 ? b.max().x : b.min().x, c & 2 ? b.max().y : y0,
                                       c & 4 ? b.max().z : b.min().z});
                EXPECT_FALSE(onScreen(corners).Overlaps(letters)) << "the name is drawn over " << path;
            }
        }
    };
    expectWhole("on the bench");
    Press("Forceps");
    Press("PlantBench/OnionPeel");
    Press("PlantBench/Slide");
    ASSERT_EQ(Plant()->sequenceNo, 3) << "the slide lies on the stage";
    expectWhole("on the stage");
}

// The plant bench is worked from its own pose, nearer than the front view (which frames the whole
// table): on the laptop's screen the forceps and the slide are drawn big enough to aim at, the whole
// microscope the slide goes on in sight (its eyepiece was cut at the window's top), and the pose holds
// through the microscope view's way back and Reset; another topic goes back to the front.
TEST_F(CellStructureBrowser, ThePlantBenchIsWorkedFromAPoseThatShowsWhatIsHandled) {
    on_screen::LaptopScreen laptop;
    world.Step();
    GameObject* cam = Obj("Main Camera");
    auto at = [&](const std::string& pose) {
        return (cam->transform()->position() - Obj(pose)->transform()->position()).magnitude();
    };
    OpenPlant();
    world.RunFor(1);
    EXPECT_LT(at("PlantBenchView"), 0.02f);
    for (const auto& [part, longest] : {std::pair{"Forceps", 100.f}, std::pair{"PlantBench/Slide", 65.f}})
        EXPECT_GE(on_screen::Drawn(part).width, longest) << part << " drawn too small to aim at";
    const engine::Rect scope = on_screen::Drawn("Microscope");
    EXPECT_TRUE(scope.x >= 0 && scope.y >= 0 && scope.x + scope.width <= 1366 &&
                scope.y + scope.height <= 768)
        << "the microscope cut at the window's edge: " << scope.x << "," << scope.y << " " << scope.width
        << "x" << scope.height;
    PrepareSlide();
    LookThrough();
    Click("Canvas/FullBackButton", 3.0f);
    EXPECT_LT(at("PlantBenchView"), 0.02f) << "the way back out of the microscope";
    Click("Canvas/ResetButton", 2.0f);
    EXPECT_LT(at("PlantBenchView"), 0.02f) << "Reset";
    Click(kStructure + "Holder/ Animal Cell / Animal Cell ", 2.0f);
    EXPECT_EQ(Title(), " Animal Cell ");
    EXPECT_LT(at("AnimalBenchView"), 0.02f) << "the animal cell's bench";
    // The toothpick and the cover slip, small as they are, are drawn big enough to aim at.
    for (const auto& [part, side] :
         {std::pair{"AnimalBench/Toothpick", 60.f}, std::pair{"AnimalBench/CoverSlip", 18.f},
          std::pair{"AnimalBench/AnimalSlide", 65.f}})
        EXPECT_GE(on_screen::Drawn(part).width, side) << part << " drawn too small to aim at";
}

// What lies on the slide once it is laid there (the onion peel, the cover slip) is what a student
// clicks to take the slide: the click carries the slide onto the stage.
TEST_F(CellStructureBrowser, AClickOnWhatLiesOnTheSlideTakesTheSlide) {
    struct Bench {
        const char* topic;
        std::vector<std::string> before;  // the parts pressed up to the slide's step
        std::string laid, slide;
    };
    const Bench benches[] = {
        {" Plant Cell ", {"Forceps", "PlantBench/OnionPeel"}, "PlantBench/OnionPeel", "PlantBench/Slide"},
        {" Animal Cell ",
         {"AnimalBench/Toothpick", "AnimalBench/Dropper", "AnimalBench/CoverSlip"},
         "AnimalBench/CoverSlip",
         "AnimalBench/AnimalSlide"},
    };
    Click(kStructure + "Cell Structure");
    for (const Bench& b : benches) {
        Click(kStructure + "Holder/" + b.topic + "/" + b.topic, 2.0f);
        for (const std::string& part : b.before) Press(part, 2.5f);
        const float y = Obj(b.slide)->transform()->position().y;
        Press(b.laid, 2.5f);
        EXPECT_GT(Obj(b.slide)->transform()->position().y - y, 0.15f)
            << b.topic << ": a click on " << b.laid << " lying on the slide left the slide on the bench";
    }
}

TEST_F(CellStructureBrowser, AStepMovesOnOnlyWhenItsAnimationEndsAndNotPastTheLast) {
    OpenPlant();
    engine::testkit::PressPart(world, "Forceps");
    world.RunFor(0.3f);
    engine::testkit::PressPart(world, "Forceps");  // again while the forceps are on their way
    world.RunFor(0.3f);
    EXPECT_EQ(Plant()->sequenceNo, 0) << "the step waits for the animation's end";
    world.RunFor(1.4f);
    EXPECT_EQ(Plant()->sequenceNo, 1) << "one end, one step";
    Press("PlantBench/OnionPeel");
    Press("PlantBench/Slide");
    Press("PlantBench/StageClips");
    LookThrough();
    int last = Plant()->sequenceNo;
    ASSERT_EQ(last, static_cast<int>(Plant()->cellSequences.size()));
    ASSERT_GT(kit::AnimationRelay::SubscriberCount(CellStructure::Lab::kName), 0);
    kit::AnimationRelay::Raise(CellStructure::Lab::kName);  // a stray clip end once all steps are done
    EXPECT_EQ(Plant()->sequenceNo, last);
}

TEST_F(CellStructureBrowser, TheIdleHintOutlinesTheAwaitedPartAndTheNextOneAfterItsStep) {
    OpenPlant();
    auto* forcepsOutline = Obj("Forceps")->GetComponent<engine::MeshOutline>();
    auto* peelOutline = Obj("Forceps")->GetComponent<engine::MeshOutline>();
    world.RunFor(2.0f);
    EXPECT_TRUE(forcepsOutline->enabled()) << "three seconds without a click outline the forceps";
    Press("Forceps", 0.1f);
    EXPECT_FALSE(forcepsOutline->enabled()) << "the click takes the outline off";
    world.RunFor(1.6f + 3.1f);
    peelOutline = Obj("PlantBench/OnionPeel")->GetComponent<engine::MeshOutline>();
    EXPECT_TRUE(peelOutline->enabled()) << "the next part is outlined within three seconds of the step";
}

// The two cell topics, which differ in their bench and their view.
struct CellBench {
    const char* entry;
    const char* title;
    std::vector<std::string> parts;  // in the order the steps take them
    const char* tissue;
    const char* cell;
    const char* tags;
    const char* viewTitle;
    const char* cellTitle;
    const char* onTheBench;  // what the view's offer also shows on the bench ("" none)
};

const std::vector<CellBench>& Benches() {
    static const std::vector<CellBench> benches = {
        {" Plant Cell ",
         " Plant Cell ",
         {"Forceps", "PlantBench/OnionPeel", "PlantBench/Slide", "PlantBench/StageClips"},
         "OnionPeelCell",
         "PlantCell",
         "PlantCell/PlantCellTags",
         " Onion peel under the microscope ",
         " A plant cell ",
         ""},
        {" Animal Cell ",
         " Animal Cell ",
         {"AnimalBench/Toothpick", "AnimalBench/Dropper", "AnimalBench/CoverSlip", "AnimalBench/AnimalSlide"},
         "CellTisue",
         "AnimalCell",
         "AnimalCell/AnimalCellTags",
         " Cheek cells under the microscope ",
         " An animal cell ",
         "AnimalBench/MicroscopeLampOn"},
    };
    return benches;
}

TEST_F(CellStructureBrowser, EachCellTopicsViewOpensOneCellWithItsLabelsAndBackStepByStep) {
    for (const CellBench& b : Benches()) {
        SCOPED_TRACE(b.entry);
        Click(kStructure + "Cell Structure");
        Click(kStructure + "Holder/" + b.entry + "/" + b.entry);
        EXPECT_EQ(Title(), b.title);
        auto* topic = dynamic_cast<kit::StepTopic*>(
            engine::testkit::Any(
                std::string(b.entry == std::string(" Plant Cell ") ? "PlantCellTopic" : "AnimalCellTopic"))
                ->GetComponent<kit::StepTopic>());
        ASSERT_NE(topic, nullptr);
        // A part out of order changes nothing.
        Press(b.parts[2]);
        EXPECT_EQ(topic->sequenceNo, 0);
        for (size_t i = 0; i < b.parts.size(); ++i) {
            EXPECT_FALSE(Obj("Canvas/MicroscopeViewButton")) << "offered before part " << i;
            Press(b.parts[i]);
            EXPECT_EQ(topic->sequenceNo, static_cast<int>(i) + 1) << b.parts[i];
        }
        EXPECT_TRUE(Obj("Canvas/MicroscopeViewButton"));
        if (*b.onTheBench) {
            EXPECT_TRUE(Obj(b.onTheBench));
        }
        int step = topic->sequenceNo;
        LookThrough();
        EXPECT_EQ(Title(), b.viewTitle);
        EXPECT_TRUE(Obj(b.tissue));
        cellscene::ExpectEachBodyRoundItsNucleus(b.tissue);
        EXPECT_TRUE(Obj("Canvas/FullBackButton"));
        EXPECT_FALSE(Obj("Canvas/MicroscopeViewButton"));
        EXPECT_FALSE(Obj("Canvas/TopBar")) << "the bench controls hide in the view";
        EXPECT_FALSE(Obj("Canvas/ResetButton")) << "the view is left by its back buttons";
        Press(b.tissue, 0.6f);
        EXPECT_EQ(Title(), b.cellTitle);
        EXPECT_TRUE(Obj(b.cell));
        EXPECT_TRUE(Obj("BlackSphere"));
        EXPECT_FALSE(Obj(b.tissue));
        EXPECT_EQ(engine::testkit::TextOf("Canvas/TagButton"), "Show Labels");
        Click("Canvas/TagButton", 0.2f);
        EXPECT_TRUE(Obj(b.tags));
        EXPECT_EQ(engine::testkit::TextOf("Canvas/TagButton"), "Hide Labels");
        Click("Canvas/TagButton", 0.2f);
        EXPECT_FALSE(Obj(b.tags));
        EXPECT_EQ(engine::testkit::TextOf("Canvas/TagButton"), "Show Labels");
        Click("Canvas/TagButton", 0.2f);
        Click("Canvas/OneBackButton", 0.6f);
        EXPECT_TRUE(Obj(b.tissue));
        EXPECT_FALSE(Obj(b.cell));
        EXPECT_FALSE(Obj(b.tags)) << "one back takes the labels down";
        EXPECT_FALSE(Obj("BlackSphere"));
        EXPECT_FALSE(Obj("Canvas/TagButton"));
        EXPECT_EQ(Title(), b.viewTitle);
        Click("Canvas/FullBackButton", 3.5f);
        EXPECT_EQ(Title(), b.title);
        EXPECT_FALSE(Obj(b.tissue));
        EXPECT_TRUE(Obj("Canvas/TopBar"));
        EXPECT_TRUE(Obj("Canvas/ResetButton"));
        EXPECT_EQ(topic->sequenceNo, step) << "into the view and back leaves the step where it was";
        EXPECT_TRUE(Obj("Canvas/MicroscopeViewButton")) << "the prepared slide can be looked at again";
        Click("Canvas/ResetButton", 2.0f);
        EXPECT_EQ(topic->sequenceNo, 0);
        EXPECT_FALSE(Obj("Canvas/MicroscopeViewButton"));
        if (*b.onTheBench) {
            EXPECT_FALSE(Obj(b.onTheBench));
        }
    }
}

// Full back as the student sees it, on both cell topics: the view stays until the cover is dark,
// the screen is black for a moment only, and the camera is seen flying back out of the microscope.
TEST_F(CellStructureBrowser, TheStudentWatchesTheFlightBackAndTheViewGoesOnlyUnderTheCover) {
    for (const CellBench& b : Benches()) {
        SCOPED_TRACE(b.entry);
        Click(kStructure + "Cell Structure");
        Click(kStructure + "Holder/" + b.entry + "/" + b.entry);
        for (const std::string& part : b.parts) Press(part);
        LookThrough();
        GameObject* view = Obj(b.tissue);
        ASSERT_NE(view, nullptr) << "the microscope view is open";
        engine::testkit::Click(world, "Canvas/FullBackButton");
        browser_test::FlightSeen seen =
            browser_test::WatchFlight(world, CellStructure::CellStructureUIStateBridge::instance->splashImg.get(),
                                      Obj("Main Camera")->transform(), 3, view);
        EXPECT_GE(seen.coverWhenViewWent, 0.9f) << "the view went before the cover hid it (-1: it stayed)";
        EXPECT_LE(seen.black, 0.25f) << "seconds of black screen";
        EXPECT_GE(seen.moving, 0.6f) << "seconds the flight back is seen";
        EXPECT_LT(seen.largestSeenStep, 0.2f * seen.path) << "the camera jumped where the student saw it";
        EXPECT_EQ(Title(), b.title);
        EXPECT_TRUE(Obj("Canvas/MicroscopeViewButton")) << "back on the bench";
    }
}

TEST_F(CellStructureBrowser, ResetStartsTheBenchAgainWithTheSlideStillSet) {
    OpenPlant();
    PrepareSlide();
    LookThrough();
    EXPECT_FALSE(Obj("Canvas/ResetButton")) << "the view is left by its back buttons";
    Press("OnionPeelCell", 0.6f);
    Click("Canvas/FullBackButton", 3.0f);
    Click("Canvas/ResetButton", 2.0f);
    EXPECT_EQ(Plant()->sequenceNo, 0);
    EXPECT_FALSE(Obj("Canvas/TagButton"));
    EXPECT_FALSE(Obj("Canvas/OneBackButton"));
    EXPECT_FALSE(Obj("Canvas/FullBackButton"));
    EXPECT_FALSE(Obj("Canvas/MicroscopeViewButton"));
    EXPECT_FALSE(Obj("PlantBench/OnionPeel"));
    EXPECT_FALSE(Obj("PlantBench/StageClips"));
    EXPECT_FALSE(Obj("PlantBench/Slide/SlidePeel"));
    EXPECT_FALSE(Obj("PlantCell"));
    EXPECT_LT((Obj("PlantBench/Slide")->transform()->position() - engine::Vector3{0, 0, -0.14f}).magnitude(),
              0.01f)
        << "the slide is back on the bench";
    // The bench is worked again from the forceps; the slide stays set, so its step alone offers the view.
    PrepareSlide();
    EXPECT_TRUE(Obj("Canvas/MicroscopeViewButton"));
    LookThrough();
    EXPECT_EQ(Title(), " Onion peel under the microscope ");
}

TEST_F(CellStructureBrowser, ASecondPressWhileTheCameraFliesInAndACellClickOnTheBenchChangeNothing) {
    OpenPlant();
    PrepareSlide();
    engine::testkit::Click(world, "Canvas/MicroscopeViewButton");
    world.RunFor(0.5f);
    engine::testkit::Click(world, "Canvas/MicroscopeViewButton");
    world.RunFor(3.5f);
    EXPECT_EQ(Plant()->sequenceNo, 5) << "one arrival, one step";
    Click("Canvas/FullBackButton", 3.0f);
    EXPECT_EQ(Plant()->sequenceNo, 4);
    Plant()->clickableObjects.back()->Clicked();  // the cells while the view is closed
    world.RunFor(0.3f);
    EXPECT_FALSE(Obj("Canvas/TagButton")) << "the single cell opens only in the microscope view";
}

TEST_F(CellStructureBrowser, LeavingThePlantCellMidStepPutsItsBenchAwayAndItStartsAgain) {
    OpenPlant();
    Press("Forceps");
    Press("PlantBench/OnionPeel", 0.5f);
    Click(kStructure + "Cell Structure");
    EXPECT_FALSE(Obj("Onion"));
    EXPECT_FALSE(Obj("Forceps"));
    EXPECT_FALSE(Obj("PlantBench"));
    EXPECT_FALSE(Obj("Canvas/ShowLabelsButton"));
    world.RunFor(4.0f);
    EXPECT_EQ(Obj("Forceps"), nullptr) << "no hint lights a part of a left topic";
    Click(kPlant);
    EXPECT_EQ(Plant()->sequenceNo, 0);
    EXPECT_FALSE(Obj("PlantBench/OnionPeel"));
}

}  // namespace
