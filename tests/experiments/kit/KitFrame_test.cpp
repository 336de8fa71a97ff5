// The kit's frame against its reference scene (the scene library writes it from
// experiments/kit/reference/scenes/make_scene.py), bound by the kit's reference module, declared
// the way a module declares itself: thin classes, their own instances and settings, registration
// by scene name, and the step sequencer's walk through its hooks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMesh.h"
#include "experiments/kit/bus/ChannelBus.h"
#include "experiments/kit/bus/ModuleEventBus.h"
#include "experiments/kit/bus/ThisEvent.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/labframe/ActivityController.h"
#include "experiments/kit/labframe/ControlUIObject.h"
#include "experiments/kit/parts/InteractiveObjectTrigger.h"
#include "experiments/kit/parts/Markers.h"
#include "experiments/kit/reference/LabFrame.h"
#include "experiments/kit/sequencer/BenchSequencer.h"
#include "experiments/kit/sequencer/StepSequencer.h"
#include "experiments/kit/stopwatch/ClockController.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace {

using namespace KitReference;
using engine::testkit::Obj;

// Each test gets a fresh fixture, so the reference scene is loaded anew and nothing a test changes
// in its settings or objects is meant to carry over. The tests reach the module's classes through
// their static instances, which the loaded scene fills. Tests of the step sequence call Choose
// first, then Click on the parts in turn.
class KitFrame : public ::testing::Test {
  protected:
    void SetUp() override {
        auto r = world.LoadSceneFile(std::string(QUILLET_CONTENT_DIR) +
                                     "/experiments/kit/reference/scenes/KitReference.json");
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a scene that
        // did not load.
        ASSERT_TRUE(r.ok) << r.error;
        // One frame runs before any test body, so tests start from a running scene and not from
        // one merely loaded.
        world.Step();
    }
    ExperimentObject* Experiment() { return Obj("Controller/Heating")->GetComponent<ExperimentObject>(); }
    // Opens the experiment straight through the controller, without pressing its button, and runs
    // a frame so that callers see it already opened.
    void Choose() {
        Controller::instance->ShowExperimentNamed("Heating");
        world.Step();
    }
    // Works the part's trigger directly instead of sending a pointer click; the one name serves
    // both to find the object and as the name it is worked by. Inside the fixture it hides
    // engine::testkit::Click, which is why tests that press UI buttons write that one out in full.
    void Click(const std::string& part) {
        Obj(part)->GetComponent<kit::InteractiveObjectTrigger>()->InteractNamed(part);
        world.Step();
    }
    engine::testkit::TestWorld world;
};

// The heat quiz of a lab that draws no answer pictures: a right answer on the first two pages leaves
// each page's title banner as it was (it once took the empty picture the scene names but never made).
TEST_F(KitFrame, TheHeatQuizKeepsItsTitleBannersWithoutAnswerPictures) {
    engine::testkit::Click(world, "Canvas/QuizButton");
    world.RunFor(0.2f);
    // The page number builds the paths: page 1 gives Canvas/QuizController/Quiz1/ and its banner
    // Quiz1Image, page 2 gives Quiz2/ and Quiz2Image.
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        const std::string at = "Canvas/QuizController/Quiz" + std::to_string(page) + "/";
        auto* banner = Obj(at + "Quiz" + std::to_string(page) + "Image")->GetComponent<engine::Image>();
        ASSERT_TRUE(banner);
        // Taken before any answer is given, so the check compares the banner with itself and needs
        // no picture named here.
        const auto before = banner->activeSprite();
        // The mode buttons sit on the controller and serve both pages, while the fill areas belong
        // to the page. Each mode is picked first and its own area pressed next, so Radiation goes
        // to RadiationFillArea, and so on for all three.
        for (const char* mode : {"Radiation", "Convection", "Conduction"}) {
            engine::testkit::Click(world, std::string("Canvas/QuizController/") + mode);
            engine::testkit::Click(world, at + mode + "FillArea");
        }
        engine::testkit::Click(world, "Canvas/QuizController/QuizSubmit");
        world.RunFor(0.2f);
        // The answer has to be judged right before the banner is looked at: after a wrong one, an
        // unchanged banner would prove nothing about right answers.
        ASSERT_EQ(engine::testkit::TextOf("Canvas/QuizController/AnswerPanel/AnswerPanelText"), "That's Correct!");
        EXPECT_EQ(banner->activeSprite(), before) << "the banner took another picture";
        EXPECT_TRUE(banner->enabled() && banner->gameObject()->activeInHierarchy());
        // Moves the quiz on to the page whose parts the next pass presses; the second pass cannot
        // work without it.
        engine::testkit::Click(world, "Canvas/QuizController/QuizNext");
        world.RunFor(0.2f);
    }
}

TEST_F(KitFrame, EachThinClassHasItsNameItsOwnInstanceAndTheModuleProfile) {
    const auto& registry = engine::TypeRegistry::Get();
    struct Case {
        const char* sceneName;
        // Looked up from the live instance and not by name, so a class whose instance was never
        // set shows up as a null type, reported as "no instance".
        const engine::TypeInfo* type;
        std::type_index base;
    } cases[] = {
        {"KitReference.Controller", registry.TypeOf(Controller::instance.get()),
         typeid(kit::ActivityController)},
        {"KitReference.InstructionDataScript", registry.TypeOf(InstructionDataScript::instance.get()),
         typeid(kit::GuidedTour)},
        {"KitReference.Label", registry.TypeOf(Label::instance.get()), typeid(kit::Label)},
        {"KitReference.PointerLabel", registry.TypeOf(PointerLabel::instance.get()), typeid(kit::Label)},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.type) << c.sceneName << ": no instance";
        EXPECT_EQ(c.type->name, c.sceneName);
        // The base is a pointer that the next line dereferences, so a type registered without one
        // must stop the test here.
        ASSERT_TRUE(c.type->baseType) << c.sceneName;
        EXPECT_EQ(*c.type->baseType, c.base) << c.sceneName << ": registered on its kit class";
    }
    // Both label classes derive from kit::Label. Had the instance been kept on that shared base,
    // the two would name one object; two different object names show that each thin class holds
    // its own.
    EXPECT_EQ(Label::instance->gameObject()->name, "Label");
    EXPECT_EQ(PointerLabel::instance->gameObject()->name, "Pointer") << "same kit class, own instance";
    EXPECT_EQ(InstructionDataScript::instance->gameObject()->name, "Tour");
    EXPECT_EQ(Controller::instance->settings.bus, "KitReference");
    EXPECT_EQ(InstructionDataScript::instance->bus, "KitReference");
    // Empty settings show that the kit supplies no default object names; a lab that has a quiz or
    // a control panel must name them itself.
    EXPECT_TRUE(Controller::instance->settings.quizName.empty()) << "the kit names no module object";
    EXPECT_TRUE(Controller::instance->settings.controlPanelName.empty());
}

TEST_F(KitFrame, AThinStopwatchKeepsAClockOfItsOwn) {
    auto* clock = engine::GameObject::Create("Clock")->AddComponent<Clock>();
    EXPECT_TRUE(clock->profile.busChannel.empty()) << "the frame's bus channel is not the stopwatch's";
    // Nothing starts the clock in this test: it is only created and left to run, so counting must
    // begin by itself.
    world.RunFor(1.5f);
    EXPECT_TRUE(clock->IsCounting()) << "counts up from its first frame";
}

TEST_F(KitFrame, TheTourAnnouncesItsFirstExperimentWhenTheOrbitLessonEndsIfToldTo) {
    // One list spans both calls below, so the last comparison also proves that the first call
    // announced nothing and the second announced exactly once.
    std::vector<std::string> heard;
    EventManager::StartListening("instructionStart",
                                 [&](const std::any& a) { heard.push_back(kit::ArgText(a)); });
    InstructionDataScript* tour = InstructionDataScript::instance.get();
    ASSERT_TRUE(tour);
    tour->CameraOrbitClick();
    EXPECT_TRUE(heard.empty()) << "by default the label hint announces it";
    tour->firstExperimentAfterOrbit = "Heating";
    tour->CameraOrbitClick();
    EXPECT_EQ(heard, std::vector<std::string>{"Heating"});
}

// The camera lesson looks at the tour's first experiment: entering the tour puts a still picture of
// its apparatus where it stands (shapes only: nothing in it runs or answers a click, no step bubble
// over the lesson's hints), and the experiment offered after the lesson opens from its button in the
// picture's place.
TEST_F(KitFrame, TheCameraLessonLooksAtAStillOfTheFirstExperimentsBench) {
    engine::testkit::Click(world, "Canvas/TourButton");
    world.RunFor(0.2f);
    InstructionDataScript* tour = InstructionDataScript::instance.get();
    ASSERT_TRUE(tour->isInstructionClick);
    engine::GameObject* still = Controller::instance->StillBench();
    ASSERT_NE(still, nullptr) << "the lesson has a bench to look at";
    EXPECT_TRUE(still->activeInHierarchy());
    EXPECT_FALSE(engine::testkit::Any("Controller/Heating")->activeInHierarchy()) << "the experiment waits";
    EXPECT_FALSE(still->GetComponentsInChildren<engine::Renderer>(false).empty()) << "its apparatus shows";
    // It runs nothing: what stays of its components beyond shapes is the words written on it.
    for (engine::Behaviour* b : still->GetComponentsInChildren<engine::Behaviour>(true))
        EXPECT_NE(dynamic_cast<engine::TextMesh*>(b), nullptr)
            << b->gameObject()->name << " runs in the picture";
    EXPECT_TRUE(still->GetComponentsInChildren<engine::Collider>(true).empty()) << "nor takes a click";
    EXPECT_EQ(still->transform()->position(), engine::testkit::Any("Controller/Heating")->transform()->position());
    // No step bubble has been made for the picture. The same object is checked again at the end,
    // where opening the real experiment must give it children.
    EXPECT_EQ(engine::testkit::Any("Canvas/ExperimentInstructions")->transform()->childCount(), 0);
    // The lesson, then its last hint offers the tour's first experiment, which opens from its button.
    tour->CameraOrbitClick();
    world.Step();
    // Ending the orbit lesson does not offer the experiment by itself; this press on the label
    // hint comes between, and only then is the Heating button checked for being interactable.
    engine::testkit::Click(world, "Canvas/LabelHint/LabelHintButton");
    world.Step();
    EXPECT_NE(Controller::instance->StillBench(), nullptr) << "the picture stands while its button is offered";
    engine::Button* heating = UIManager::instance->ExperimentButton("Heating");
    ASSERT_TRUE(heating && heating->interactable);
    // The hint is the experiment button's second child, index 1, and the start button is looked up
    // inside it. Changing the order of those children breaks this lookup.
    engine::Button* start = kit::TabbedLabUI::HintStartButton(kit::Child(heating->gameObject(), 1));
    ASSERT_TRUE(start);
    start->onClick.Invoke();
    world.RunFor(0.2f);
    // The picture stands at the very position of the real apparatus, so it has to be gone once the
    // experiment opens or the two would overlap.
    EXPECT_EQ(Controller::instance->StillBench(), nullptr);
    EXPECT_TRUE(engine::testkit::Any("Controller/Heating")->activeInHierarchy());
    EXPECT_GT(engine::testkit::Any("Canvas/ExperimentInstructions")->transform()->childCount(), 0)
        << "now the tour's bubble leads its steps";
}

// A lab whose scene is itself the thing to look at keeps the bench the tour's reset leaves.
TEST_F(KitFrame, ALabCanKeepItsCameraLessonOffTheFirstBench) {
    // Set before the tour button is pressed, because the still is put up on entering the tour; a
    // later change would come after that choice.
    InstructionDataScript::instance->lessonOnFirstBench = false;
    engine::testkit::Click(world, "Canvas/TourButton");
    world.RunFor(0.2f);
    EXPECT_EQ(Controller::instance->StillBench(), nullptr);
}

TEST_F(KitFrame, ABenchResetsItsTitrationByTheLabsControlPanelName) {
    auto* bench = engine::GameObject::Create("Bench")->AddComponent<Bench>();
    std::vector<std::string> hidden;
    EventManager::StartListening("ShowHideControlUI", [&](const std::any& a) {
        // The pointer form of any_cast gives null for a payload of another type instead of
        // throwing, so such events are passed over. Only events with a false Status are kept,
        // which leaves out panels being shown.
        if (auto* c = std::any_cast<kit::ControlUIObject>(&a); c && !c->Status) hidden.push_back(c->UIName);
    });
    bench->settings.controlPanelName = "TitrationPanel";
    bench->ResetTitration();
    // Comparing the whole list checks both the name and the count: one hide, for the panel named
    // in the settings.
    EXPECT_EQ(hidden, std::vector<std::string>{"TitrationPanel"}) << "the panel is the lab's setting";
}

TEST_F(KitFrame, APartReadsItsListOfTriggersByTheirSceneNames) {
    Choose();
    ExperimentObject* e = Experiment();
    ASSERT_TRUE(e && e->refObjects.size() == 3);
    kit::InteractiveObjectTrigger* beaker = e->refObjects[1].get();
    ASSERT_TRUE(beaker && beaker->gameObject()->name == "Beaker");
    const std::vector<std::string> names{"fill", "stir", "heat", "cool", "pour", "rinse"};
    // Triggers are numbered from 1 and the expected names from 0, so Trigger(1) is names[0],
    // "fill", and Trigger(6) is names[5], "rinse".
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(beaker->Trigger(n), names[n - 1]) << n;
    EXPECT_EQ(beaker->Trigger(7), "");
    EXPECT_TRUE(beaker->HasTrigger("rinse"));
    // Trigger(7) lies past the end and gives an empty name, so the empty name must not count as a
    // trigger, or a missing one would pass for a match.
    EXPECT_FALSE(beaker->HasTrigger(""));
}

TEST_F(KitFrame, TheSequencerWalksItsStepsThroughItsHooks) {
    Choose();
    ExperimentObject* e = Experiment();
    ASSERT_TRUE(e && e->childObject());
    // Tells whether a part can be worked by its capsule; a part with no capsule collider counts as
    // off.
    auto capsuleOn = [](const std::string& part) {
        auto* c = engine::GameObject::Find(part)->GetComponent<engine::CapsuleCollider>();
        return c && c->enabled();
    };
    EXPECT_TRUE(capsuleOn("Burner"));
    // Long enough for the idle hook to run once, and short enough that it runs only once: the
    // expected list holds a single "idle 0 Burner".
    world.RunFor(5.2f);  // idle past the idle time
    Click("Burner");
    // The answer does not move the step at once, so the test waits for the index to change, with a
    // limit of 3 that keeps a stuck sequence from hanging it.
    ASSERT_TRUE(world.RunUntil([&] { return e->currentObjectIndex() == 1; }, 3));
    // The beaker's event is named by the stand too: the step moves on once.
    Click("Beaker");
    ASSERT_TRUE(world.RunUntil([&] { return e->currentObjectIndex() == 2; }, 3));
    // Gives a second, mistaken advance time to show itself before the index is checked again.
    world.RunFor(1);
    EXPECT_EQ(e->currentObjectIndex(), 2) << "two parts answering one event advance it once";
    // The full order of hooks, compared as a whole, so an extra, missing or swapped call fails.
    // Both Beaker and Stand report "fill", yet "done fill" stands once. After it comes "end" with
    // no "shown 2", so index 2 here means the run is over, not that a third step is up.
    const std::vector<std::string> expected{"apparatus",
                                            "shown 0 Burner",
                                            "idle 0 Burner",
                                            "answered 0 Burner",
                                            "event lightBurner Burner",
                                            "done lightBurner",
                                            "shown 1 Beaker",
                                            "answered 1 Beaker",
                                            "event fill Beaker",
                                            "event fill Stand",
                                            "done fill",
                                            "end"};
    EXPECT_EQ(e->calls, expected);
    engine::GameObject* hint = kit::Child(Obj("Canvas/ResetButton"), 1);
    ASSERT_TRUE(hint);
    EXPECT_FALSE(hint->activeSelf());
    // With the second already run above, about 11.5 s have passed since the end by the time the
    // hint is checked, beyond its 10 s delay.
    world.RunFor(10.5f);
    EXPECT_TRUE(hint->activeSelf()) << "the reset hint 10 s after the end";
    // The hint's own button sets the experiment up again, as the reset button does.
    engine::testkit::Click(world, "Canvas/ResetButton/ResetHint/ResetHintActions/ResetHintStart");
    world.Step();
    EXPECT_EQ(e->currentObjectIndex(), 0);
    EXPECT_TRUE(capsuleOn("Burner"));
}

TEST_F(KitFrame, ASelfRunExperimentHandsTheTourBackAtItsEndWhenToldTo) {
    // The experiment run by its own controller ends its run itself; told to, in the tour its end
    // hands the tour back to the frame a second later, and outside the tour it shows the reset hint.
    struct Case {
        bool tour;
        // The delay before the tour is handed back; the case with -1 shows that a negative value
        // turns the hand-back off even inside the tour.
        float seconds;
        bool handsBack;
    } cases[] = {{true, 1, true}, {false, 1, false}, {true, -1, false}};
    for (const Case& c : cases) {
        Choose();
        ExperimentObject* e = Experiment();
        ASSERT_TRUE(e);
        // Set on each pass after the experiment is opened and before its run ends.
        e->settings.selfRunExperiments = {"Heating"};
        e->settings.selfRunTourEndSeconds = c.seconds;
        InstructionDataScript::instance->isInstructionClick = c.tour;
        std::vector<std::string> heard;
        // The listener writes into a list that lives for one pass only, so it is removed by its id
        // at the end of the pass; left in place, it would write to a list that no longer exists.
        const int id = kit::ModuleEventBus::StartListening(
            e->settings.bus, "instructionEnd", [&](const std::any& a) { heard.push_back(kit::ArgText(a)); }, e);
        // Jumps to the last step so that a single Advance ends the run, with no need to work the
        // parts.
        e->SetCurrentObjectIndex(e->StepCount() - 1);
        e->Advance();
        // Checked at 0.5 s and again at 1.5 s, on either side of the 1 s delay: the first look
        // proves the wait, the second the hand-back.
        world.RunFor(0.5f);
        EXPECT_TRUE(heard.empty()) << c.tour << " " << c.seconds;
        world.RunFor(1);
        EXPECT_EQ(heard, c.handsBack ? std::vector<std::string>{"Heating"} : std::vector<std::string>{})
            << c.tour << " " << c.seconds;
        kit::ModuleEventBus::StopListening(e->settings.bus, "instructionEnd", id);
        InstructionDataScript::instance->isInstructionClick = false;
        // Closes the experiment so that the next case opens it afresh and not in its ended state.
        e->Disable();
    }
}

TEST_F(KitFrame, AResetDropsTheRunAndItsPendingAdvance) {
    Choose();
    ExperimentObject* e = Experiment();
    Click("Burner");
    // Click runs just one frame, so the advance it set going is still pending when the experiment
    // is closed here.
    e->Disable();
    e->Enable();
    // Leaves time for a leftover advance to fire; the index would then be 1 and not 0.
    world.RunFor(2);
    EXPECT_EQ(e->currentObjectIndex(), 0) << "the old run's advance never fires";
    EXPECT_NE(std::find(e->calls.begin(), e->calls.end(), "reset"), e->calls.end());
}

TEST_F(KitFrame, AnExperimentMissingItsApparatusOrAStepPartSaysSoOnceUnlessItHasNoneByDesign) {
    Choose();
    ASSERT_TRUE(Experiment());
    // The apparatus of the Heating experiment is borrowed as the template, so the cases that have
    // one get its three parts, with valid step indices 0 to 2. That is why {0, 9} overruns and {0,
    // 1, 2} does not.
    engine::GameObject* beakerTemplate = Experiment()->ExperimentPrefab.get();
    ASSERT_TRUE(beakerTemplate);
    struct Case {
        const char* name;
        bool withTemplate;
        std::vector<int> sequence;
        bool withoutByDesign;
        const char* said;  // the one warning, or empty for none
    } cases[] = {
        {"Bare", false, {}, false, "experiment 'Bare' has no apparatus template (ExperimentPrefab)"},
        {"Panel", false, {}, true, ""},
        {"Overrun", true, {0, 9}, false, "experiment 'Overrun': step index 9 names no part (it has 3)"},
        {"Sound", true, {0, 1, 2}, false, ""},
    };
    for (const Case& c : cases) {
        auto* e = engine::GameObject::Create(c.name)->AddComponent<ExperimentObject>();
        if (c.withTemplate) e->ExperimentPrefab = beakerTemplate;
        e->sequence = c.sequence;
        // The exemption goes by the experiment's name. Bare and Panel both lack a template and
        // steps; only Panel is listed, so only Bare may warn.
        if (c.withoutByDesign) e->settings.experimentsWithoutApparatus = {c.name};
        engine::Log::Capture log;
        // Opened and closed three times in one log capture: a warning given at each opening would
        // be counted three times where one is allowed.
        for (int i = 0; i < 3; ++i) {
            e->Enable();
            world.Step();
            e->Disable();
        }
        const std::string by = std::string(", asked by KitReference.ExperimentObject on '") + c.name + "'";
        long warnings = 0, said = 0;
        for (const std::string& line : log.Lines()) {
            // Only lines with "asked by" count as these warnings, so other log output during the
            // run does not upset the count.
            if (line.find("asked by") == std::string::npos) continue;
            ++warnings;
            // The empty text of a silent case is left out first, since joined to the suffix it
            // would match any warning about that object. Otherwise the text and the suffix must
            // stand directly together in one line.
            if (*c.said && line.find(std::string(c.said) + by) != std::string::npos) ++said;
        }
        EXPECT_EQ(warnings, *c.said ? 1 : 0) << c.name << ": one warning at most, however often it opens";
        if (*c.said) { EXPECT_EQ(said, 1) << c.name << ": names the experiment, the class and the object"; }
    }
}

}  // namespace
