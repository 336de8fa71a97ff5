// The heating-bench parts of the changes-around-us experiment object, headless: the picked object
// at the centre of the view, the burner speed, the convection arrows, the temperature quiz after
// the mercury animation and the titration reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/render/Material.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/chemistry/changes_around_us/ExperimentObject.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/TextField.h"

namespace {

using ChangesAroundUs::EventManager;
using ChangesAroundUs::ExperimentObject;
using engine::GameObject;

using engine::testkit::Obj;
using engine::testkit::Shown;

// The time scale is process-wide and several of these tests change it, so it is reset on both
// sides of each test. The tests load small scenes of their own, call the experiment object's
// methods or set its fields directly, then step the world and look at the result.
struct HeatingLeftovers : ::testing::Test {
    engine::testkit::TestWorld world;
    void SetUp() override { engine::Time::timeScale = 1; }
    void TearDown() override { engine::Time::timeScale = 1; }
    void Load(const std::string& text) {
        auto r = world.LoadSceneText(text);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    // Looks the component up by the object name Heating and does not check for null, so a scene
    // that uses this helper must contain such an object. The titration scene names its object
    // differently and fetches the component itself.
    ExperimentObject* Eo() { return Obj("Heating")->GetComponent<ExperimentObject>(); }
};

// ---- the picked name ----

struct Look {
    engine::Vector3 camera;
    float turn;  // degrees about y
    const char* recorded;
};

// Each row is a camera pose and the name that a click should record from it.
class PickedName : public HeatingLeftovers, public ::testing::WithParamInterface<Look> {};

// The two colliders are unit cubes on the x axis, at 0 and at 5, so the camera's position and turn
// alone decide which of them the central ray meets.
TEST_P(PickedName, APrimaryClickRecordsTheColliderAtTheCentreOfTheView) {
    Load(R"({'objects': [
        {'id': 1, 'name': 'EventManager', 'components': [{'type': 'ChangesAroundUs.EventManager'}]},
        {'id': 2, 'name': 'Main Camera', 'tag': 'MainCamera', 'components': [{'type': 'Camera', 'fieldOfView': 60}]},
        {'id': 3, 'name': 'Beaker', 'transform': {'position': [0, 0, 0]},
         'components': [{'type': 'BoxCollider', 'size': [1, 1, 1]}]},
        {'id': 4, 'name': 'Burner', 'transform': {'position': [5, 0, 0]},
         'components': [{'type': 'BoxCollider', 'size': [1, 1, 1]}]},
        {'id': 5, 'name': 'Heating', 'components': [{'type': 'ChangesAroundUs.ExperimentObject'}]}]})");
    const Look& look = GetParam();
    engine::Transform* cam = Obj("Main Camera")->transform();
    cam->SetPosition(look.camera);
    cam->SetEulerAngles({0, look.turn, 0});
    world.Step();
    // The model is a shared instance that outlives the scene, so it is seeded with a marker. A row
    // that expects the marker back is one where the click must record nothing.
    kit::Model::Instance().getterSetter = "nothing yet";
    world.RunFor(0.5f);
    EXPECT_EQ(kit::Model::Instance().getterSetter, "nothing yet") << "no click, no record";
    // A click in a corner of the screen: the ray still leaves from the centre of the view.
    engine::HeadlessInput::Click({5, 5});
    world.Step();
    world.Step();
    EXPECT_EQ(kit::Model::Instance().getterSetter, look.recorded);
}

INSTANTIATE_TEST_SUITE_P(Table, PickedName,
                         ::testing::Values(Look{{0, 0, -5}, 0, "Beaker"}, Look{{5, 0, -5}, 0, "Burner"},
                                           Look{{-5, 0, 0}, 90, "Beaker"},  // the nearer one
                                           Look{{0, 0, -5}, 180, "nothing yet"},
                                           Look{{0, 3, -5}, 0, "nothing yet"}));

// ---- the burner, the convection arrows, the temperature quiz ----

const char* kHeatingLeftovers = R"({'objects': [
    {'id': 1, 'name': 'EventManager', 'components': [{'type': 'ChangesAroundUs.EventManager'}]},
    {'id': 2, 'name': 'UICanvas', 'rect': {'sizeDelta': [1920, 1080]}, 'components': [{'type': 'Canvas'}], 'children': [
        {'id': 3, 'name': 'TemperatureQuiz', 'active': false, 'rect': {}},
        {'id': 4, 'name': 'BurnerSpeed', 'active': false, 'rect': {}, 'children': [
            {'id': 5, 'name': 'SpeedSlider', 'rect': {},
             'components': [{'type': 'Slider', 'minValue': 1, 'maxValue': 4, 'value': 1}]}]},
        {'id': 6, 'name': 'ConvectionButton', 'rect': {}, 'components': [{'type': 'Image'}, {'type': 'Button'}],
         'children': [{'id': 7, 'name': 'Caption', 'rect': {}, 'components': [{'type': 'Text', 'text': ''}]}]},
        {'id': 8, 'name': 'ResetButton', 'rect': {}, 'components': [{'type': 'Image'}, {'type': 'Button'}],
         'children': [{'id': 9, 'name': 'FirstPrompt', 'active': false, 'rect': {}},
                      {'id': 10, 'name': 'ResetHint', 'active': false, 'rect': {}}]}]},
    {'id': 11, 'name': 'Bunsane_Plane Variant',
     'components': [{'type': 'MeshRenderer', 'material': {'floats': {'_Flame_Size': 0.5}}}]},
    {'id': 12, 'name': 'PotasiumEffect', 'children': [
        {'id': 13, 'name': 'Water', 'children': [{'id': 14, 'name': 'Heat'}, {'id': 15, 'name': 'Arrows'}]}]},
    {'id': 16, 'name': 'THERMOMETER',
     'components': [{'type': 'Animator', 'runtimeAnimatorController': {'name': 'Mercury', 'layers': [
         {'name': 'Base Layer', 'states': [{'name': 'MercuryRise', 'length': 1}]}]}}]},
    {'id': 17, 'name': 'Nob_Lab', 'components': [{'type': 'MeshOutline', 'enabled': true}]},
    {'id': 18, 'name': 'Heating', 'components': [{'type': 'ChangesAroundUs.ExperimentObject',
        'BurnerSpeedUI': {'ref': 4}, 'ShowHideConvectionButton': {'ref': 6, 'component': 'Button'},
        'resetButton': {'ref': 8, 'component': 'Button'}}]}]})";

// Puts the thermometer's name in place of the capital-letter placeholder, whose length is the 11.
// The placeholder must stay in the scene text: if find missed it, replace would throw
// std::out_of_range.
std::string Bench(const std::string& thermometer) {
    std::string s = kHeatingLeftovers;
    s.replace(s.find("THERMOMETER"), 11, thermometer);
    return s;
}

// The scene starts the flame at 0.5, a size that no row of the speed table expects, so an
// untouched flame can be told from one the burner has set.
float FlameSize() { return kit::FirstMaterial(Obj("Bunsane_Plane Variant"))->GetFloat("_Flame_Size"); }

// One slider position with the clock speed and the flame size it should lead to.
struct Burner {
    float slider;
    float timeScale;
    float flame;
};

class BurnerSpeed : public HeatingLeftovers, public ::testing::WithParamInterface<Burner> {};

// The flag alone opens the panel on the next step, with the slider still at 1. The slider is then
// moved, and one further step carries its value to the time scale and the material.
TEST_P(BurnerSpeed, TheSliderSetsTheClockAndTheFlameOnEachPhysicsStep) {
    Load(Bench("Laboratory_Thermometer"));
    Eo()->isFlameOn = true;
    engine::Slider* slider = nullptr;
    world.Step();
    ASSERT_TRUE(Shown("UICanvas/BurnerSpeed")) << "the panel shows while the flame burns";
    slider = Obj("UICanvas/BurnerSpeed/SpeedSlider")->GetComponent<engine::Slider>();
    // The value is set while the panel is already open, so the flame has been sized once for
    // position 1 before this change is taken up.
    slider->set_value(GetParam().slider);
    world.Step();
    EXPECT_EQ(engine::Time::timeScale, GetParam().timeScale);
    EXPECT_FLOAT_EQ(FlameSize(), GetParam().flame);
}

// The fraction is dropped, not rounded: 2.7 gives a clock of 2 and a flame of 0.6, the same as 2.
// Position 4 does speed the clock up to 4 but has no flame size of its own, so the 0.3 from the
// first step at position 1 remains.
INSTANTIATE_TEST_SUITE_P(Table, BurnerSpeed,
                         ::testing::Values(Burner{1, 1, 0.3f}, Burner{2, 2, 0.6f}, Burner{2.7f, 2, 0.6f},
                                           Burner{3, 3, 1.0f},
                                           Burner{4, 4, 0.3f}));  // keeps the size it had at 1

TEST_F(HeatingLeftovers, WithTheFlameOffThePanelHidesAndOnlyTheBurnersOwnSpeedIsUndone) {
    Load(Bench("Laboratory_Thermometer"));
    GameObject* canvas = Obj("UICanvas");
    // The panel is opened by hand although the flame is off, so that its disappearance after the
    // step is the experiment object's doing. It is reached through the canvas's transform because
    // it starts inactive.
    canvas->transform()->Find("BurnerSpeed")->gameObject()->SetActive(true);
    // A faster clock set elsewhere (the countdown's speed-up, a time lapse) is not the burner's.
    engine::Time::timeScale = 3;
    world.Step();
    EXPECT_FALSE(Shown("UICanvas/BurnerSpeed"));
    // With the flame off and no burner speed to undo, a step must leave both the clock and the
    // flame as they were.
    EXPECT_EQ(engine::Time::timeScale, 3);
    EXPECT_FLOAT_EQ(FlameSize(), 0.5f);
    // The burner's own speed ends with the flame.
    Eo()->isFlameOn = true;
    world.Step();
    Obj("UICanvas/BurnerSpeed/SpeedSlider")->GetComponent<engine::Slider>()->set_value(2);
    world.Step();
    EXPECT_EQ(engine::Time::timeScale, 2);
    // Here the clock's 2 did come from the slider, so putting the flame out has to return it to 1.
    // This is the case to compare with the 3 above, which stayed.
    Eo()->isFlameOn = false;
    world.Step();
    EXPECT_FALSE(Shown("UICanvas/BurnerSpeed"));
    EXPECT_EQ(engine::Time::timeScale, 1);
    engine::Time::timeScale = 0;  // a pause stops the physics steps and is left alone
    world.Step();
    world.Step();
    EXPECT_EQ(engine::Time::timeScale, 0);
}

// The caption names what the next press will do: hidden arrows read Show Movement, visible ones
// Hide Movement. The arrows start out visible, so the first call hides them.
TEST_F(HeatingLeftovers, TheConvectionButtonTogglesTheArrowsAndItsCaption) {
    Load(Bench("Laboratory_Thermometer"));
    // A lambda, so that the text is read afresh after each call.
    auto caption = [] { return kit::GetText(kit::FindTextComponent(Obj("UICanvas/ConvectionButton"))); };
    ExperimentObject* eo = Eo();
    eo->ShowHideConvectionsArrows();
    EXPECT_FALSE(Shown("PotasiumEffect/Water/Arrows"));
    EXPECT_EQ(caption(), "Show Movement");
    eo->ShowHideConvectionsArrows();
    EXPECT_TRUE(Shown("PotasiumEffect/Water/Arrows"));
    EXPECT_EQ(caption(), "Hide Movement");
    // Hidden with their parent, the arrows count as hidden and are switched on again.
    Obj("PotasiumEffect/Water")->SetActive(false);
    // The choice follows whether the arrows can be seen, not a remembered flag. The previous call
    // left them on, so a flag would now switch them off and give Show Movement; because the parent
    // is off they count as hidden, and the caption stays Hide Movement.
    eo->ShowHideConvectionsArrows();
    EXPECT_EQ(caption(), "Hide Movement");
    Obj("PotasiumEffect")->SetActive(false);
    eo->ShowHideConvectionsArrows();  // no arrows on this bench: nothing happens
    EXPECT_EQ(caption(), "Hide Movement");
}

// The name given to the thermometer object, and whether the quiz should open for it.
struct Mercury {
    const char* thermometer;
    bool quizOpens;
};

class QuizAfterMercury : public HeatingLeftovers, public ::testing::WithParamInterface<Mercury> {};

TEST_P(QuizAfterMercury, OpensTheTemperatureQuizOnlyForTheLaboratoryThermometer) {
    Load(Bench(GetParam().thermometer));
    ExperimentObject* eo = Eo();
    // The scene starts with the outline enabled, so finding it off later shows that the coroutine
    // turned it off.
    auto knobLit = [] { return Obj("Nob_Lab")->GetComponent<engine::MeshOutline>()->enabled(); };
    eo->StartCoroutine(eo->EnableQuizAfterAnimationComplete());
    world.RunFor(0.5f);
    EXPECT_TRUE(knobLit()) << "the mercury is still rising";
    // The log text is matched as it is spelled in the program, capitals included, so rewording the
    // message there means changing it here too.
    EXPECT_FALSE(world.log().Contains("Ending QUiz as mercury level is highest."));
    world.RunFor(0.7f);
    EXPECT_TRUE(world.log().Contains("Ending QUiz as mercury level is highest."));
    EXPECT_FALSE(knobLit()) << "the knob's outline goes out";
    EXPECT_EQ(Shown("UICanvas/TemperatureQuiz"), GetParam().quizOpens);
    // The end of the experiment follows, after the quiz window has closed.
    if (GetParam().quizOpens) {
        // This wait is longer than the 11 s allowed for the hint below, so a hint that ignored the
        // open quiz would have appeared by now.
        world.RunFor(12);
        EXPECT_FALSE(Shown("UICanvas/ResetButton/ResetHint")) << "waits for the open quiz";
        Obj("UICanvas/TemperatureQuiz")->SetActive(false);
    }
    // With the laboratory thermometer the 11 s run from the closing of the quiz; with the clinical
    // one no quiz opened, and they run straight on from the end of the animation.
    EXPECT_TRUE(world.RunUntil([] { return Shown("UICanvas/ResetButton/ResetHint"); }, 11));
}

INSTANTIATE_TEST_SUITE_P(Table, QuizAfterMercury,
                         ::testing::Values(Mercury{"Laboratory_Thermometer", true},
                                           Mercury{"Clinical_Thermometer", false}));

// The coroutine's handle is kept because its end is what is tested: it must still be running 5 s
// into an open quiz and be finished within 2.1 s of the window closing. It need not stop in the
// very frame of the closing.
TEST_F(HeatingLeftovers, TheTemperatureQuizIsOpenedAndWatchedUntilItCloses) {
    Load(Bench("Laboratory_Thermometer"));
    ExperimentObject* eo = Eo();
    engine::Coroutine watch = eo->StartCoroutine(eo->EnableThermometerQuiz());
    world.Step();
    EXPECT_TRUE(Shown("UICanvas/TemperatureQuiz"));
    world.RunFor(5);
    EXPECT_TRUE(watch.IsRunning());
    Obj("UICanvas/TemperatureQuiz")->SetActive(false);
    world.RunFor(2.1f);
    EXPECT_FALSE(watch.IsRunning());
    EXPECT_FALSE(Shown("UICanvas/TemperatureQuiz")) << "nothing follows its closing";
}

// ---- the titration reset ----

TEST_F(HeatingLeftovers, ResetTitrationPutsTheTitrationPartsBackAndClearsThreeToggles) {
    // All four parts start in Idle with toggleState 1, so a part that was put back shows as
    // Default and a cleared toggle as 0. The Bowl has no animator of its own, just the one on its
    // holder. The Stirrer carries Pipette as its second trigger, to show that a match there does
    // not count.
    Load(R"({'objects': [
        {'id': 1, 'name': 'EventManager', 'components': [{'type': 'ChangesAroundUs.EventManager'}]},
        {'id': 2, 'name': 'Titration', 'components': [{'type': 'ChangesAroundUs.ExperimentObject',
            'ExperimentPrefab': {'ref': 3}}],
         'children': [{'id': 3, 'name': 'TitrationBench', 'active': false, 'children': [
            {'id': 4, 'name': 'Pipette', 'components': [
                {'type': 'ChangesAroundUs.InteractiveObjectTrigger', 'animationTrigger': 'Pipette',
                 'animationTrigger2': 'Pipette_Back', 'toggle': 2, 'toggleState': 1},
                {'type': 'Animator', 'runtimeAnimatorController': {'name': 'P', 'layers': [{'name': 'Base Layer',
                 'states': [{'name': 'Idle', 'length': 1}, {'name': 'Default', 'length': 1}]}]}}]},
            {'id': 5, 'name': 'BowlHolder', 'components': [
                {'type': 'Animator', 'runtimeAnimatorController': {'name': 'B', 'layers': [{'name': 'Base Layer',
                 'states': [{'name': 'Idle', 'length': 1}, {'name': 'Default', 'length': 1}]}]}}],
             'children': [{'id': 6, 'name': 'Bowl', 'components': [
                {'type': 'ChangesAroundUs.InteractiveObjectTrigger', 'animationTrigger': 'Bowl',
                 'animationTrigger2': 'Bowl_Back', 'toggle': 2, 'toggleState': 1}]}]},
            {'id': 7, 'name': 'Spatula', 'components': [
                {'type': 'ChangesAroundUs.InteractiveObjectTrigger', 'animationTrigger': 'Spatula',
                 'animationTrigger2': 'Spatula_Back', 'toggle': 2, 'toggleState': 1},
                {'type': 'Animator', 'runtimeAnimatorController': {'name': 'S', 'layers': [{'name': 'Base Layer',
                 'states': [{'name': 'Idle', 'length': 1}, {'name': 'Default', 'length': 1}]}]}}]},
            {'id': 8, 'name': 'Stirrer', 'components': [
                {'type': 'ChangesAroundUs.InteractiveObjectTrigger', 'animationTrigger': 'Stirrer',
                 'animationTrigger2': 'Pipette', 'toggle': 2, 'toggleState': 1},
                {'type': 'Animator', 'runtimeAnimatorController': {'name': 'T', 'layers': [{'name': 'Base Layer',
                 'states': [{'name': 'Idle', 'length': 1}, {'name': 'Default', 'length': 1}]}]}}]}]}]}]})");
    auto* eo = Obj("Titration")->GetComponent<ExperimentObject>();
    // The bench is inactive in the scene until the experiment is enabled, so this call and a step
    // have to come before the reset can find any parts.
    eo->Enable();
    world.Step();
    std::vector<std::string> hidden;
    // Collects the show and hide messages sent to control panels. The pointer form of any_cast
    // yields null for a payload of another type, so such a message is passed over instead of
    // throwing.
    EventManager::StartListening("ShowHideControlUI", [&hidden](const std::any& a) {
        if (auto* c = std::any_cast<kit::ControlUIObject>(&a))
            hidden.push_back(std::string(c->Status ? "show " : "hide ") + c->UIName);
    });
    eo->ResetTitration();
    world.Step();
    EXPECT_TRUE(hidden.empty()) << "the lab has no titration speed panel to hide";
    // Reads the state through AnimatorOf, which for the Bowl leads to its holder's animator.
    auto state = [](const std::string& n) { return kit::StateName(kit::AnimatorOf(Obj(n))); };
    auto toggled = [](const std::string& n) {
        return Obj(n)->GetComponent<kit::InteractiveObjectTrigger>()->toggleState;
    };
    EXPECT_EQ(state("Pipette"), "Default");
    EXPECT_EQ(state("Bowl"), "Default") << "on the nearest animator above the part";
    EXPECT_EQ(state("Spatula"), "Default");
    EXPECT_EQ(state("Stirrer"), "Idle") << "only the first trigger names a titration part";
    EXPECT_EQ(toggled("Pipette"), 0);
    EXPECT_EQ(toggled("Bowl"), 0);
    // Going back to Default and clearing the toggle are separate effects: the Spatula gets the
    // first without the second, while the Pipette and the Bowl get both.
    EXPECT_EQ(toggled("Spatula"), 1) << "its toggle is not cleared";
    EXPECT_EQ(toggled("Stirrer"), 1);
}

// ---- the burner knob turned off in the tour ----

class KnobOff : public HeatingLeftovers, public ::testing::WithParamInterface<bool> {};

// The same knob event is sent with the tour on and off. In the tour the quiz window opens and its
// second page is switched on; outside it both stay hidden.
TEST_P(KnobOff, InTheTourOpensTheTemperatureQuizAndItsSecondPage) {
    bool tour = GetParam();
    std::string scene = R"({'objects': [
        {'id': 1, 'name': 'EventManager', 'components': [{'type': 'ChangesAroundUs.EventManager'}]},
        {'id': 2, 'name': 'InstructionMode',
         'components': [{'type': 'ChangesAroundUs.InstructionDataScript', 'isInstructionClick': TOUR}]},
        {'id': 3, 'name': 'UICanvas', 'rect': {}, 'components': [{'type': 'Canvas'}], 'children': [
            {'id': 4, 'name': 'TemperatureQuiz', 'active': false, 'rect': {},
             'children': [{'id': 5, 'name': 'Page0', 'rect': {}}, {'id': 6, 'name': 'Page1', 'active': false, 'rect': {}}]}]},
        {'id': 7, 'name': 'Heating', 'components': [{'type': 'ChangesAroundUs.ExperimentObject',
            'ExperimentPrefab': {'ref': 8}, 'sequence': [0, 0]}],
         'children': [{'id': 8, 'name': 'KnobBench', 'active': false, 'children': [
            {'id': 9, 'name': 'Nob_Lab', 'components': [
                {'type': 'ChangesAroundUs.InteractiveObjectTrigger', 'animationTrigger': 'NobTurnLabOff'},
                {'type': 'Animator', 'runtimeAnimatorController': {'name': 'N', 'layers': [{'name': 'Base Layer',
                 'states': [{'name': 'Idle', 'length': 1}, {'name': 'NobTurnLabOff', 'length': 1}]}]}}]}]}]}]})";
    // The placeholder stands without quotes in the scene text, so the replacement becomes a JSON
    // boolean and not a string. Its length is the 4, and it must remain the first TOUR in the
    // text.
    scene.replace(scene.find("TOUR"), 4, tour ? "true" : "false");
    Load(scene);
    ExperimentObject* eo = Eo();
    eo->Enable();
    world.Step();
    // The event is sent by name straight to the experiment object, so neither a click on the knob
    // nor its animation has to run first.
    eo->TriggerEvent("NobTurnLabOff");
    world.Step();
    EXPECT_EQ(Shown("UICanvas/TemperatureQuiz"), tour);
    EXPECT_EQ(Shown("UICanvas/TemperatureQuiz/Page1"), tour);
}

INSTANTIATE_TEST_SUITE_P(FreeAndTour, KnobOff, ::testing::Bool());

}  // namespace
