// The life-processes bench as a student uses it, headless from the module's own scene: the tabs
// and their resets, the delayed guidance reports, the speed and pause controls, and each
// activity's readings.
#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "LifeProcessesLab.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "experiments/biology/life_processes/Amoeba.h"
#include "experiments/biology/life_processes/BloodPressure.h"
#include "experiments/biology/life_processes/Camera.h"
#include "experiments/biology/life_processes/CellularRespiration.h"
#include "experiments/biology/life_processes/Frame.h"
#include "experiments/biology/life_processes/LabFrame.h"
#include "experiments/biology/life_processes/LimeWater.h"
#include "experiments/biology/life_processes/LungCapacity.h"
#include "experiments/biology/life_processes/Nephron.h"
#include "framework/instructions/InstructionsManager.h"
#include "tests/experiments/OnScreen.h"

namespace {

using namespace LifeProcesses;
using engine::Time;
using lifeprocesses_test::LifeProcessesLab;
using lifeprocesses_test::Obj;
using lifeprocesses_test::ShownTextOf;

// --- the frame -------------------------------------------------------------------------------

TEST_F(LifeProcessesLab, SubTabsShowTheirSetUpAndPointTheGuidanceAtTheirFirstStep) {
    struct Case {
        const char *tab, *sub, *setup;
        const Lab::Step &shown, &reported;  // the step shown at once, and the step current after the delay
    };
    // The blood-pressure bench's first frame, as its tab opens, chooses case one, which shows the
    // cuff's step at once; its delayed report of the bench's first step then finds the guidance moved on.
    const Case cases[] = {
        {"Nutrition", "HeterotrophicNutrition", "Bench/Heterotrophic", kHeterotrophicStep, kDropperStep},
        {"Respiration", "LimeWaterTest", "Bench/LimeWater", kLimeWaterStep, kBoyStep},
        {"Respiration", "LungCapacity", "Bench/LungCapacity", kLungCapacityStep, kBlowAirStep},
        {"Respiration", "CellularRespiration", "Bench/CellularRespiration", kCellularRespirationStep, kStartRunStep},
        {"Transportation", "BloodPressure", "Bench/BloodPressure", kCuffStep, kCuffStep},
        {"Excretion", "Nephron", "Bench/Nephron", kNephronStep, kKidneyStep}};
    CloseGamePlan();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sub);
        Tab(c.tab, c.sub);
        EXPECT_EQ(Counter(), kit::StepIndex(c.shown));
        EXPECT_TRUE(Obj(c.setup) && Obj(c.setup)->activeInHierarchy());
        EXPECT_FALSE(Obj(std::string("UICanvas/TabBar/") + c.tab + "SubTabs"))
            << "the choice closes its row: the bench is not left under a list of buttons";
        world.RunFor(2.1f);
        EXPECT_EQ(Counter(), kit::StepIndex(c.reported));
    }
}

TEST_F(LifeProcessesLab, ADelayedReportDoesNothingOnceTheGuidanceHasMovedOn) {
    CloseGamePlan();
    Tab("Respiration", "LimeWaterTest");
    ASSERT_EQ(Counter(), kit::StepIndex(kLimeWaterStep));
    Press("Boy");  // reports the boy's step at once
    EXPECT_EQ(Counter(), kit::StepIndex(kStrawStep));
    world.RunFor(2.5f);
    EXPECT_EQ(Counter(), kit::StepIndex(kStrawStep)) << "the lime water's delayed report of its first step came after all";
}

// The boy's straw runs from his head down into his tube's lime water: it does not end in the air.
TEST_F(LifeProcessesLab, TheBoysStrawReachesFromHisMouthIntoHisTube) {
    CloseGamePlan();
    Tab("Respiration", "LimeWaterTest");
    auto box = [](const std::string& path) {
        engine::GameObject* go = Obj(path);
        auto* r = go ? go->GetComponentInChildren<engine::MeshRenderer>() : nullptr;
        return r ? r->bounds() : engine::Bounds();
    };
    const engine::Bounds straw = box("Bench/LimeWater/BoyPipe"), head = box("Bench/LimeWater/Boy/BoyHead"),
                         glass = box("Bench/LimeWater/Boy/BoyTube/BoyTubeGlass"),
                         water = box("Bench/LimeWater/Boy/BoyTube/BoyTubeLimeWater");
    ASSERT_GT(glass.size().y, 0);
    EXPECT_LT(straw.min().y, water.max().y) << "its end dips into the lime water";
    EXPECT_GT(straw.min().x, glass.min().x - 0.02f);
    EXPECT_TRUE(head.Intersects(straw)) << "it starts at his mouth";
}

TEST_F(LifeProcessesLab, LeavingAnActivityResetsItBeforeTheNextOneIsShown) {
    CloseGamePlan();
    Tab("Respiration", "LungCapacity");
    world.RunFor(2.2f);
    Click("Bench/LungCapacity/LungCapacityScreen/LungCapacityUI/BlowAirButton");
    world.RunFor(2.2f);
    auto* lung = LungCapacityC::instance.get();
    ASSERT_EQ(lung->blowCount, 1);
    Tab("Respiration", "LimeWaterTest");
    EXPECT_EQ(lung->blowCount, 0);
    EXPECT_EQ(lung->tempMan, 0);
    EXPECT_FALSE(Obj("Bench/LungCapacity"));
    // Choosing the selected sub-tab again resets it too.
    Press("Boy");
    world.RunFor(2);
    ASSERT_GT(LimeWaterC::instance->timerCount, 0);
    Tab("Respiration", "LimeWaterTest");
    EXPECT_EQ(LimeWaterC::instance->timerCount, 0);
    EXPECT_EQ(ShownTextOf("Bench/LimeWater/LimeWaterScreen/LimeWaterUI/LimeWaterClockPanel/LimeWaterClock"),
              "00 : 00");
}

// "Instructions" starts the cards: the lab locks, each card frees the one control it asks for and
// moves on at its press; a part's click moves its own card on; "Exit instructions" starts afresh.
TEST_F(LifeProcessesLab, InstructionsLockTheLabAndEachCardFreesItsControl) {
    CloseGamePlan();
    const std::string card = "UICanvas/InstructionCard/InstructionCardText";
    auto interactable = [](const std::string& path) {
        engine::GameObject* go = Obj(path);
        auto* b = go ? go->GetComponent<engine::Button>() : nullptr;
        return b && b->interactable;
    };
    Click("UICanvas/InstructionButton");
    ASSERT_TRUE(InInstructionMode());
    EXPECT_EQ(ShownTextOf(card), "Press Left to see the bench from the left.");
    EXPECT_TRUE(interactable("UICanvas/CameraButtons/LeftViewButton"));
    EXPECT_FALSE(interactable("UICanvas/TabBar/NutritionTab"))
        << "the lab is locked but for the card's control";
    EXPECT_FALSE(interactable("UICanvas/ResetButton"));
    Click("UICanvas/CameraButtons/LeftViewButton");
    world.RunFor(1.2f);
    EXPECT_EQ(ShownTextOf(card), "Press Front to come back to the front.");
    Click("UICanvas/CameraButtons/FrontViewButton");
    world.RunFor(1.2f);
    EXPECT_TRUE(interactable("UICanvas/TabBar/NutritionTab"));
    Click("UICanvas/TabBar/NutritionTab");
    Click("UICanvas/TabBar/NutritionSubTabs/HeterotrophicNutrition");
    world.RunFor(1.2f);
    EXPECT_EQ(ShownTextOf(card), "Click the dropper to put a drop of water on the glass slide.");
    // A restless student clicks ahead and twice: a press that does nothing moves no card on.
    Press("GlassSlide");
    EXPECT_EQ(ShownTextOf(card), "Click the dropper to put a drop of water on the glass slide.")
        << "the slide without its drop moved the card on";
    Press("Dropper");
    EXPECT_EQ(ShownTextOf(card), "Click the glass slide to put it under the microscope.");
    Press("Dropper");
    EXPECT_EQ(ShownTextOf(card), "Click the glass slide to put it under the microscope.")
        << "the dropper's second press moved the card on";
    world.RunFor(1.8f);
    Press("GlassSlide");
    EXPECT_EQ(ShownTextOf(card), "Press Look through the microscope.");
    Click("UICanvas/ExitInstructionsButton");
    world.RunFor(0.5f);
    EXPECT_FALSE(InInstructionMode());
    EXPECT_TRUE(Obj("UICanvas/InstructionButton"));
    EXPECT_FALSE(Obj("UICanvas/InstructionCard"));
}

TEST_F(LifeProcessesLab, SpeedGoesOneTwoThreeThenStays) {
    CloseGamePlan();
    Tab("Respiration", "CellularRespiration");
    const char* speed = "UICanvas/SpeedNotice/SpeedText";
    Click("UICanvas/SpeedButton");
    EXPECT_EQ(Time::timeScale, 2);
    EXPECT_EQ(ShownTextOf(speed), "Speed = 2x");
    Click("UICanvas/SpeedButton");
    Click("UICanvas/SpeedButton");
    EXPECT_EQ(Time::timeScale, 3);
    EXPECT_EQ(ShownTextOf(speed), "Speed = 3x");
    // A reset brings the clock back to normal.
    Click("UICanvas/ResetButton");
    EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(LifeProcessesLab, InInstructionModeOneSpeedPressGivesThreeTimesAndLocksTheButton) {
    Obj("UICanvas/InstructionButton")->SetActive(false);  // the instruction cards have started
    ASSERT_TRUE(InInstructionMode());
    UIManegerLifeProcess::instance->FastForward();
    EXPECT_EQ(Time::timeScale, 3);
    EXPECT_EQ(ShownTextOf("UICanvas/SpeedNotice/SpeedText"), "Speed = 3x");
    EXPECT_FALSE(Obj("UICanvas/SpeedButton")->GetComponent<engine::Button>()->interactable);
}

TEST_F(LifeProcessesLab, TheFirstPlayPausePressPauses) {
    auto* ui = UIManegerLifeProcess::instance.get();
    const auto face = ImageOf(ui->playPause)->sprite;
    ASSERT_TRUE(ui->playPause);
    auto caption = [&] { return engine::testkit::TextOf(ui->playPause->gameObject()); };
    ui->PlayPause();
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_EQ(caption(), "Play");
    ui->PlayPause();
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_EQ(caption(), "Pause");
    EXPECT_EQ(ImageOf(ui->playPause)->sprite, face) << "no picture under the word";
}

// The speed button and pause change the engine's clock: the next scene must not inherit them.
TEST_F(LifeProcessesLab, LeavingTheSceneRestoresTheClock) {
    CloseGamePlan();
    Tab("Respiration", "CellularRespiration");
    Click("UICanvas/SpeedButton");
    ASSERT_EQ(Time::timeScale, 2);
    auto r = world.LoadSceneText("{'objects': [{'id': 1, 'name': 'Empty'}]}", "Next");
    ASSERT_TRUE(r.ok) << r.error;
    world.Step();
    EXPECT_EQ(Time::timeScale, 1);
}

// The hint as the student reads it (empty while none shows).
std::string Hint() { return ShownTextOf("ContextualHelp/SideHint/SideHintBox/SideHintText"); }

// Whether two boxes on the screen leave each other wholly clear.
bool Apart(const engine::Rect& a, const engine::Rect& b) {
    return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
}

// The captions of the buttons on the screen, below `root`.
std::vector<std::string> ShownCaptions(const std::string& root) {
    std::vector<std::string> out;
    if (engine::GameObject* go = Obj(root))
        for (auto* b : go->GetComponentsInChildren<engine::Button>())
            if (b->gameObject()->activeInHierarchy()) out.push_back(engine::testkit::TextOf(b->gameObject()));
    return out;
}

// The first hint comes before any tab is open, when "Heterotrophic Nutrition" is not on the screen:
// it asks for the tab that is, then the activity under it.
TEST_F(LifeProcessesLab, TheFirstHintAsksForTheTabBeforeTheActivityUnderIt) {
    CloseGamePlan();
    ASSERT_TRUE(world.RunUntil([] { return !Hint().empty(); }, 5)) << "a hint shows";
    ASSERT_FALSE(Obj("UICanvas/TabBar/NutritionSubTabs")) << "the activities under Nutrition are not shown yet";
    const std::string hint = Hint();
    const size_t tab = hint.find("Press Nutrition"), activity = hint.find("Heterotrophic Nutrition");
    EXPECT_EQ(tab, 0u) << hint;
    EXPECT_NE(activity, std::string::npos) << hint;
    EXPECT_LT(tab, activity) << hint;
    EXPECT_EQ(ShownTextOf("UICanvas/TabBar/NutritionTab"), "Nutrition") << "the tab it names is on the screen";
}

// The slide view's one way back to the bench is its Exit; the app's own Back leaves the lab, and a
// second button of the view doing what Exit does, captioned "Back", read as that.
TEST_F(LifeProcessesLab, TheSlideViewHasOneWayBackToTheBench) {
    LookAtTheAmoeba();
    const std::string controls = "Bench/Heterotrophic/HeterotrophicScreen/SlideViewControls";
    ASSERT_TRUE(world.RunUntil([&] { return Obj(controls) != nullptr; }, 10)) << "the slide view opens";
    const std::vector<std::string> captions = ShownCaptions(controls);
    EXPECT_EQ(captions, (std::vector<std::string>{"Pause", "Restart", "Exit"}));
    for (const char* root : {"Bench", "UICanvas"})
        for (const std::string& c : ShownCaptions(root)) EXPECT_NE(c, "Back") << "a Back of the lab's own beside the app's";
    Click("Bench/Heterotrophic/HeterotrophicScreen/SlideViewControls/AmoebaExit");
    world.RunFor(0.5f);
    EXPECT_FALSE(Obj("Bench/Heterotrophic/HeterotrophicScreen/SlideViewControls"));
    EXPECT_TRUE(Obj("Bench/Heterotrophic/HeteroscopicModel")) << "Exit leads back to the bench";
}

// The slide view stands high above the room: the way back from it starts at the microscope's
// eyepiece, so that no frame of it looks on the room from outside (its walls against the sky).
TEST_F(LifeProcessesLab, TheWayBackFromTheSlideViewStaysInTheRoom) {
    LookAtTheAmoeba();
    const std::string controls = "Bench/Heterotrophic/HeterotrophicScreen/SlideViewControls";
    ASSERT_TRUE(world.RunUntil([&] { return Obj(controls) != nullptr; }, 10)) << "the slide view opens";
    engine::Transform* cam = engine::Camera::main()->transform();
    ASSERT_GT(cam->position().y, 10) << "the slide view is no longer far from the bench";
    Click(controls + "/AmoebaExit");
    float highest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        world.Step();
        highest = std::max(highest, cam->position().y);
    }
    EXPECT_LT(highest, 2.5f) << "the camera flew in from above the room";
}

// However the student leaves the slide on the stage, the bench starts again as it first stood: the
// slide on the bench without its cover slip, the dropper up; and the steps take it there again.
TEST_F(LifeProcessesLab, TheAmoebaBenchStartsAgainWithTheSlideOnTheBench) {
    const std::string model = "Bench/Heterotrophic/HeteroscopicModel/";
    struct Case {
        const char* way;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"Exit from the slide view",
         [&] {
             Click("Bench/Heterotrophic/HeterotrophicScreen/MicroscopeButton");
             ASSERT_TRUE(world.RunUntil(
                 [] {
                     return engine::GameObject::Find(
                                "Bench/Heterotrophic/HeterotrophicScreen/SlideViewControls") != nullptr;
                 },
                 10));
             Click("Bench/Heterotrophic/HeterotrophicScreen/SlideViewControls/AmoebaExit");
         }},
        {"Reset on the bench", [&] { Click("UICanvas/ResetButton"); }},
        {"another activity", [&] { Tab("Respiration", "LungCapacity"); }},
    };
    CloseGamePlan();
    Tab("Nutrition", "HeterotrophicNutrition");
    const engine::Vector3 slideAt = Obj(model + "GlassSlide")->transform()->position(),
                          dropperAt = Obj(model + "Dropper")->transform()->position();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        Press("Dropper");
        world.RunFor(1.8f);
        Press("GlassSlide");
        world.RunFor(1.4f);
        ASSERT_GT(engine::Vector3::Distance(Obj(model + "GlassSlide")->transform()->position(), slideAt),
                  0.5f)
            << "the slide did not go to the stage";
        c.leave();
        Tab("Nutrition", "HeterotrophicNutrition");
        world.RunFor(0.5f);
        EXPECT_LT(engine::Vector3::Distance(Obj(model + "GlassSlide")->transform()->position(), slideAt),
                  1e-3f)
            << "the slide is left on the stage";
        EXPECT_LT(engine::Vector3::Distance(Obj(model + "Dropper")->transform()->position(), dropperAt),
                  1e-3f);
        EXPECT_FALSE(Obj(model + "GlassSlide/CoverSlip/CoverGlass")) << "a cover slip before any drop";
    }
}

// The runner's cell and its mitochondrion each have one way back, saying where it leads: beside the
// app's own Back, the cell's "Back" read as leaving the lab, and the mitochondrion showed it beside
// its Exit, which did the same.
TEST_F(LifeProcessesLab, TheCellAndTheMitochondrionHaveOneWayBackEach) {
    CloseGamePlan();
    Tab("Respiration", "CellularRespiration");
    Click("UICanvas/CellularRespirationUI/RespirationFirstScreen/StartRunButton");
    FoodSelect::instance->OnMouseDown();  // his body, clicked once it glows after a meal
    const std::string ui = "UICanvas/CellularRespirationUI/";
    ASSERT_TRUE(Obj(ui + "CellViewBack")) << "the cell's view";
    std::vector<std::string> captions = ShownCaptions("UICanvas");
    EXPECT_EQ(std::count(captions.begin(), captions.end(), "Back to the runner"), 1);
    EXPECT_EQ(std::count(captions.begin(), captions.end(), "Back"), 0) << "a bare Back beside the app's";
    Press("BodyCell");
    ASSERT_TRUE(Obj(ui + "RespirationFlowChart")) << "the mitochondrion's view";
    captions = ShownCaptions("UICanvas");
    EXPECT_EQ(std::count(captions.begin(), captions.end(), "Exit"), 1);
    EXPECT_EQ(std::count(captions.begin(), captions.end(), "Back to the runner"), 0) << "two buttons doing what Exit does";
    EXPECT_EQ(std::count(captions.begin(), captions.end(), "Back"), 0);
    Click(ui + "RespirationFlowChart/MitochondrionControls/MitoExit");
    EXPECT_TRUE(Obj(ui + "RespirationFirstScreen/StartRunButton")) << "Exit leads back to the runner's start";
}

// The body cell, looked at from the runner: the whole cell in the window, above the way back, and
// its labels button naming its parts beside it.
TEST_F(LifeProcessesLab, TheBodyCellFitsTheWindowAndItsLabelsNameItsParts) {
    CloseGamePlan();
    Tab("Respiration", "CellularRespiration");
    Click("UICanvas/CellularRespirationUI/RespirationFirstScreen/StartRunButton");
    FoodSelect::instance->OnMouseDown();  // his body, clicked once it glows after a meal
    world.RunFor(1.2f);                   // the camera's move to the front
    auto* camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    const float w = float(camera->pixelWidth()), h = float(camera->pixelHeight());
    engine::GameObject* membrane = Obj("Bench/CellularRespiration/BodyCell/CellMembrane");
    ASSERT_TRUE(membrane) << "the body cell";
    const engine::Bounds b = membrane->GetComponent<engine::Renderer>()->bounds();
    const engine::Rect back = engine::RectTransformUtility::ScreenRect(
        Obj("UICanvas/CellularRespirationUI/CellViewBack")->transform());
    for (float dx : {-1.f, 1.f})
        for (float dy : {-1.f, 1.f}) {
            const engine::Vector3 c = b.center;
            const engine::Vector3 p =
                camera->WorldToScreenPoint({c.x + dx * b.extents.x, c.y + dy * b.extents.y, c.z});
            EXPECT_TRUE(p.x >= 0 && p.x <= w && p.y >= 0 && p.y <= h)
                << "the cell runs out of the window at " << p.x << ", " << p.y;
            EXPECT_GT(p.y, back.y + back.height) << "the cell reaches under its way back";
        }
    Click("UICanvas/LabelsButton");
    world.Step();
    for (const char* label : {"CellMembraneLabel", "CytoplasmLabel", "NucleusLabel", "MitochondrionLabel"}) {
        const std::string path = std::string("Bench/CellularRespiration/BodyCell/") + label;
        EXPECT_TRUE(Obj(path + "/" + label + "Shown")) << label << " under Hide Labels";
        if (!Obj(path)) continue;
        const engine::Vector3 p = camera->WorldToScreenPoint(Obj(path)->transform()->position());
        EXPECT_TRUE(p.x > 0 && p.x < w && p.y > 0 && p.y < h) << label << " out of the window";
    }
}

// The lime water's hints follow the tubes: the syringe pumps nothing before the straw links it, and
// "Compare the two times" waits for the second time.
TEST_F(LifeProcessesLab, TheLimeWaterHintComparesTheTimesOnlyOnceBothAreIn) {
    CloseGamePlan();
    Tab("Respiration", "LimeWaterTest");
    world.RunFor(2.1f);
    ASSERT_EQ(Counter(), kit::StepIndex(kBoyStep));
    Press("BulbSyringe");  // not linked yet: pumps nothing
    EXPECT_EQ(Counter(), kit::StepIndex(kBoyStep)) << "a press that did nothing moved the hint on";
    Press("Boy");
    world.RunFor(10);
    Press("Straw");
    world.RunFor(1.5f);
    Press("BulbSyringe");
    const std::string result = "Bench/LimeWater/LimeWaterScreen/LimeWaterUI/SyringeResult";
    ASSERT_FALSE(Obj(result));
    EXPECT_EQ(Counter(), kit::StepIndex(kSyringeAirStep));
    ASSERT_TRUE(world.RunUntil([] { return !Hint().empty(); }, 5));
    EXPECT_EQ(Hint().find("Compare"), std::string::npos) << "the second time is not in: " << Hint();
    world.RunFor(8);
    ASSERT_FALSE(Obj(result)) << "the syringe's air is still going in";
    EXPECT_EQ(Counter(), kit::StepIndex(kSyringeAirStep));
    ASSERT_TRUE(world.RunUntil([&] { return Obj(result) != nullptr; }, 15));
    EXPECT_EQ(Counter(), kit::StepIndex("LimeWaterResult")) << "both times are in: now compare them";
}

// --- the activities --------------------------------------------------------------------------

// The blood pressure's Reading button stands clear of the guidance's hint at the top right.
TEST_F(LifeProcessesLab, TheReadingButtonIsNotUnderTheHint) {
    CloseGamePlan();
    Tab("Transportation", "BloodPressure");
    ASSERT_TRUE(world.RunUntil([] { return Obj("ContextualHelp/SideHint/SideHintBox") != nullptr; }, 5))
        << "the hint shows";
    const engine::Rect hint = engine::RectTransformUtility::ScreenRect(Obj("ContextualHelp/SideHint/SideHintBox")->transform());
    engine::GameObject* button = Obj("UICanvas/BloodPressureUI/ReadingButton");
    ASSERT_NE(button, nullptr);
    const engine::Rect r = engine::RectTransformUtility::ScreenRect(button->transform());
    const bool apart = r.x + r.width <= hint.x || hint.x + hint.width <= r.x || r.y + r.height <= hint.y ||
                       hint.y + hint.height <= r.y;
    EXPECT_TRUE(apart) << "the Reading button lies partly under the hint";
}

TEST_F(LifeProcessesLab, TheSlideIsPlacedOnlyOnceTheDropperHasCoveredIt) {
    CloseGamePlan();
    Tab("Nutrition", "HeterotrophicNutrition");
    const int dropperStep = kit::StepIndex(kDropperStep);
    ASSERT_TRUE(world.RunUntil([&] { return Counter() == dropperStep; }, 5)) << "the hint comes to the dropper";
    Press("GlassSlide");  // too early: nothing moves, and the hint still asks for the dropper
    EXPECT_FALSE(SlideClick::instance->isSlideClick);
    EXPECT_EQ(Counter(), dropperStep) << "the hint does not jump to the microscope's button";
    Press("Dropper");
    Press("Dropper");  // a second press changes nothing
    world.RunFor(1.8f);
    EXPECT_TRUE(WaterDropperSelect::instance->isSlideReady);
    engine::GameObject* drop = engine::testkit::AnyNamed("WaterDrop");
    ASSERT_TRUE(drop && drop->activeInHierarchy()) << "the drop lies on the slide";
    Press("GlassSlide");
    EXPECT_TRUE(SlideClick::instance->isSlideClick);
    world.RunFor(1.4f);
    const engine::Vector3 glass = engine::testkit::AnyNamed("SlideGlass")->transform()->position();
    EXPECT_LT((drop->transform()->position() - glass).magnitude(), 0.05f) << "the drop went with the slide to the stage";
    EXPECT_TRUE(Obj("Bench/Heterotrophic/HeterotrophicScreen/MicroscopeButton"));
    // Its press takes the guidance on and the button away, so neither stays over the slide view.
    Click("Bench/Heterotrophic/HeterotrophicScreen/MicroscopeButton");
    EXPECT_EQ(Counter(), kit::StepIndex(kAmoebaFeedsStep));
    EXPECT_FALSE(Obj("Bench/Heterotrophic/HeterotrophicScreen/MicroscopeButton"));
}

// While the amoeba feeds and its quiz is open, the hint speaks of them, not of the next tab; the
// quiz's Finish (the slide view left) moves the guidance on to the Respiration tab.
TEST_F(LifeProcessesLab, TheHintStaysWithTheFeedingAmoebaUntilItsQuizIsDone) {
    const std::string screen = "Bench/Heterotrophic/HeterotrophicScreen/";
    LookAtTheAmoeba();
    const int feeds = kit::StepIndex(kAmoebaFeedsStep), respiration = kit::StepIndex(kRespirationStep);
    ASSERT_GE(feeds, 0);
    EXPECT_EQ(Counter(), feeds);
    ASSERT_TRUE(world.RunUntil([&] { return Obj(screen + "AmoebaQuiz") != nullptr; }, 60));
    EXPECT_EQ(Counter(), feeds) << "the quiz is open: the hint must not ask for the next tab yet";
    const std::string quiz = screen + "AmoebaQuiz/";
    const char* answers[] = {"AmoebaQuizQuestion1/AmoebaQuizQ1OptionB",
                             "AmoebaQuizQuestion2/AmoebaQuizQ2OptionB",
                             "AmoebaQuizQuestion3/AmoebaQuizQ3OptionA"};
    for (const char* a : answers) {
        Click(quiz + "AmoebaQuizQuestions/" + a);
        if (a != answers[2]) Click(quiz + "AmoebaQuizNext");
    }
    Click(quiz + "AmoebaQuizSubmit");
    EXPECT_EQ(Counter(), feeds) << "the results are up: still the feeding's hint";
    Click(quiz + "AmoebaQuizResultButtons/AmoebaQuizFinish");
    EXPECT_EQ(Counter(), respiration);
}

// Exit from the slide while the amoeba feeds takes the stage's caption away with the slide, also
// when the activity opens again.
TEST_F(LifeProcessesLab, ExitMidFeedingTakesTheStagesCaptionAway) {
    const std::string screen = "Bench/Heterotrophic/HeterotrophicScreen/";
    LookAtTheAmoeba();
    ASSERT_TRUE(world.RunUntil([&] { return Obj(screen + "StepNamePanel") != nullptr; }, 10));
    EXPECT_EQ(ShownTextOf(screen + "StepNamePanel/StepName"), "Ingestion");
    Click(screen + "SlideViewControls/AmoebaExit");
    world.RunFor(1);
    EXPECT_FALSE(Obj(screen + "StepNamePanel")) << "the caption stays over the bench";
    EXPECT_FALSE(Obj(screen + "StepDescriptionPanel"));
    Tab("Nutrition", "HeterotrophicNutrition");
    world.RunFor(1);
    EXPECT_FALSE(Obj(screen + "StepNamePanel")) << "and is there when the activity opens again";
}

TEST_F(LifeProcessesLab, ThePlasmaCyclesThroughThreeToSix) {
    CloseGamePlan();
    Tab("Nutrition", "HeterotrophicNutrition");
    auto* a = AmoebaController::instance.get();
    ASSERT_TRUE(a && a->plasmaGel);
    a->plasmaGelTillingC = 2;
    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        a->PlasmaStep();
        seen.push_back(a->plasmaGel->GetTextureScale("_MainTex").x);
    }
    EXPECT_EQ(seen, (std::vector<float>{3, 4, 5, 6, 3, 4}));
}

TEST_F(LifeProcessesLab, LimeWaterTurnsMilkyByBreathAt0730AndByTheSyringeAt1320) {
    CloseGamePlan();
    Tab("Respiration", "LimeWaterTest");
    Press("BulbSyringe");  // before the straw links it: nothing starts
    EXPECT_FALSE(PressBulbSyrienge::instance->isBulbPress);
    // What the student sees in a tube: its lime water's colour, milky (near opaque) or clear.
    auto milky = [&](const char* tube) {
        auto* r = Obj(std::string("Bench/LimeWater/") + tube + "LimeWater")->GetComponent<engine::Renderer>();
        return r->material()->color().a > 0.9f;
    };
    const char* boyTube = "Boy/BoyTube/BoyTube";
    const char* syringeTube = "BulbSyringe/SyringeTube/SyringeTube";
    EXPECT_FALSE(milky(boyTube));
    Press("Boy");
    world.RunFor(10);
    const std::string ui = "Bench/LimeWater/LimeWaterScreen/LimeWaterUI/";
    EXPECT_EQ(ShownTextOf(ui + "BoyResult/BoyTime"), "07 : 30");
    EXPECT_GT(LimeWaterC::instance->milkyLimeMatBoy->GetFloat("_Metallic"), 1);
    EXPECT_TRUE(milky(boyTube)) << "the result says milky, the tube shows clear lime water";
    EXPECT_FALSE(milky(syringeTube));
    Press("Straw");
    EXPECT_EQ(ShownTextOf(ui + "LimeWaterClockPanel/LimeWaterClock"), "00 : 00") << "the clock starts again";
    world.RunFor(1.5f);
    Press("BulbSyringe");
    world.RunFor(17);
    EXPECT_EQ(ShownTextOf(ui + "SyringeResult/SyringeTime"), "13 : 20");
    world.RunFor(1.2f);
    auto* conclusion = dynamic_cast<engine::RectTransform*>(Obj(ui + "LimeWaterConclusion")->transform());
    EXPECT_NEAR(conclusion->anchoredPosition.y, 0, 0.01f);
    EXPECT_TRUE(milky(boyTube));
    EXPECT_TRUE(milky(syringeTube));
    Click("UICanvas/ResetButton");
    world.Step();
    EXPECT_FALSE(milky(boyTube)) << "a reset bench keeps milky lime water";
    EXPECT_FALSE(milky(syringeTube));
}

// The guidance asks to compare the bars once they are full, after the third blow: the blow button's
// step stays until then.
TEST_F(LifeProcessesLab, TheComparisonHintComesAfterTheLastBlow) {
    CloseGamePlan();
    Tab("Respiration", "LungCapacity");
    world.RunFor(2.2f);
    ASSERT_EQ(Counter(), kit::StepIndex(kBlowAirStep));
    for (int blow = 1; blow <= 3; ++blow) {
        Click("Bench/LungCapacity/LungCapacityScreen/LungCapacityUI/BlowAirButton");
        world.RunFor(2);
        EXPECT_EQ(Counter(), kit::StepIndex(blow < 3 ? "BlowAir" : "LungResult")) << "after blow " << blow;
    }
}

TEST_F(LifeProcessesLab, ThreeBlowsFillEachBarToItsCapacity) {
    CloseGamePlan();
    Tab("Respiration", "LungCapacity");
    world.RunFor(2.2f);
    const std::string ui = "Bench/LungCapacity/LungCapacityScreen/LungCapacityUI/";
    for (int i = 0; i < 3; ++i) {
        Click(ui + "BlowAirButton");
        world.RunFor(2);
    }
    EXPECT_EQ(LungCapacityC::instance->blowCount, 3);
    EXPECT_FALSE(Obj(ui + "BlowAirButton")->GetComponent<engine::Button>()->interactable);
    struct Row {
        const char* person;
        const char* percent;
        float share;  // how much of its track the bar fills, on one scale for all five
    };
    const Row rows[] = {{"Child", "90 %", 0.9f},
                        {"Man", "100 %", 1.0f},
                        {"Woman", "60 %", 0.6f},
                        {"AsthmaMan", "50 %", 0.5f},
                        {"OldTBMan", "40 %", 0.4f}};
    for (const Row& r : rows) {
        const std::string row = ui + r.person + "Row/" + r.person;
        EXPECT_EQ(ShownTextOf(row + "Percent"), r.percent) << r.person;
        EXPECT_NEAR(Obj(row + "Bar")->GetComponent<engine::Slider>()->normalizedValue(), r.share, 0.01f)
            << r.person;
    }
}

// A blow shows: the balloons go and each of the five blows into a mouthpiece at the middle of the
// face (the balloons went and nothing took their place); Reset puts the balloons back.
TEST_F(LifeProcessesLab, EachBlowsIntoAMouthpieceAtTheFaceUntilReset) {
    CloseGamePlan();
    Tab("Respiration", "LungCapacity");
    world.RunFor(2.2f);
    Click("Bench/LungCapacity/LungCapacityScreen/LungCapacityUI/BlowAirButton");
    world.RunFor(0.5f);
    for (const char* person : {"Child", "Man", "Woman", "AsthmaMan", "OldTBMan"}) {
        SCOPED_TRACE(person);
        const std::string at = std::string("Bench/LungCapacity/") + person;
        EXPECT_FALSE(Obj(at + "Balloon"));
        ASSERT_TRUE(Obj(at + "Mouthpiece")) << "nothing shows the blow";
        const engine::Bounds head =
            Obj(at + "/" + person + "Head")->GetComponent<engine::Renderer>()->bounds();
        const engine::Bounds piece = Obj(at + "Mouthpiece")->GetComponent<engine::Renderer>()->bounds();
        EXPECT_TRUE(piece.center.x > head.min().x && piece.center.x < head.max().x &&
                    piece.center.y > head.min().y && piece.center.y < head.center.y)
            << "the mouthpiece is not at the mouth";
        EXPECT_LT(piece.min().z, head.min().z) << "the mouthpiece is inside the head";
    }
    Click("UICanvas/ResetButton");
    world.RunFor(0.5f);
    EXPECT_TRUE(Obj("Bench/LungCapacity/ManBalloon"));
    EXPECT_FALSE(Obj("Bench/LungCapacity/ManMouthpiece"));
}

// Each of the five stands with its body over the bench top, where the student sees who blows.
TEST_F(LifeProcessesLab, EveryoneBlowingStandsWithTheBodyOverTheBench) {
    CloseGamePlan();
    Tab("Respiration", "LungCapacity");
    world.Step();
    const float benchTop = Obj("Bench/BiologyLab/Table")->GetComponent<engine::Renderer>()->bounds().max().y;
    for (const char* person : {"Child", "Man", "Woman", "AsthmaMan", "OldTBMan"}) {
        const std::string body = std::string("Bench/LungCapacity/") + person + "/" + person + "Body";
        ASSERT_TRUE(Obj(body)) << body;
        EXPECT_GT(Obj(body)->GetComponent<engine::Renderer>()->bounds().max().y, benchTop + 0.2f) << person;
    }
}

// The tour's card stands low in the middle of the window, under the people; the bars' panel over
// the bench leaves it to be read in the tour's lung step.
TEST_F(LifeProcessesLab, TheLungPanelLeavesTheToursCardClear) {
    CloseGamePlan();
    Click("UICanvas/InstructionButton");
    ASSERT_TRUE(Obj("UICanvas/InstructionCard")) << "the tour's card";
    const engine::Rect card =
        engine::RectTransformUtility::ScreenRect(Obj("UICanvas/InstructionCard")->transform());
    Click("UICanvas/ExitInstructionsButton");
    world.RunFor(0.5f);
    Tab("Respiration", "LungCapacity");
    world.RunFor(2.2f);
    engine::GameObject* panel = Obj("Bench/LungCapacity/LungCapacityScreen/LungCapacityUI");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(Apart(engine::RectTransformUtility::ScreenRect(panel->transform()), card))
        << "the lung panel covers the tour's card";
}

// The hint at the top right leaves every one of the five's heads in sight, the old man's at the right
// end among them, on a laptop's screen and on a large one.
TEST_F(LifeProcessesLab, TheLungHintLeavesEveryHeadInSight) {
    CloseGamePlan();
    Tab("Respiration", "LungCapacity");
    const std::string box = "ContextualHelp/SideHint/SideHintBox";
    ASSERT_TRUE(world.RunUntil([&] { return Obj(box) != nullptr; }, 5)) << "the hint shows";
    on_screen::AtBothSizes(
        [&] {
            const engine::Rect hint = on_screen::Laid(box);
            for (const char* person : {"Child", "Man", "Woman", "AsthmaMan", "OldTBMan"}) {
                const std::string at = std::string("Bench/LungCapacity/") + person + "/" + person;
                for (const char* piece : {"Head", "Hair"}) {
                    const engine::Rect drawn = on_screen::Drawn(at + piece);
                    EXPECT_FALSE(hint.Overlaps(drawn)) << "the hint (from " << hint.x << ", " << hint.y << ") over "
                                                       << person << piece << " (to " << drawn.x + drawn.width << ", "
                                                       << drawn.y + drawn.height << ")";
                }
            }
        },
        [&] { world.RunFor(0.1f); });
}

// In the cards the respiration row opens for the card that names one of its sub-tabs and closes as
// the sub-tab is chosen: at the lung step the five's heads are in sight (the row stayed open over the
// man's and the woman's), and the next card finds Cellular Respiration in the row again.
TEST_F(LifeProcessesLab, InTheCardsTheRespirationRowOpensOnlyForItsCards) {
    CloseGamePlan();
    const std::string row = "UICanvas/TabBar/RespirationSubTabs";
    auto free = [](const std::string& path) {
        engine::GameObject* go = Obj(path);
        auto* b = go ? go->GetComponent<engine::Button>() : nullptr;
        return b && b->interactable && go->activeInHierarchy();
    };
    ASSERT_NO_FATAL_FAILURE(CardsThroughTheAmoeba());
    Click("UICanvas/TabBar/RespirationTab");
    world.RunFor(0.2f);
    ASSERT_TRUE(CardSays("Press Lime Water Test.", 1));
    EXPECT_TRUE(free(row + "/LimeWaterTest")) << "the card's sub-tab is in the open row";
    Click(row + "/LimeWaterTest");
    world.RunFor(0.5f);
    EXPECT_FALSE(Obj(row)) << "the row stays open over the lime water bench";
    ASSERT_NO_FATAL_FAILURE(CardsThroughTheLimeWater());
    EXPECT_TRUE(free(row + "/LungCapacity")) << "the card finds its sub-tab in the row";
    Click(row + "/LungCapacity");
    world.RunFor(2.2f);
    ASSERT_TRUE(CardSays("Press Blow Air and watch the bars fill.", 1));
    on_screen::AtBothSizes(
        [&] {
            for (const char* person : {"Child", "Man", "Woman", "AsthmaMan", "OldTBMan"}) {
                const std::string at = std::string("Bench/LungCapacity/") + person + "/" + person;
                for (const char* piece : {"Head", "Hair"})
                    for (const char* sub : {"LimeWaterTest", "LungCapacity", "CellularRespiration"})
                        if (engine::GameObject* b = Obj(row + "/" + sub))
                            EXPECT_FALSE(on_screen::Laid(b).Overlaps(on_screen::Drawn(at + piece)))
                                << sub << " stands over " << person << piece;
            }
        },
        [&] { world.RunFor(0.1f); });
    Click("Bench/LungCapacity/LungCapacityScreen/LungCapacityUI/BlowAirButton");
    ASSERT_TRUE(CardSays("Press Cellular Respiration.", 3));
    EXPECT_TRUE(free(row + "/CellularRespiration")) << "the card finds its sub-tab in the row";
    Click(row + "/CellularRespiration");
    EXPECT_TRUE(CardSays("Press Start Running.", 1));
}

// The cards walked to their end: the last one stands clear of the nephron forming urine (in the
// middle of the window it stood on the loop of Henle).
TEST_F(LifeProcessesLab, TheLastCardLeavesTheNephronInSight) {
    CloseGamePlan();
    ASSERT_NO_FATAL_FAILURE(CardsThroughTheAmoeba());
    Tab("Respiration", "LimeWaterTest");
    world.RunFor(0.5f);
    ASSERT_NO_FATAL_FAILURE(CardsThroughTheLimeWater());
    Tab("Respiration", "LungCapacity");
    world.RunFor(2.2f);
    Click("Bench/LungCapacity/LungCapacityScreen/LungCapacityUI/BlowAirButton");
    world.RunFor(2);
    Tab("Respiration", "CellularRespiration");
    world.RunFor(0.5f);
    Click("UICanvas/CellularRespirationUI/RespirationFirstScreen/StartRunButton");
    Click("UICanvas/SpeedButton");
    ASSERT_TRUE(CardSays("When the foods are offered, choose the banana or the juice.", 1));
    ASSERT_TRUE(
        world.RunUntil([] { return Obj("Bench/CellularRespiration/CellularObject/FoodTable"); }, 200));
    world.RunFor(1.2f);  // the food slides in
    Click("UICanvas/CellularRespirationUI/ReplenishEnergy/BananaButton");
    world.RunFor(6);
    Press("Runner");
    world.RunFor(1.2f);
    Press("BodyCell");
    ASSERT_TRUE(CardSays("Press Exit to leave the mitochondrion.", 10));
    Click("UICanvas/CellularRespirationUI/RespirationFlowChart/MitochondrionControls/MitoExit");
    world.RunFor(0.5f);
    Tab("Transportation", "BloodPressure");
    world.RunFor(1.2f);
    Press("Cuff");
    world.RunFor(1.2f);
    Press("Bulb");
    ASSERT_TRUE(CardSays("Note where the pulse comes and goes, then press Excretion.", 5));
    world.RunFor(60);
    Tab("Excretion", "Nephron");
    world.RunFor(1.2f);
    Press("Kidney");
    world.RunFor(1.2f);
    Press("NephronInKidney");
    ASSERT_TRUE(CardSays("That was the whole tour. Press Exit instructions to start the lab afresh.", 5));
    world.RunFor(1);
    on_screen::AtBothSizes(
        [&] {
            const engine::Rect shown = on_screen::Laid("UICanvas/InstructionCard");
            for (const engine::Renderer* shape :
                 Obj("Bench/Nephron/NephronModel")->GetComponentsInChildren<engine::Renderer>()) {
                if (!shape->enabled() || !shape->gameObject()->activeInHierarchy()) continue;
                EXPECT_FALSE(on_screen::DrawnShape(*shape).Overlaps(shown))
                    << "the card stands over " << shape->gameObject()->name;
            }
        },
        [&] { world.RunFor(0.1f); });
}

// The doctor's room has a floor under the patient and the apparatus and a wall behind them: the
// window's edges look onto the room, not onto empty sky.
TEST_F(LifeProcessesLab, TheBloodPressureBenchStandsInARoom) {
    CloseGamePlan();
    Tab("Transportation", "BloodPressure");
    world.RunFor(1.5f);
    on_screen::AtBothSizes([] { on_screen::ExpectTheEdgesShow({"Bench/BloodPressure"}); },
                           [&] { world.RunFor(0.1f); });
}

// Round the runner's track lies a field: all the way round his run, the lower half of the window
// (what lies below the horizon behind him) looks onto the ground, not onto empty sky.
TEST_F(LifeProcessesLab, TheRunnerRunsOnGround) {
    CloseGamePlan();
    Tab("Respiration", "CellularRespiration");
    Click("UICanvas/CellularRespirationUI/RespirationFirstScreen/StartRunButton");
    std::vector<engine::Bounds> ground;
    for (const engine::Renderer* r : Obj("Bench/CellularRespiration")->GetComponentsInChildren<engine::Renderer>())
        ground.push_back(r->bounds());
    for (int leg = 0; leg < 8; ++leg) {
        world.RunFor(1.5f);
        SCOPED_TRACE(::testing::Message() << "after " << 1.5f * float(leg + 1) << " s of the run");
        engine::Camera* cam = engine::Camera::main();
        ASSERT_TRUE(cam);
        const float w = float(cam->pixelWidth()), h = float(cam->pixelHeight());
        for (const engine::Vector2 at : {engine::Vector2{1, 1}, engine::Vector2{w / 2, 1}, engine::Vector2{w - 1, 1},
                                         engine::Vector2{1, h / 3}, engine::Vector2{w - 1, h / 3}}) {
            const engine::Ray ray = cam->ScreenPointToRay({at.x, at.y, 0});
            EXPECT_TRUE(std::any_of(ground.begin(), ground.end(),
                                    [&](const engine::Bounds& b) { return on_screen::EntersBox(ray, b) >= 0; }))
                << "the window at (" << at.x << ", " << at.y << ") looks onto empty sky";
        }
    }
}

TEST_F(LifeProcessesLab, AFlowSignalledWithinTwoSecondsOfAResetIsIgnored) {
    CloseGamePlan();
    Tab("Respiration", "LungCapacity");
    auto* lung = LungCapacityC::instance.get();
    lung->ResetLungCapacity();
    lung->AirBlowStarted();
    EXPECT_FALSE(lung->isAirBlowS);
    world.RunFor(2.1f);
    lung->AirBlowStarted();
    EXPECT_TRUE(lung->isAirBlowS);
}

// The column's readings per squeeze and per release tick, for each patient.
TEST_F(LifeProcessesLab, EachPatientGivesItsOwnSystolicAndDiastolicPressure) {
    struct Case {
        const char* button;
        std::vector<int> squeezes, toSystolic, toDiastolic;
    };
    const Case cases[] = {
        {"Case1Button", {17, 34, 51, 69, 86, 103, 120, 138, 155}, {137, 120}, {101, 81}},
        {"Case2Button", {24, 48, 72, 96, 119, 143, 167, 191, 215}, {200, 184}, {164, 144, 124, 104}},
        {"Case3Button", {15, 30, 45, 60, 75, 90, 105, 120, 135}, {117, 100}, {81, 61}},
    };
    CloseGamePlan();
    Tab("Transportation", "BloodPressure");
    const std::string reading = "UICanvas/BloodPressureUI/ReadingPanel/GaugeReading";
    const std::string thought = "UICanvas/BloodPressureUI/DoctorThought/DoctorThoughtText";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Click(std::string("UICanvas/BloodPressureUI/") + c.button);
        EXPECT_EQ(Counter(), kit::StepIndex(kCuffStep));
        Press("Cuff");
        world.RunFor(1.2f);  // the cuff goes round the arm
        Press("Bulb");
        auto* bulb = BulbClick::instance.get();
        std::vector<int> got;
        while (ShownTextOf(thought) != "Pulse Disappears" && got.size() < 20) {
            bulb->MercuryLevelUp();
            got.push_back(std::stoi(ShownTextOf(reading)));
        }
        EXPECT_EQ(got, c.squeezes);
        got.clear();
        while (ShownTextOf(thought) != "Pulse Reappears" && got.size() < 20) {
            bulb->MercuryLevelDown();
            got.push_back(std::stoi(ShownTextOf(reading)));
        }
        EXPECT_EQ(got, c.toSystolic);
        got.clear();
        while (ShownTextOf("UICanvas/BloodPressureUI/RecordNoticeHolder/RecordNotice/RecordText") !=
                   "Record this as the Diastolic pressure." &&
               got.size() < 20) {
            bulb->MercuryLevelDown();
            got.push_back(std::stoi(ShownTextOf(reading)));
        }
        EXPECT_EQ(got, c.toDiastolic);
    }
}

TEST_F(LifeProcessesLab, TheBulbDoesNothingUntilTheCuffIsTied) {
    CloseGamePlan();
    Tab("Transportation", "BloodPressure");
    Press("Bulb");
    EXPECT_FALSE(Obj("UICanvas/BloodPressureUI/DoctorThought"));
    EXPECT_EQ(Counter(), kit::StepIndex(kCuffStep)) << "the hint still asks for the cuff, not for a reading";
    Press("Cuff");
    EXPECT_TRUE(SphygmomanometerTie::instance->isShygmoSet);
    EXPECT_TRUE(SphygmomanometerTie::instance->sphymeterAnim->GetBool("ShygmoSet"));
}

// In the instruction cards the cuff and the bulb each move their card on once: a restless student's
// second press of the tied cuff skipped the bulb's card, and another squeeze of the bulb the card that
// asks for Excretion (the card then asked for the kidney over the pumping).
TEST_F(LifeProcessesLab, InTheCardsTheCuffAndTheBulbEachMoveTheirCardOnOnce) {
    CloseGamePlan();
    Tab("Transportation", "BloodPressure");
    Obj("UICanvas/InstructionButton")->SetActive(false);  // the instruction cards have started
    ASSERT_TRUE(InInstructionMode());
    const int& card = UIManegerLifeProcess::instance->instManager->instructionCounter;
    const int before = card;
    struct Press_ {
        const char* part;
        int moved;  // cards moved on since the first press
    };
    for (const Press_ p :
         {Press_{"Bulb", 0}, Press_{"Cuff", 1}, Press_{"Cuff", 1}, Press_{"Bulb", 2}, Press_{"Bulb", 2}}) {
        Press(p.part);
        world.RunFor(1.2f);
        EXPECT_EQ(card - before, p.moved) << "after " << p.part;
    }
}

TEST_F(LifeProcessesLab, TheRunnerFallsWhenNoFoodIsChosen) {
    CloseGamePlan();
    Tab("Respiration", "CellularRespiration");
    auto* run = CellularRespirationC::instance.get();
    Click("UICanvas/CellularRespirationUI/RespirationFirstScreen/StartRunButton");
    EXPECT_FALSE(Obj("UICanvas/TabBar")) << "the tab bar is hidden while he runs";
    ASSERT_TRUE(world.RunUntil([&] { return !run->isStartRunning; }, 300, 0.02f));
    EXPECT_TRUE(run->isFoodDisplayOne);
    EXPECT_TRUE(run->isFoodDisplayTwo);
    EXPECT_TRUE(run->charAnim->GetBool("Falling"));
    EXPECT_TRUE(Obj("UICanvas/TabBar"));
    EXPECT_NEAR(run->_elapsedSeconds, 350, 2);
}

// The runner's hints follow what he does: "Press Start Running" stays until he runs, the running
// hint until the student opens his cell, then the cell's.
TEST_F(LifeProcessesLab, TheRunnersHintsFollowHisRunNotTheClock) {
    CloseGamePlan();
    Tab("Respiration", "CellularRespiration");
    world.RunFor(14);
    EXPECT_EQ(Counter(), kit::StepIndex(kStartRunStep)) << "before Start the hint must ask for Start";
    Click("UICanvas/CellularRespirationUI/RespirationFirstScreen/StartRunButton");
    EXPECT_EQ(Counter(), kit::StepIndex(kRunningStep)) << "he runs: watch the energy";
    world.RunFor(3);
    EXPECT_EQ(Counter(), kit::StepIndex(kRunningStep));
    FoodSelect::instance->OnMouseDown();  // his body, clicked once it glows after a meal
    EXPECT_EQ(Counter(), kit::StepIndex(kCellStep)) << "the cell view asks for the cell";
}

// Each state of the run names its own next step: after a meal his glowing shirt (the running hint
// stayed over it), and after a Reset, mid-run, his Start Running again (the running hint came back
// over the start screen).
TEST_F(LifeProcessesLab, AfterAMealOrAResetTheHintNamesTheRunnersNextStep) {
    CloseGamePlan();
    Tab("Respiration", "CellularRespiration");
    world.RunFor(2.1f);
    Click("UICanvas/CellularRespirationUI/RespirationFirstScreen/StartRunButton");
    ASSERT_EQ(Counter(), kit::StepIndex(kRunningStep));
    auto* run = CellularRespirationC::instance.get();
    ASSERT_TRUE(
        world.RunUntil([&] { return Obj("Bench/CellularRespiration/CellularObject/FoodTable"); }, 200));
    world.RunFor(1.1f);  // the food slides in
    Click("UICanvas/CellularRespirationUI/ReplenishEnergy/BananaButton");
    EXPECT_FALSE(run->isStartRunning);
    EXPECT_EQ(Counter(), kit::StepIndex(kRunnerStep)) << "he has eaten: click his glowing shirt";
    Click("UICanvas/ResetButton");
    world.RunFor(1);
    EXPECT_TRUE(Obj("UICanvas/CellularRespirationUI/RespirationFirstScreen/StartRunButton"));
    EXPECT_EQ(Counter(), kit::StepIndex(kStartRunStep)) << "back at the start: Press Start Running.";
    // Run again and reset mid-run: the same.
    Click("UICanvas/CellularRespirationUI/RespirationFirstScreen/StartRunButton");
    world.RunFor(2);
    Click("UICanvas/ResetButton");
    world.RunFor(1);
    EXPECT_EQ(Counter(), kit::StepIndex(kStartRunStep));
}

TEST_F(LifeProcessesLab, EatingRaisesTheBarButNotTheStoredEnergy) {
    CloseGamePlan();
    Tab("Respiration", "CellularRespiration");
    auto* run = CellularRespirationC::instance.get();
    Click("UICanvas/CellularRespirationUI/RespirationFirstScreen/StartRunButton");
    ASSERT_TRUE(
        world.RunUntil([&] { return Obj("Bench/CellularRespiration/CellularObject/FoodTable"); }, 200));
    world.RunFor(1.1f);
    Click("UICanvas/CellularRespirationUI/ReplenishEnergy/BananaButton");
    float stored = run->energyLevel;
    world.RunFor(2.8f);
    EXPECT_EQ(run->energyLevel, stored);
    EXPECT_GT(run->energyLevelImg->fillAmount, stored);
    EXPECT_NEAR(run->energyLevelImg->fillAmount, stored + FoodSelect::instance->tempEnergy, 1e-5f);
}

TEST_F(LifeProcessesLab, TheNephronPlaysAtOnceAndItsResetPutsEverythingAway) {
    CloseGamePlan();
    Tab("Excretion", "Nephron");
    Press("Kidney");
    EXPECT_EQ(Counter(), kit::StepIndex(kNephronClickStep));
    Press("NephronInKidney");
    auto* n = NephronController::instance.get();
    EXPECT_TRUE(n->isNAnimStart);
    EXPECT_EQ(ShownTextOf("UICanvas/NephronUI/ModelLabel"), "Nephron");
    world.RunFor(3.5f);
    EXPECT_TRUE(Obj("Bench/Nephron/NephronModel/PCTHighlight"));
    // The first play/pause press pauses.
    n->StartNepronAnimation();
    EXPECT_EQ(Time::timeScale, 0);
    n->NephronReset();
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(Obj("Bench/Nephron/NephronModel"));
    EXPECT_FALSE(n->isNAnimStart);
    EXPECT_EQ(ShownTextOf("UICanvas/NephronUI/ModelLabel"), "Kidney");
    auto* steps = NephronAnimationSteps::instance.get();
    for (auto* h :
         {&steps->filtarationTextPs, &steps->PCT, &steps->loopOfHenel, &steps->DC, &steps->collectingTubule})
        EXPECT_FALSE((*h)->activeSelf()) << (*h)->name;
}

// The tubule and the vessels are drawn by many pieces: all of them turn see-through while urine
// forms (the blood and the filtrate are seen flowing inside), and opaque again when it stops.
// The app puts its Back button at the top left, over whatever the lab draws there: no label of
// the nephron begins in that corner (300 x 125 of a 1920 x 1080 screen).
TEST_F(LifeProcessesLab, NoLabelOfTheNephronLiesUnderTheAppsBackButton) {
    CloseGamePlan();
    Tab("Excretion", "Nephron");
    Press("Kidney");
    Press("NephronInKidney");
    world.RunFor(1);
    Click("UICanvas/NephronUI/NephronControls/NephronPlayPause");
    Click("UICanvas/LabelsButton");
    world.Step();
    auto* camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    const float w = float(camera->pixelWidth()), h = float(camera->pixelHeight());
    int shown = 0;
    for (auto* label : Obj("Bench/Nephron/NephronModel")->transform()->children()) {
        const std::string name = label->gameObject()->name;
        if (name.size() < 5 || name.compare(name.size() - 5, 5, "Label") != 0) continue;
        if (!Obj("Bench/Nephron/NephronModel/" + name + "/" + name + "Shown")) continue;
        ++shown;
        const engine::Vector3 p = camera->WorldToScreenPoint(label->position());
        const bool inCorner = p.x < w * 300 / 1920 && p.y > h * (1080 - 125) / 1080;
        EXPECT_FALSE(inCorner) << name << " at " << p.x << ", " << p.y;
    }
    EXPECT_GT(shown, 0);  // the labels are up
}

TEST_F(LifeProcessesLab, EveryPieceOfTheNephronTurnsSeeThroughWhileItPlays) {
    CloseGamePlan();
    Tab("Excretion", "Nephron");
    Press("Kidney");
    Press("NephronInKidney");
    auto* n = NephronController::instance.get();
    auto looks = [](engine::MeshRenderer* part) {
        std::set<engine::Material*> out;
        for (auto* r : part->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true))
            out.insert(r->sharedMaterial().get());
        return out;
    };
    // The tubule is drawn in pieces (its proximal part, the loop and its distal part, each one
    // swept mesh); every one of them changes.
    ASSERT_GE(n->neprhonPart->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true).size(), 3u);
    EXPECT_EQ(looks(n->neprhonPart.get()), std::set<engine::Material*>{n->ureteTransMat.get()});
    EXPECT_EQ(looks(n->aorta.get()), std::set<engine::Material*>{n->aortaTransMat.get()});
    EXPECT_EQ(looks(n->glomorulus.get()), std::set<engine::Material*>{n->ureteTransMat.get()});
    n->StopNephronAnimation();
    EXPECT_EQ(looks(n->neprhonPart.get()), std::set<engine::Material*>{n->ureterMat.get()});
    EXPECT_EQ(looks(n->aorta.get()), std::set<engine::Material*>{n->aortaMat.get()});
}

// One set of labels on the bench, shown and hidden by the labels button and put away by the cuff:
// after the cuff the button must show them again at its first press.
TEST_F(LifeProcessesLab, TheLabelsButtonAndTheCuffAgreeOnWhetherTheLabelsShow) {
    CloseGamePlan();
    Tab("Transportation", "BloodPressure");
    const std::string cuffLabel = "Bench/BloodPressure/BloodPressureLabels/CuffLabel/CuffLabelShown";
    EXPECT_FALSE(Obj(cuffLabel));
    EXPECT_EQ(ShownTextOf("UICanvas/LabelsButton"), "Show Labels");
    Click("UICanvas/LabelsButton");
    EXPECT_TRUE(Obj(cuffLabel));
    EXPECT_EQ(ShownTextOf("UICanvas/LabelsButton"), "Hide Labels");
    Press("Cuff");
    EXPECT_FALSE(Obj(cuffLabel));
    EXPECT_EQ(ShownTextOf("UICanvas/LabelsButton"), "Show Labels");
    Click("UICanvas/LabelsButton");
    EXPECT_TRUE(Obj(cuffLabel));
}

// --- the quiz --------------------------------------------------------------------------------

class LifeProcessesQuiz : public LifeProcessesLab {
  protected:
    QuizUI* quiz = nullptr;
    void SetUp() override {
        LifeProcessesLab::SetUp();
        CloseGamePlan();
        Tab("Nutrition", "HeterotrophicNutrition");
        // The amoeba's clip ends by showing its quiz and starting it afresh.
        auto* het = HetetrophicController::instance.get();
        ASSERT_TRUE(het && het->quizPanel);
        het->quizPanel->SetActive(true);
        quiz = het->quizPanel->GetComponent<QuizUI>();
        quiz->Retry();
        world.Step();
    }
    kit::QuizOptionMarks* Row(int i) { return quiz->OptionsGrid[i].get(); }
};

TEST_F(LifeProcessesQuiz, MarksTheCorrectOptionAndTheChoiceOfEveryQuestion) {
    ASSERT_NE(quiz, nullptr);
    const std::string q = "Bench/Heterotrophic/HeterotrophicScreen/AmoebaQuiz/";
    Click(q + "AmoebaQuizQuestions/AmoebaQuizQuestion1/AmoebaQuizQ1OptionA");
    Click(q + "AmoebaQuizQuestions/AmoebaQuizQuestion1/AmoebaQuizQ1OptionB");  // replaces A
    Click(q + "AmoebaQuizNext");
    Click(q + "AmoebaQuizQuestions/AmoebaQuizQuestion2/AmoebaQuizQ2OptionC");
    Click(q + "AmoebaQuizNext");
    // Question 3 is left unanswered.
    Click(q + "AmoebaQuizSubmit");
    EXPECT_TRUE(Row(0)->correctIcons[1]->activeSelf());    // B, right
    EXPECT_TRUE(Row(1)->incorrectIcons[2]->activeSelf());  // C, wrong
    EXPECT_EQ(Row(1)->panels[1]->color, Row(1)->correctColor);
    // Unanswered: the correct option is coloured, no option is marked as chosen.
    EXPECT_EQ(Row(2)->panels[0]->color, Row(2)->correctColor);
    for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(Row(2)->correctIcons[k]->activeSelf()) << k;
        EXPECT_FALSE(Row(2)->incorrectIcons[k]->activeSelf()) << k;
    }
}

// A record never reset holds 0: it is not taken for option A (question 3's correct answer).
TEST_F(LifeProcessesQuiz, AnAnswerOfZeroIsNotTakenForOptionA) {
    ASSERT_NE(quiz, nullptr);
    quiz->QuizManager->questions[2].answerInput = 0;
    quiz->SubmitButtonClicked();
    EXPECT_FALSE(Row(2)->correctIcons[0]->activeSelf());
    EXPECT_FALSE(Row(2)->incorrectIcons[0]->activeSelf());
}

TEST_F(LifeProcessesQuiz, PreviousOnTheFirstQuestionKeepsItAndStaysLocked) {
    ASSERT_NE(quiz, nullptr);
    quiz->PrevClicked();
    EXPECT_EQ(quiz->QuizManager->currentQuestion, 0);
    EXPECT_FALSE(quiz->prevButton->interactable);
    quiz->NextClicked();
    quiz->NextClicked();
    EXPECT_FALSE(quiz->nextButton->gameObject()->activeSelf());
    EXPECT_TRUE(quiz->submitButton->gameObject()->activeSelf());
    quiz->PrevClicked();
    EXPECT_TRUE(quiz->nextButton->gameObject()->activeSelf());
    EXPECT_FALSE(quiz->submitButton->gameObject()->activeSelf());
}

}  // namespace
