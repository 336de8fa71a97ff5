// The extraction bench's own rules, on its scene: the heat slider's reaction speed and flame, the
// message panel (waits for the inference panel, any press dismisses it, the notch brings it back,
// only the latest message slides in), the bench clock under the reactions' time lapse, a step list
// naming a part its set-up lacks, a metal chosen mid-reaction, the tour's order of metals, and the
// tour's bubbles on the manganese benches, whole beside their parts and clear of the camera's controls,
// those of the heating benches and the electrodes' benches clear of their parts, the vessel and the
// board, and the tour's board read below the message panel's notch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextMesh.h"
#include "experiments/chemistry/extraction_of_metals/ElectrodeView.h"
#include "experiments/chemistry/extraction_of_metals/ExperimentObject.h"
#include "experiments/chemistry/extraction_of_metals/MetalRuns.h"
#include "experiments/chemistry/extraction_of_metals/StartInstructions.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/tour/GuidedTour.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/chemistry/BenchSteps.h"

namespace {

using namespace ExtractionOfMetals;
using engine::GameObject;
using engine::testkit::Obj;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) +
                           "/experiments/chemistry/extraction_of_metals/scenes/ExtractionOfMetals.json";

TEST(ExtractionHeatSlider, SetsTheReactionSpeedAndTheFlameWidth) {
    struct Case {
        float value, speed, widthFactor;
    };
    for (Case c : {Case{1, 0.5f, 0.5f}, Case{2, 1, 1}, Case{3, 1.5f, 1.5f}, Case{4, 2, 2}}) {
        SCOPED_TRACE(c.value);
        EXPECT_FLOAT_EQ(ExperimentObject::ReactionSpeed(c.value), c.speed);
        engine::Vector3 s = ExperimentObject::FlameScale({0.2f, 0.4f, 0.3f}, c.value);
        EXPECT_FLOAT_EQ(s.x, 0.2f * c.widthFactor);
        EXPECT_FLOAT_EQ(s.y, 0.4f) << "the flame grows wider, not taller";
        EXPECT_FLOAT_EQ(s.z, 0.3f * c.widthFactor);
    }
}

class ExtractionBench : public ::testing::Test {
  protected:
    engine::testkit::TestWorld world;
    ExperimentObject* bench = nullptr;
    MetalRuns* runs = nullptr;
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    void Open(const char* experiment) {
        EventManager::TriggerEvent("triggerExperiment", std::string(experiment));
        world.Step();
        bench = Obj(std::string("Controller/") + experiment)->GetComponent<ExperimentObject>();
        runs = Obj(std::string("Controller/") + experiment)->GetComponent<MetalRuns>();
        ASSERT_TRUE(bench && runs);
    }
    void Use(const std::string& part) { chemistrytests::UseWhenAwaited(world, part); }
    // A press anywhere, as a student's click (pressed this frame, released the next).
    void PressAnywhere() {
        engine::HeadlessInput::PressMouse(0);
        world.Step();
        engine::HeadlessInput::ReleaseMouse(0);
        world.Step();
    }
    static engine::Animator* AnimatorAt(const std::string& path) {
        GameObject* go = Obj(path);
        return go ? go->GetComponent<engine::Animator>() : nullptr;
    }
    std::string Copy() const { return bench->gameObject()->name + "/" + bench->Apparatus()->name; }
    // The tour's bubble whose pointer is on `part` (just above its middle), the latest made; or null.
    static GameObject* BubblePointingAt(GameObject* part) {
        const engine::Vector3 at =
            kit::ScreenPoint(part->transform()->position() + engine::Vector3{0, 0.03f, 0});
        GameObject* found = nullptr;
        for (engine::Transform* t : Obj("Canvas/ExperimentInstructions")->transform()->children()) {
            GameObject* pointer = kit::ChildIfAny(t->gameObject(), 0);
            if (pointer && std::abs(pointer->transform()->position().x - at.x) < 1 &&
                std::abs(pointer->transform()->position().y - at.y) < 1)
                found = t->gameObject();
        }
        return found;
    }
};

TEST_F(ExtractionBench, TheHeatSliderDrivesTheRoastingAndTheFlame) {
    Open("Low Reactivity");
    engine::testkit::PressInteractable("Canvas/LowRuns/Hg");
    world.RunFor(1);
    EXPECT_FALSE(engine::testkit::Shown("Canvas/HeatPanel")) << "no heat control before the burner burns";
    Use("Jaar_Body");
    Use("Ceramic_Dish");
    Use("Burner");
    EXPECT_TRUE(engine::testkit::Shown("Canvas/HeatPanel"));
    const std::string dish = Copy() + "/MercuryBench/Ceramic_Dish/Contents";
    GameObject* flame = Obj(Copy() + "/MercuryBench/Burner/Flame");
    ASSERT_NE(flame, nullptr);
    const engine::Vector3 lit = flame->transform()->localScale;
    ASSERT_NE(AnimatorAt(dish), nullptr);
    EXPECT_FLOAT_EQ(AnimatorAt(dish)->speed, 1) << "the slider starts at 2";
    engine::testkit::SetSlider("Canvas/HeatPanel/HeatSlider", 4);
    EXPECT_FLOAT_EQ(AnimatorAt(dish)->speed, 2);
    EXPECT_FLOAT_EQ(flame->transform()->localScale.x, lit.x * 2);
    engine::testkit::SetSlider("Canvas/HeatPanel/HeatSlider", 1);
    EXPECT_FLOAT_EQ(AnimatorAt(dish)->speed, 0.5f) << "the lowest heat still roasts";
    // Lighting the burner again does not add a second listener: one change, one speed.
    Use("Stirrer");
    Use("Burner");
    ASSERT_TRUE(world.RunUntil([&] { return bench->currentObjectIndex() == 5; }, 30));
    world.RunFor(0.5f);
    EXPECT_FALSE(engine::testkit::Shown("Canvas/HeatPanel")) << "the burner out, its heat control goes";
}

TEST_F(ExtractionBench, TheMessageWaitsForTheInferencePanelAndAnyPressDismissesIt) {
    Open("Low Reactivity");
    StartInstructions* m = StartInstructions::instance.get();
    auto* inference = InferencePanelSetText::instance.get();
    ASSERT_TRUE(m && inference);
    world.RunFor(1);
    ASSERT_TRUE(m->IsShown());
    PressAnywhere();
    world.RunFor(0.5f);
    EXPECT_FALSE(m->IsShown());
    EXPECT_FALSE(m->UP);

    struct Case {
        const char* what;
        bool inferenceUp;       // the inference panel is up when the message comes
        float seconds;          // then the student waits this long
        bool shown;             // and sees the message
    };
    for (Case c : {Case{"with the inference down, after the delay", false, 1, true},
                   Case{"before the delay has passed", false, 0.2f, false},
                   Case{"while the inference is up", true, 2, false}}) {
        SCOPED_TRACE(c.what);
        world.RunFor(1);  // the message before has come in
        if (m->IsShown()) PressAnywhere();
        world.RunFor(0.5f);
        if (c.inferenceUp) {
            inference->ShowInference("Heading", "Text", 0);
            world.RunFor(0.5f);
        }
        m->StartInstruction(std::string("Message ") + c.what, 0.5f);
        world.RunFor(c.seconds);
        EXPECT_EQ(m->IsShown(), c.shown);
        EXPECT_EQ(m->Message(), std::string("Message ") + c.what) << "the text changes at once";
        if (c.inferenceUp) {
            PressAnywhere();  // the inference goes down: now the message slides in
            world.RunFor(1);
            EXPECT_TRUE(m->IsShown());
        }
    }
}

TEST_F(ExtractionBench, TheNotchBringsTheLastMessageBackOnlyAfterOneWasGiven) {
    Open("Low Reactivity");
    StartInstructions* m = StartInstructions::instance.get();
    ASSERT_NE(m->NotchButton.get(), nullptr);
    world.RunFor(1);
    PressAnywhere();
    // Unusable for a moment after the dismissal, then it brings the message back.
    EXPECT_FALSE(m->NotchButton->interactable);
    world.RunFor(0.5f);
    EXPECT_TRUE(m->NotchButton->interactable);
    m->NotchButton->onClick.Invoke();
    world.RunFor(0.5f);
    EXPECT_TRUE(m->IsShown());
    EXPECT_NE(m->Message().find("refining of gold"), std::string::npos);
    // Before any message a press of the notch does nothing.
    m->FirstClick = false;
    PressAnywhere();
    world.RunFor(0.5f);
    m->NotchButton->onClick.Invoke();
    world.RunFor(0.5f);
    EXPECT_FALSE(m->IsShown());
}

// The two notches under the board and over the tray say what they bring back (they once read
// "Message" and a bare "^"); the inference's notch brings the run's inference back.
TEST_F(ExtractionBench, TheNotchesSayWhatTheyBringBackAndTheInferencesNotchRaisesIt) {
    using engine::testkit::TextOf;
    EXPECT_EQ(TextOf("Canvas/MessagePanel/MessageNotch/MessageNotchText"), "Show message");
    EXPECT_EQ(TextOf("Canvas/InferencePanel/Notch/NotchText"), "Show inference");
    Open("Low Reactivity");
    auto* inference = InferencePanelSetText::instance.get();
    ASSERT_TRUE(inference && inference->NotchButton);
    world.RunFor(2);
    PressAnywhere();
    for (const char* p : {"Beaker", "Stand", "Plug", "Plug"}) Use(p);
    ASSERT_TRUE(world.RunUntil([&] { return inference->IsUp(); }, 30)) << "the gold run's inference";
    // A press anywhere puts it down; the notch brings it back.
    PressAnywhere();
    world.RunFor(1);
    EXPECT_FALSE(inference->IsUp());
    engine::testkit::Click(world, "Canvas/InferencePanel/Notch");
    world.RunFor(1);
    EXPECT_TRUE(inference->IsUp());
}

TEST_F(ExtractionBench, AnOlderMessagesWaitDoesNotBringTheDismissedPanelBack) {
    Open("Low Reactivity");
    StartInstructions* m = StartInstructions::instance.get();
    world.RunFor(1);
    PressAnywhere();
    world.RunFor(0.5f);
    m->StartInstruction("First", 2);
    world.RunFor(0.2f);
    m->StartInstruction("Second", 0.2f);
    world.RunFor(0.5f);
    ASSERT_TRUE(m->IsShown());
    PressAnywhere();
    world.RunFor(2.5f);  // the first message's wait is over by now
    EXPECT_FALSE(m->IsShown()) << "the dismissed panel came back";
    EXPECT_EQ(m->Message(), "Second");
}

TEST_F(ExtractionBench, TheClockRunsFastOnlyWhileAReactionPlays) {
    Open("Low Reactivity");
    auto* clock = Obj(Copy() + "/BenchClock")->GetComponent<ClockController>();
    ASSERT_NE(clock, nullptr);
    EXPECT_FALSE(clock->IsCounting()) << "the clock waits for the first step";
    Use("Beaker");
    world.RunFor(1);
    EXPECT_TRUE(clock->IsCounting());
    struct Case {
        const char* lapse;  // "" none
        float perSecond;
    };
    for (Case c : {Case{"Start", 20}, Case{"Stop", 1}, Case{"Sideways", 1}, Case{"", 1}}) {
        SCOPED_TRACE(c.lapse);
        if (*c.lapse) EventManager::TriggerEvent("TimeLapse", std::string(c.lapse));
        const float before = clock->timer;
        world.RunFor(1);
        EXPECT_NEAR(clock->timer - before, c.perSecond, 0.1f * c.perSecond);
    }
    // A second start counts again from 00:00 rather than twice as fast.
    EventManager::TriggerEvent("StartClock", std::string("start"));
    world.RunFor(1);
    EXPECT_NEAR(clock->timer, 1, 0.1f);
    // The refining reaction runs the clock fast, and the end of the reaction brings it back.
    Use("Stand");
    Use("Plug");
    world.RunFor(2);
    float before = clock->timer;
    world.RunFor(1);
    EXPECT_GT(clock->timer - before, 10);
    ASSERT_TRUE(world.RunUntil([&] { return bench->currentObjectIndex() == 3; }, 30));
    before = clock->timer;
    world.RunFor(1);
    EXPECT_LT(clock->timer - before, 2);
}

TEST_F(ExtractionBench, AStepNamingAPartTheSetUpLacksIsReportedAndNotLoaded) {
    Open("Low Reactivity");
    runs->runs[0].steps[1] = "NoSuchStand";
    world.log().Clear();
    EventManager::TriggerEvent("resetExperiment", std::string("Low Reactivity"));
    world.RunFor(1);
    EXPECT_TRUE(world.log().Contains("NoSuchStand")) << "the missing part is named";
    EXPECT_EQ(bench->StepCount(), 0) << "nothing of the broken list is awaited";
    // The other metals still load.
    engine::testkit::PressInteractable("Canvas/LowRuns/Hg");
    world.RunFor(1);
    EXPECT_EQ(runs->Running()->name, "HG");
    EXPECT_EQ(bench->StepCount(), 8);
}

TEST_F(ExtractionBench, AnotherMetalChosenMidReactionStartsAFreshBench) {
    Open("Low Reactivity");
    engine::testkit::PressInteractable("Canvas/LowRuns/Hg");
    world.RunFor(1);
    Use("Jaar_Body");
    Use("Ceramic_Dish");
    Use("Burner");
    world.RunFor(2);
    auto* clock = Obj(Copy() + "/BenchClock")->GetComponent<ClockController>();
    ASSERT_TRUE(clock->Fast);
    engine::testkit::PressInteractable("Canvas/LowRuns/Au");
    world.RunFor(1);
    EXPECT_EQ(runs->Running()->name, "AU");
    EXPECT_EQ(bench->currentObjectIndex(), 0);
    EXPECT_FALSE(engine::testkit::Shown("Canvas/HeatPanel")) << "the heat control is put away";
    EXPECT_TRUE(engine::testkit::Shown(Copy() + "/GoldCell"));
    EXPECT_FALSE(engine::testkit::Shown(Copy() + "/MercuryBench"));
    // The new bench runs to its end.
    for (const char* p : {"Beaker", "Stand", "Plug", "Plug"}) Use(p);
    ASSERT_TRUE(world.RunUntil([&] { return bench->currentObjectIndex() == 4; }, 30));
}

// Once the sodium is won, the electrode view names the electrodes in letters a student reads on a
// laptop, each name clear of the stand's pole in front of it (they were 9 px high, the anode's
// behind the pole).
TEST_F(ExtractionBench, TheElectrodeViewNamesTheElectrodesReadablyClearOfTheStand) {
    Open("High Reactivity");
    world.Step();
    for (const char* p : {"Jaar_Body", "Furnace_Switch", "Stand", "BatterySwitch", "BatterySwitch"}) Use(p);
    world.RunFor(12);
    engine::testkit::PressInteractable("Canvas/HighRuns/ShowAnodeCathode");
    world.Step();
    ASSERT_TRUE(engine::testkit::Shown(Copy() + "/SodiumCell/ElectrodeLabels"));
    on_screen::LaptopScreen laptop;
    const engine::Rect pole = on_screen::Drawn(Obj(Copy() + "/SodiumCell/StandRod/StandPole"));
    for (const char* name : {"AnodeLabel", "CathodeLabel"}) {
        const auto* word =
            Obj(Copy() + "/SodiumCell/ElectrodeLabels/" + name)->GetComponent<engine::TextMesh>();
        ASSERT_NE(word, nullptr) << name;
        const on_screen::Word seen = on_screen::WordOnScreen(*word);
        EXPECT_GE(seen.high, 12) << name;
        EXPECT_FALSE(seen.box.Overlaps(pole)) << name << " behind the stand's pole";
    }
}

TEST_F(ExtractionBench, TheElectrodeViewShowsTheInsideOnlyBeforeAndAfterTheSteps) {
    struct Case {
        int step, steps;
        bool usable;
    };
    for (Case c : {Case{0, 5, true}, Case{1, 5, false}, Case{4, 5, false}, Case{5, 5, true}, Case{0, 0, true}})
        EXPECT_EQ(ElectrodeView::Usable(c.step, c.steps), c.usable) << c.step << " of " << c.steps;
    Open("High Reactivity");
    auto* view = Obj("Controller/High Reactivity")->GetComponent<ElectrodeView>();
    ASSERT_NE(view, nullptr);
    world.Step();
    GameObject* body = engine::testkit::AnyNamed("FurnaceBody");
    auto walls = [&] { return Obj(Copy() + "/SodiumCell/Furnace/FurnaceBody")->GetComponent<engine::MeshRenderer>()->enabled(); };
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(walls());
    engine::testkit::PressInteractable("Canvas/HighRuns/ShowAnodeCathode");
    EXPECT_FALSE(walls());
    EXPECT_TRUE(engine::testkit::Shown(Copy() + "/SodiumCell/ElectrodeLabels"));
    EXPECT_EQ(engine::testkit::TextOf("Canvas/HighRuns/ShowAnodeCathode"), ElectrodeView::kShowOutside);
    engine::testkit::PressInteractable("Canvas/HighRuns/ShowAnodeCathode");
    EXPECT_TRUE(walls());
    EXPECT_FALSE(engine::testkit::Shown(Copy() + "/SodiumCell/ElectrodeLabels"));
    // Once the cell is worked the switch waits for the end.
    engine::testkit::PressInteractable("Canvas/HighRuns/ShowAnodeCathode");
    Use("Jaar_Body");
    world.RunFor(1.5f);
    EXPECT_FALSE(Obj("Canvas/HighRuns/ShowAnodeCathode")->GetComponent<engine::Button>()->interactable);
    // A reset brings the overall view back on the fresh copy.
    EventManager::TriggerEvent("resetExperiment", std::string("High Reactivity"));
    world.RunFor(0.5f);
    EXPECT_FALSE(view->inside());
    EXPECT_TRUE(walls());
}

// The furnace's switch and lamp are held by something drawn that stands on the bench, in both views:
// in the electrode view, whose furnace walls are undrawn, they hung in the air before the furnace.
// The switch is still to be pressed there when the student opened the view before the first step.
TEST_F(ExtractionBench, TheFurnacesSwitchAndLampRestOnSomethingStandingOnTheBenchInBothViews) {
    Open("High Reactivity");
    world.Step();
    GameObject* cell = Obj(Copy() + "/SodiumCell");
    ASSERT_NE(cell, nullptr);
    const float bench = on_screen::WorldBox(Copy() + "/SodiumCell/Furnace/FurnaceBody").min().y;
    // What it touches and stands on the bench (a tube's box passing by does not hold it).
    auto held = [&](const char* name) {
        GameObject* part = Obj(Copy() + "/SodiumCell/" + name);
        if (!part) return false;
        engine::Bounds own = part->GetComponent<engine::Renderer>()->bounds();
        own.Expand(0.004f);
        for (const engine::Renderer* r : cell->GetComponentsInChildren<engine::Renderer>()) {
            const GameObject* go = r->gameObject();
            if (go == part || go->transform()->IsChildOf(part->transform()) || !r->enabled()) continue;
            if (r->bounds().Intersects(own) && r->bounds().min().y < bench + 0.005f) return true;
        }
        return false;
    };
    for (const bool inside : {false, true}) {
        SCOPED_TRACE(inside ? "the electrode view" : "the overall set-up");
        if (inside) engine::testkit::PressInteractable("Canvas/HighRuns/ShowAnodeCathode");
        world.Step();
        for (const char* name : {"Furnace_Switch", "Led_1"})
            EXPECT_TRUE(held(name)) << name << " hangs in the air";
    }
    // And the switch is still there to press.
    Use("Jaar_Body");
    world.RunFor(1.5f);
    EXPECT_TRUE(engine::testkit::Shown(Copy() + "/SodiumCell/Furnace_Switch"));
}

TEST(ExtractionTourOrder, EachBenchChainsItsMetalsAndTheBenchesFollowTheTabs) {
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneFile(kScene);
    ASSERT_TRUE(r.ok) << r.error;
    world.Step();
    EXPECT_EQ(kTourSequence, (std::vector<std::string>{"Low Reactivity", "Moderate Reactivity", "High Reactivity"}));
    struct Case {
        const char* experiment;
        std::vector<std::string> chain;
    };
    for (const Case& c : {Case{"Low Reactivity", {"AU", "HG", "CU", "CUElectro"}},
                          Case{"Moderate Reactivity", {"PB", "PBElectro", "PBCarbonate", "MN", "MNElectro"}},
                          Case{"High Reactivity", {"NA"}}}) {
        SCOPED_TRACE(c.experiment);
        GameObject* activity = engine::testkit::Any(std::string("Controller/") + c.experiment);
        ASSERT_NE(activity, nullptr);
        auto* bench = activity->GetComponent<ExperimentObject>();
        auto* runs = activity->GetComponent<MetalRuns>();
        ASSERT_TRUE(bench && runs);
        std::vector<std::string> chain;
        for (const MetalRun* run = runs->Named(bench->tourExperiment); run && chain.size() < 10;
             run = runs->Named(run->tourNext))
            chain.push_back(run->name);
        EXPECT_EQ(chain, c.chain);
        // Each next metal has a button that starts it from the one before.
        for (size_t i = 1; i < chain.size(); ++i)
            EXPECT_NE(runs->ButtonFor(*runs->Named(chain[i]), runs->Named(chain[i - 1])), nullptr) << chain[i];
    }
}

TEST_F(ExtractionBench, TheTourPointsOnlyAtTheNextMetalOnceTheInferenceIsDown) {
    auto* tour = kit::GuidedTour::Of(kModule);
    ASSERT_NE(tour, nullptr);
    tour->isInstructionClick = true;
    // The camera lesson's last hint goes when the tour opens a bench.
    kit::Show(tour->cubeClickI.get(), true);
    Open("Low Reactivity");
    EXPECT_FALSE(kit::Shown(tour->cubeClickI));
    EXPECT_EQ(runs->Running()->name, "AU");
    for (const char* b : {"Au", "Ag", "Hg", "Cu"})
        EXPECT_FALSE(Obj(std::string("Canvas/LowRuns/") + b)->GetComponent<engine::Button>()->interactable) << b;
    // The first step waits until the student has read the message.
    world.RunFor(2);
    EXPECT_EQ(bench->StepCount(), 4);
    EXPECT_FALSE(Obj(Copy() + "/GoldCell/Beaker")->GetComponent<engine::CapsuleCollider>()->enabled());
    PressAnywhere();
    // The step's bubble points at its part and lets the press through to it.
    ASSERT_TRUE(world.RunUntil(
        [] { return Obj("Canvas/ExperimentInstructions/WorldSpaceInstruction(Clone)") != nullptr; }, 5));
    GameObject* pointer = Obj("Canvas/ExperimentInstructions/WorldSpaceInstruction(Clone)/Pointer");
    ASSERT_NE(pointer, nullptr);
    const engine::Vector3 at = kit::ScreenPoint(Obj(Copy() + "/GoldCell/Beaker")->transform()->position() +
                                                engine::Vector3{0, 0.03f, 0});
    EXPECT_NEAR(pointer->transform()->position().x, at.x, 1);
    EXPECT_NEAR(pointer->transform()->position().y, at.y, 1);
    for (const char* p : {"Beaker", "Stand", "Plug", "Plug"}) Use(p);
    ASSERT_TRUE(world.RunUntil([] { return InferencePanelSetText::instance->IsUp(); }, 30));
    EXPECT_FALSE(engine::testkit::Shown("Canvas/LowRuns/Hg/HgPointer")) << "not before the inference is down";
    PressAnywhere();
    world.RunFor(2);
    EXPECT_TRUE(engine::testkit::Shown("Canvas/LowRuns/Hg/HgPointer"));
    for (const char* b : {"Au", "Ag", "Cu"})
        EXPECT_FALSE(Obj(std::string("Canvas/LowRuns/") + b)->GetComponent<engine::Button>()->interactable) << b;
    engine::testkit::PressInteractable("Canvas/LowRuns/Hg");
    world.RunFor(1);
    EXPECT_EQ(runs->Running()->name, "HG");
}

// The tour's camera lesson ends on the bench seen as outside the tour, and the tour locks the zoom:
// the board's equations, one line or two, read below the message panel's notch. Nearer (the field
// of view narrowed after the orbit lesson), their top line rose under it.
TEST_F(ExtractionBench, TheToursBoardReadsBelowTheMessageNotch) {
    using engine::testkit::Click;
    Click(world, "ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
    Click(world, "Canvas/TourButton");
    Click(world, "Canvas/ObjectivePanel/ObjectiveNext");
    Click(world, "Canvas/CamViewButtons/LeftViewButton");
    world.RunFor(2);
    Click(world, "Canvas/CamViewButtons/FrontViewButton");
    world.RunFor(2);
    Click(world, "Canvas/camZoomClickI/ZoomHintButton");
    Click(world, "Canvas/camOrbitClickI/OrbitHintButton");
    world.RunFor(2);
    Click(world, "Canvas/TabBar/Low Reactivity/TabHint/TabHintActions/TabHintStart");
    world.RunFor(2);
    bench = Obj("Controller/Low Reactivity")->GetComponent<ExperimentObject>();
    ASSERT_NE(bench, nullptr);
    GameObject* board = bench->softBoardText();
    ASSERT_NE(board, nullptr);
    auto* text = board->GetComponent<engine::TextMesh>();
    ASSERT_NE(text, nullptr);
    Click(world, "Canvas/MessagePanel/MessageBox");
    const engine::Rect notch =
        engine::RectTransformUtility::ScreenRect(Obj("Canvas/MessagePanel/MessageNotch")->transform());
    for (const char* part : {"Beaker", "Stand", "Plug"}) {
        SCOPED_TRACE(part);
        Use(part);
        world.RunFor(4);
        const std::string said = engine::testkit::TextOf(board);
        ASSERT_FALSE(said.empty());
        int lines = 1;
        for (size_t at = 0; (at = said.find('\n', at)) != std::string::npos; ++at) ++lines;
        for (size_t at = 0; (at = said.find("<br>", at)) != std::string::npos; ++at) ++lines;
        // The text stands on its middle; a line is a tenth of its size in characters high.
        const float line = text->characterSize * text->fontSize / 10.f * text->lineSpacing;
        const engine::Vector3 top = kit::ScreenPoint(board->transform()->TransformPoint({0, lines * line / 2, 0}));
        EXPECT_LT(top.y, notch.y) << lines << " lines: " << said;
    }
}

TEST_F(ExtractionBench, TheTourBubblesOfTheManganeseRunsReadWholeBesideTheirPartsClearOfTheCamerasControls) {
    auto* tour = kit::GuidedTour::Of(kModule);
    ASSERT_NE(tour, nullptr);
    tour->isInstructionClick = true;
    Open("Moderate Reactivity");
    runs->Choose("MN");
    world.RunFor(2);
    PressAnywhere();
    // The bubble of the awaited part, as the student sees it: its pointer on the part, its text and
    // its button inside the screen, beside the part and clear of it, over none of the camera's
    // controls nor the board. Over the board, the lowering of the electrodes' bubble hid part of
    // the equation; above its part there is no room under the board, so it stands beside it.
    auto check = [&](const std::string& setup, const std::string& part) {
        SCOPED_TRACE(part);
        GameObject* partObject = Obj(Copy() + "/" + setup + "/" + part);
        ASSERT_NE(partObject, nullptr);
        engine::Vector3 at;
        GameObject* bubble = nullptr;
        ASSERT_TRUE(world.RunUntil(
            [&] {
                at = kit::ScreenPoint(partObject->transform()->position() + engine::Vector3{0, 0.03f, 0});
                bubble = BubblePointingAt(partObject);
                return bubble != nullptr;
            },
            10));
        const engine::Rect text = engine::RectTransformUtility::ScreenRect(kit::ChildIfAny(bubble, 1)->transform());
        const engine::Rect button = engine::RectTransformUtility::ScreenRect(kit::ChildIfAny(bubble, 2)->transform());
        for (const engine::Rect& r : {text, button}) {
            EXPECT_GE(r.x, 0);
            EXPECT_LE(r.x + r.width, engine::Screen::width());
            EXPECT_LE(r.y + r.height, engine::Screen::height());
            EXPECT_FALSE(r.Overlaps(on_screen::Drawn(partObject))) << "over its part";
            EXPECT_FALSE(r.Overlaps(on_screen::Drawn(GameObject::Find("SoftBoard")))) << "over the board";
            for (const char* control : {"Canvas/CamViewButtons", "Canvas/ZoomIn", "Canvas/ZoomOut",
                                        "Canvas/CamSliderContainer"}) {
                const engine::Rect c = engine::RectTransformUtility::ScreenRect(Obj(control)->transform());
                EXPECT_FALSE(r.Overlaps(c)) << "over " << control;
            }
        }
        EXPECT_LT(std::max({0.f, text.x - at.x, at.x - (text.x + text.width)}), text.width) << "beside its part";
    };
    for (const char* p : {"Jaar_Body", "Al_Jar", "Spatula", "Fuse", "Splint"}) {
        check("ManganeseTray", p);
        Use(p);
    }
    ASSERT_TRUE(world.RunUntil([] { return InferencePanelSetText::instance->IsUp(); }, 60));
    PressAnywhere();
    world.RunFor(2);
    engine::testkit::PressInteractable("Canvas/ModerateRuns/Electro");
    world.RunFor(2);
    PressAnywhere();
    for (const char* p : {"Beaker", "Stand", "Plug", "Plug"}) {
        check("ManganeseCell", p);
        Use(p);
    }
}

// On every heating bench of the tour, the gold cell and the sodium cell each step's bubble, its
// text and its button, leaves in sight the part it points at, the vessel the step is about, the part
// the last step moved (the dish just set on the tripod, the lid just set on it) and the board with
// its equation, inside the screen. The lid's, the glass rod's and the coke jar's bubbles, up and to
// the right of their parts at the bench's left, lay over the dish; the electrodes' stand's over the
// board.
TEST_F(ExtractionBench, TheTourBubblesLeaveTheirPartTheVesselTheLastMovedPartAndTheBoardInSight) {
    struct Case {
        const char* experiment;
        const char* code;
        bool sulphideOre;
        const char* setup;
        const char* vessel;
    };
    const Case cases[] = {{"Low Reactivity", "HG", true, "MercuryBench", "Ceramic_Dish"},
                          {"Low Reactivity", "CU", true, "CopperBench", "Ceramic_Dish"},
                          {"Moderate Reactivity", "PB", true, "LeadBench", "Ceramic_Dish"},
                          {"Moderate Reactivity", "PB", false, "LeadCarbonateBench", "Ceramic_Dish"},
                          {"Moderate Reactivity", "ZN", false, "ZincCarbonateBench", "Ceramic_Dish"},
                          {"Low Reactivity", "AU", true, "GoldCell", "Beaker"},
                          {"High Reactivity", "NA", true, "SodiumCell", "Ceramic_Pot"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setup);
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        auto* tour = kit::GuidedTour::Of(kModule);
        ASSERT_NE(tour, nullptr);
        tour->isInstructionClick = true;
        Open(c.experiment);
        if (HasFatalFailure()) return;
        runs->ChooseOre(c.sulphideOre);
        runs->Choose(c.code);
        world.RunFor(2);
        ASSERT_EQ(runs->Running()->setup, c.setup);
        const std::string set = Copy() + "/" + c.setup + "/";
        GameObject* vessel = Obj(set + c.vessel);
        ASSERT_NE(vessel, nullptr);
        ASSERT_NE(GameObject::Find("SoftBoard"), nullptr);
        const std::vector<std::string> steps = runs->Running()->steps;
        for (size_t i = 0; i < steps.size(); ++i) {
            SCOPED_TRACE(steps[i]);
            GameObject* part = Obj(set + steps[i]);
            ASSERT_NE(part, nullptr);
            // The message and the mid-way inference are put away as a student does.
            GameObject* bubble = nullptr;
            ASSERT_TRUE(world.RunUntil(
                [&] {
                    if (InferencePanelSetText::instance->IsUp() || StartInstructions::instance->IsShown())
                        PressAnywhere();
                    if (bench->currentObjectIndex() != int(i) || !chemistrytests::Awaited(set + steps[i]))
                        return false;
                    bubble = BubblePointingAt(part);
                    return bubble != nullptr;
                },
                40));
            std::vector<std::pair<std::string, GameObject*>> inSight = {
                {"its part", part}, {"the vessel", vessel}, {"the board", GameObject::Find("SoftBoard")}};
            if (i > 0) inSight.push_back({"the part the last step moved", Obj(set + steps[i - 1])});
            for (int child : {1, 2}) {
                const engine::Rect card =
                    engine::RectTransformUtility::ScreenRect(kit::ChildIfAny(bubble, child)->transform());
                EXPECT_GE(card.x, 0);
                EXPECT_LE(card.x + card.width, engine::Screen::width());
                EXPECT_LE(card.y + card.height, engine::Screen::height());
                for (const auto& [what, go] : inSight)
                    EXPECT_FALSE(card.Overlaps(on_screen::Drawn(go)))
                        << (child == 1 ? "the text" : "the button") << " over " << what;
            }
            Use(set + steps[i]);
        }
    }
}

}  // namespace
