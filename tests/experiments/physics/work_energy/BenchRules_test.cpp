// The lab's step sequencer on a small heating bench: the forceps and test-tube holder reactions,
// the timed steps of the burner knobs and the thermometer's return, the thermometer quiz in and out
// of the tour, the pick at the centre of the view, and what leaving the experiment puts back.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/labframe/ControlUIObject.h"
#include "experiments/kit/labframe/Model.h"
#include "experiments/kit/parts/InteractiveObjectTrigger.h"
#include "experiments/physics/work_energy/ExperimentObject.h"

namespace {

using engine::GameObject;
using namespace Work_Power_And_Energy;

// Parts in depth-first order: 0 Forceps, 1 AcidTube, 2 Holder, 3 Knob, 4 Thermometer.
const char* kBench = R"({'objects': [
    {'id': 1, 'name': 'EventManager', 'components': [{'type': 'Work_Power_And_Energy.EventManager'}]},
    {'id': 2, 'name': 'Tour', 'components': [{'type': 'Work_Power_And_Energy.InstructionDataScript'}]},
    {'id': 3, 'name': 'Templates', 'active': false, 'children': [
        {'id': 4, 'name': 'Apparatus', 'children': [
            {'id': 5, 'name': 'Forceps', 'components': [{'type': 'CapsuleCollider', 'enabled': false},
                {'type': 'Work_Power_And_Energy.InteractiveObjectTrigger', 'animationTrigger': 'Forcep'}]},
            {'id': 6, 'name': 'AcidTube', 'components': [{'type': 'CapsuleCollider', 'enabled': false},
                {'type': 'Work_Power_And_Energy.InteractiveObjectTrigger', 'animationTrigger': 'Ethanol_Acide_Test_Tube'},
                {'type': 'Animator', 'runtimeAnimatorController': {'name': 'Tube', 'layers': [{'name': 'Base Layer',
                    'states': [{'name': 'Idle', 'length': 1}, {'name': 'Ethnol_Acid_Test_Tube_Sodium', 'length': 1}]}]}}]},
            {'id': 7, 'name': 'Holder', 'components': [{'type': 'CapsuleCollider', 'enabled': false},
                {'type': 'Work_Power_And_Energy.InteractiveObjectTrigger', 'animationTrigger': 'Test_Tube_Holder'}]},
            {'id': 8, 'name': 'Knob', 'components': [{'type': 'CapsuleCollider', 'enabled': false},
                {'type': 'Work_Power_And_Energy.InteractiveObjectTrigger', 'toggle': 2,
                 'animationTrigger': 'KNOB_ON', 'animationTrigger2': 'KNOB_OFF'}]},
            {'id': 9, 'name': 'Thermometer', 'components': [{'type': 'CapsuleCollider', 'enabled': false},
                {'type': 'Work_Power_And_Energy.InteractiveObjectTrigger',
                 'animationTrigger': 'Laboratory_Thermometer_2_Return'}]}]}]},
    {'id': 20, 'name': 'B_Test_Tube'},
    {'id': 21, 'name': 'Ethanoic_Acide_Test_Tube'},
    {'id': 22, 'name': 'Vapor'},
    {'id': 23, 'name': 'Clock', 'components': [
        {'type': 'Work_Power_And_Energy.ClockController', 'isCountDown': true, 'countDownDuration': 600}]},
    {'id': 24, 'name': 'Mercury_Line_2', 'components': [{'type': 'MeshRenderer', 'material': {'floats': {'_tile': 0.5}}}]},
    {'id': 25, 'name': 'THERMOMETER'},
    {'id': 30, 'name': 'UICanvas', 'rect': {'sizeDelta': [1920, 1080]}, 'components': [{'type': 'Canvas'}], 'children': [
        {'id': 31, 'name': 'ThermometerQuizWindow', 'active': false, 'rect': {}},
        {'id': 32, 'name': 'BurnerSpeed', 'rect': {}, 'children': [
            {'id': 33, 'name': 'SpeedSlider', 'rect': {},
             'components': [{'type': 'Slider', 'minValue': 1, 'maxValue': 3, 'value': 3}]}]},
        {'id': 34, 'name': 'Thermometer_Popup', 'rect': {}},
        {'id': 35, 'name': 'TemperatureQuiz', 'active': false, 'rect': {}, 'children': [
            {'id': 36, 'name': 'Question', 'rect': {}}, {'id': 37, 'name': 'Answers', 'active': false, 'rect': {}}]},
        {'id': 38, 'name': 'ConvectionButton', 'rect': {}, 'components': [{'type': 'Image'}, {'type': 'Button'}]},
        {'id': 39, 'name': 'Board', 'active': false, 'rect': {}, 'components': [{'type': 'Text', 'text': ''}]}]},
    {'id': 40, 'name': 'EXPERIMENT', 'components': [{'type': 'Work_Power_And_Energy.ExperimentObject',
        'ExperimentPrefab': {'ref': 4}, 'sequence': SEQUENCE, 'isDynamicSwitch': DYNAMIC,
        'BurnerSpeedUI': {'ref': 32}, 'ShowHideConvectionButton': {'ref': 38, 'component': 'Button'},
        'softBoardText': {'ref': 39, 'component': 'Text'}, 'stepAnimationSeconds': 0.5}]}]})";

// Values that Load writes over the upper-case placeholders of kBench. The sequence is a JSON list
// of part indices in depth-first order, so "[4, 3, 3]" means the thermometer and then the knob
// twice. The dynamic list holds one flag for each step of that sequence. Both are pasted in as raw
// JSON, so they must stay valid JSON, while the others land inside quotes that the scene already
// has.
struct Bench {
    std::string sequence = "[0, 1, 2]";
    std::string dynamic = "[]";
    std::string thermometer = "Laboratory_Thermometer";
    // Names the scene object that carries the ExperimentObject, so Load also has to look it up
    // under this name.
    std::string experiment = "Heating";
    // The knob's two events, as the benches name them.
    std::string on = "NobTurnLab", off = "NobTurnLabOff";
};

// Replaces the first occurrence only, and matches case, which is why THERMOMETER leaves the part
// called Thermometer alone. A key absent from the text makes replace throw std::out_of_range
// instead of loading a half-filled scene.
void Put(std::string& s, const std::string& key, const std::string& value) {
    s.replace(s.find(key), key.size(), value);
}

GameObject* Obj(const std::string& path) { return GameObject::Find(path); }
// Relies on Find passing over inactive objects, so a null result reads as hidden. A misspelt path
// reads the same way, which is why the tests also check that an object is there before it goes. To
// reach a hidden object, they go through the transform of an active parent.
bool Shown(const std::string& path) { return Obj(path) != nullptr; }

// Each test loads its own variant of the bench through Load before it touches eo, which is null
// until then. The time scale is global to the engine, so it is set to 1 on both sides of a test
// and the waits in seconds keep their length.
struct BenchRules : ::testing::Test {
    engine::testkit::TestWorld world;
    ExperimentObject* eo = nullptr;
    void SetUp() override { engine::Time::timeScale = 1; }
    void TearDown() override { engine::Time::timeScale = 1; }
    // Fills in the placeholders, loads the scene and enables the experiment, which must then have
    // its own copy of the apparatus in childObject. The ASSERT macros leave only this function
    // when they fail, so the calling test still runs on.
    void Load(const Bench& b) {
        std::string s = kBench;
        Put(s, "SEQUENCE", b.sequence);
        Put(s, "DYNAMIC", b.dynamic);
        Put(s, "THERMOMETER", b.thermometer);
        Put(s, "EXPERIMENT", b.experiment);
        Put(s, "KNOB_ON", b.on);
        Put(s, "KNOB_OFF", b.off);
        auto r = world.LoadSceneText(s);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        eo = Obj(b.experiment)->GetComponent<ExperimentObject>();
        ASSERT_TRUE(eo);
        eo->Enable();
        world.Step();
        ASSERT_TRUE(eo->childObject());
    }
    // A camera 5 m before the bench, looking at it.
    static void MainCamera() {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<engine::Camera>();
        // The camera keeps its default rotation, so the centre of its view passes through the
        // origin, where a newly created object stands.
        cam->transform()->SetPosition({0, 0, -5});
    }
    // Sets the length of the mercury column, which the scene starts at 0.5. The knob tests use it
    // to choose the temperature that is found when the burner is turned off.
    void Mercury(float tile) { kit::FirstMaterial(Obj("Mercury_Line_2"))->SetFloat("_tile", tile); }
    // Switches the flag on the shared tour instance that the scene's Tour object provides. The
    // tests that turn it on turn it off again once they have what they need.
    void Tour(bool on) { InstructionDataScript::instance->isInstructionClick = on; }
    // Runs a single frame after the event, enough for the immediate reactions. Whatever the
    // sequencer does after a delay needs a RunFor on top.
    void Event(const std::string& name) {
        eo->TriggerEvent(name);
        world.Step();
    }
    // Looks inside the experiment's own copy of the apparatus, not in the inactive template. The
    // part must exist and have an Animator, and in kBench only AcidTube has one.
    std::string StateOf(const std::string& part) {
        return kit::StateName(kit::AnimatorOf(eo->childObject()->transform()->Find(part)->gameObject()));
    }
};

TEST_F(BenchRules, TheForcepsDipTheAcidTubeAndTheHolderPutsTheTubesAwayOneAfterTheOther) {
    Load({});
    Event("Forcep");
    EXPECT_EQ(StateOf("AcidTube"), "Ethnol_Acid_Test_Tube_Sodium") << "the tube reacts with the sodium";
    Event("Test_Tube_Holder");
    // The three waits bracket the two delays: about 1.4 s is before the first tube goes at 1.5 s,
    // 1.6 s lies between the two, and 2.1 s is after the second goes at 2 s.
    world.RunFor(1.4f);
    EXPECT_TRUE(Shown("B_Test_Tube") && Shown("Ethanoic_Acide_Test_Tube"));
    world.RunFor(0.2f);
    EXPECT_FALSE(Shown("B_Test_Tube")) << "1.5 s after the holder";
    EXPECT_TRUE(Shown("Ethanoic_Acide_Test_Tube"));
    world.RunFor(0.5f);
    EXPECT_FALSE(Shown("Ethanoic_Acide_Test_Tube")) << "2 s after the holder";
}

TEST_F(BenchRules, AnEventOfAnotherStepNeitherReactsNorAdvances) {
    Load({});
    eo->SetCurrentObjectIndex(1);
    Event("Nothing_Here");
    // Three seconds outlast both the half-second step animation and the holder's 2 s delay, so a
    // late reaction or advance would show up here too.
    world.RunFor(3);
    EXPECT_EQ(eo->currentObjectIndex(), 1);
    EXPECT_EQ(StateOf("AcidTube"), "Idle");
}

// The knob's two timed steps outside the tour, by the mercury at the moment it is turned off.
struct KnobCase {
    // One row of the table: the bench to load, the mercury's tile value when the knob is turned
    // off, and the two outcomes expected from it, the quiz window and the step reached.
    const char* name;
    Bench bench;
    float mercury;
    bool quiz;
    int stepAfterOff;  // 1: the knob's "on" step again; 3: past the last step
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KnobCase. A failing row is then printed by its name and not as raw bytes.
void PrintTo(const KnobCase& c, std::ostream* os) { *os << c.name; }

class KnobSteps : public BenchRules, public ::testing::WithParamInterface<KnobCase> {};

TEST_P(KnobSteps, TurningTheKnobOffChecksTheThermometerAndOpensTheQuiz) {
    const KnobCase& c = GetParam();
    Bench b = c.bench;
    // Steps 1 and 2 are both the knob, first on and then off, and both are flagged dynamic. The
    // test starts at step 1, so the thermometer's step 0 is skipped.
    b.sequence = "[4, 3, 3]";
    b.dynamic = "[false, true, true]";
    Load(b);
    eo->SetCurrentObjectIndex(1);
    Event(b.on);
    world.RunFor(0.9f);
    EXPECT_FALSE(eo->isFlameOn);
    EXPECT_EQ(eo->currentObjectIndex(), 1);
    world.RunFor(0.3f);
    EXPECT_TRUE(eo->isFlameOn) << "1 s after the knob turns, the flame burns";
    ASSERT_EQ(eo->currentObjectIndex(), 2);
    // Set between the two turns, because the reading that counts is the one at the turn off.
    // Setting it after that event would test the wrong value.
    Mercury(c.mercury);
    Event(b.off);
    world.RunFor(1.2f);
    // A reading that is too low sends the sequence from step 2 back to step 1, to heat again. One
    // at the mark moves it on to 3, one past the last index of the three-step sequence.
    EXPECT_EQ(eo->currentObjectIndex(), c.stepAfterOff);
    EXPECT_EQ(eo->isFlameOn, c.stepAfterOff == 3) << "the flame goes out only when the step comes again";
    EXPECT_EQ(Shown("UICanvas/ThermometerQuizWindow"), c.quiz);
    // Asked only after a step back, when sequence[1] is 3, the knob. At index 3 the sequence has
    // no entry left to await.
    if (c.stepAfterOff == 1) {
        EXPECT_TRUE(eo->AwaitedPart() && eo->AwaitedPart()->gameObject()->name == "Knob");
    }
}

// The clinical variant changes the thermometer's name, the experiment's name and both knob events
// together. Its sequence and flags stay at their defaults because KnobSteps overwrites them for
// every row.
Bench Clinical() {
    Bench b;
    b.thermometer = "No_Laboratory_Thermometer";
    b.experiment = "Clinical Thermometer";
    b.on = "NobTurnClinical";
    b.off = "NobTurnClinicalOff";
    return b;
}

// The quiz and the step are separate outcomes: ClinicalFever and ClinicalCold both go back to step
// 1, yet only the fever opens the quiz, while LabAtTheMark opens it and still moves on. The row
// names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Table, KnobSteps,
                         ::testing::Values(KnobCase{"LabBelowTheMark", Bench{}, 1.0f, true, 1},
                                           KnobCase{"LabAtTheMark", Bench{}, 1.4f, true, 3},
                                           // clinical scale: (tile - 0.5) x 12.5 + 33 degrees
                                           KnobCase{"ClinicalFever", Clinical(), 0.9f, true, 1},  // 38
                                           KnobCase{"ClinicalCold", Clinical(), 0.6f, false, 1},  // 34.25
                                           KnobCase{"ClinicalAtTheMark", Clinical(), 1.24f, false,
                                                    3}),  // 42.25
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BenchRules, TheThermometersReturnStartsTheClockHidesTheVapourAndHoldsTheStep) {
    // Only the first two fields of Bench are given, the sequence and the flags, and the rest keep
    // their defaults. The thermometer is the dynamic step 0, with the forceps after it.
    Load({"[4, 0]", "[true, false]"});
    auto* clock = Obj("Clock")->GetComponent<kit::ClockController>();
    Event("Laboratory_Thermometer_2_Return");
    world.RunFor(4.8f);
    EXPECT_FALSE(clock->IsCounting());
    EXPECT_TRUE(Shown("Vapor"));
    world.RunFor(0.4f);
    EXPECT_TRUE(clock->IsCounting()) << "5 s after the return";
    EXPECT_FALSE(Shown("Vapor"));
    // The hold is added to the first delay, so the step ends at 5 + 120 = 125 s. This wait reaches
    // about 124.2 s, still on step 0, and the next one about 125.7 s.
    world.RunFor(119);
    EXPECT_EQ(eo->currentObjectIndex(), 0) << "held 120 s more";
    world.RunFor(1.5f);
    EXPECT_EQ(eo->currentObjectIndex(), 1);
}

TEST_F(BenchRules, InTheTourTurningTheKnobOffOpensTheQuizAtOnceAndWaitsForTheAnimation) {
    Bench b;
    b.sequence = "[3, 0]";
    b.dynamic = "[true, false]";
    Load(b);
    Tour(true);
    // The quiz starts inactive, so it is reached through the canvas. It has to be active for the
    // Answers check to mean anything, since a child of a hidden parent counts as hidden too.
    Obj("UICanvas")->transform()->Find("TemperatureQuiz")->gameObject()->SetActive(true);
    Event("NobTurnLabOff");
    EXPECT_TRUE(Shown("UICanvas/ThermometerQuizWindow"));
    EXPECT_TRUE(Shown("UICanvas/TemperatureQuiz/Answers")) << "the quiz's answers show";
    // Chosen to fall between the two possible waits: longer than the 0.5 s of
    // stepAnimationSeconds, shorter than the 1 s that the knob takes outside the tour.
    world.RunFor(0.8f);
    EXPECT_EQ(eo->currentObjectIndex(), 1) << "no timed wait in the tour: the part's own half second";
    Tour(false);
}

TEST_F(BenchRules, APressRecordsWhatTheCentreOfTheViewHits) {
    Load({});
    MainCamera();
    GameObject* beaker = GameObject::Create("Beaker");
    beaker->AddComponent<engine::BoxCollider>();
    world.Step();
    // The model is a singleton that may still hold a name from earlier, so a known text goes in
    // first. It must survive 0.2 s without a press, which shows that looking alone records
    // nothing.
    kit::Model::Instance().getterSetter = "nothing yet";
    world.RunFor(0.2f);
    EXPECT_EQ(kit::Model::Instance().getterSetter, "nothing yet");
    // The click is near a corner of the screen, away from the beaker, so a recorded "Beaker" can
    // only come from the centre of the view and not from the pointer.
    engine::HeadlessInput::Click({5, 5});
    world.Step();
    world.Step();
    EXPECT_EQ(kit::Model::Instance().getterSetter, "Beaker");
}

TEST_F(BenchRules, TheTourBubbleStandsAtItsPartOnScreenTurnedAsItsPointer) {
    Load({});
    MainCamera();
    GameObject* prefab = GameObject::Create("Bubble");
    const engine::Quaternion turn = engine::Quaternion::Euler(0, 0, 30);
    for (const char* name : {"Pointer", "Panel", "Go"}) {
        GameObject* c = GameObject::Create(name);
        c->transform()->SetParent(prefab->transform());
        // All three children start far from the part, so each must be moved by the code under test
        // to pass. Only Pointer is given the 30 degree turn, and the other two must take it over
        // from there.
        c->transform()->SetPosition({900, 900, 0});
    }
    prefab->transform()->Find("Pointer")->SetRotation(turn);
    prefab->SetActive(false);
    GameObject* holder = GameObject::Create("ExperimentInstructions");
    eo->instructionPrefab = prefab;
    eo->experimentInstructionUIParent = holder;
    engine::Transform* forceps = eo->childObject()->transform()->Find("Forceps");
    // Moved off the centre of the view, so that a bubble merely placed at the middle of the screen
    // would not match.
    forceps->SetPosition({1, 0.5f, 0});
    world.Step();
    Tour(true);
    // Runs again with the tour on and the prefab and holder now assigned, which the scene text
    // leaves unset. The first step of the default sequence is the forceps, so the bubble belongs
    // to them.
    eo->InitSequence();
    Tour(false);
    ASSERT_EQ(holder->transform()->childCount(), 1);
    GameObject* bubble = holder->transform()->GetChild(0)->gameObject();
    const engine::Vector3 at = kit::ScreenPoint(forceps->position());
    for (int i = 0; i < 3; ++i) {
        engine::Transform* c = bubble->transform()->GetChild(i);
        EXPECT_NEAR(c->position().x, at.x, 0.01f) << c->gameObject()->name;
        EXPECT_NEAR(c->position().y, at.y, 0.01f) << c->gameObject()->name;
        EXPECT_NEAR(engine::Quaternion::Angle(c->rotation(), turn), 0, 0.1f) << c->gameObject()->name;
    }
    // Guards the checks above: if the part happened to project to x = 900, children that were
    // never moved would pass them.
    EXPECT_NE(at.x, 900);
}

TEST_F(BenchRules, LeavingTheExperimentPutsTheBenchBack) {
    Load({});
    std::vector<std::string> hidden;
    EventManager::StartListening("ShowHideControlUI", [&](const std::any& a) {
        // The pointer form of any_cast gives null for a payload of another type, so such messages
        // are skipped. Only requests to hide are collected, not those to show.
        if (auto* c = std::any_cast<kit::ControlUIObject>(&a); c && !c->Status) hidden.push_back(c->UIName);
    });
    // Opened beforehand because it starts inactive, and its check below would otherwise pass
    // without Disable doing anything. The other three objects in that list are active from the
    // start.
    Obj("UICanvas")->transform()->Find("TemperatureQuiz")->gameObject()->SetActive(true);
    eo->isFlameOn = true;
    eo->Disable();
    world.Step();
    EXPECT_TRUE(hidden.empty()) << "the lab has no titration speed panel to hide";
    EXPECT_FALSE(eo->isFlameOn);
    EXPECT_FALSE(eo->childObject());
    for (const char* gone : {"UICanvas/BurnerSpeed", "UICanvas/Thermometer_Popup", "UICanvas/TemperatureQuiz",
                             "UICanvas/ConvectionButton"})
        EXPECT_FALSE(Shown(gone)) << gone;
    // Found through the canvas, since BurnerSpeed is hidden by now. The slider starts at 3, so a
    // value of 1 shows that it was really put back.
    auto* slider =
        Obj("UICanvas")->transform()->Find("BurnerSpeed/SpeedSlider")->GetComponent<engine::Slider>();
    EXPECT_EQ(slider->value(), 1) << "the burner's speed back to 1";
}

TEST_F(BenchRules, TheFormulaBoardShowsATextAndHidesForNone) {
    Load({});
    // The board starts inactive, so this call has to switch it on as well as set its text. No
    // frame is run in between: both effects are expected at once.
    eo->UpdateSoftboard("Q = m c ΔT");
    ASSERT_TRUE(Shown("UICanvas/Board"));
    EXPECT_EQ(kit::GetText(kit::FindTextComponent(Obj("UICanvas/Board"))), "Q = m c ΔT");
    eo->UpdateSoftboard("");
    EXPECT_FALSE(Shown("UICanvas/Board"));
}

}  // namespace
