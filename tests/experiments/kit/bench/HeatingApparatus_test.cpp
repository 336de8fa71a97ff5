// The heating bench the chemistry labs share: the burner's speed panel and the game clock, the
// convection arrows, the mercury against its marks, the temperature quiz, the titration reset and
// the record of what the student pointed at. The physical-and-chemical-changes experiment object
// is the one that calls them here.
#include "experiments/kit/bench/HeatingApparatus.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/HeadlessInput.h"
#include "engine/render/Material.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/Renderer.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Slider.h"
#include "experiments/chemistry/physical_chemical_changes/ExperimentObject.h"
#include "experiments/chemistry/physical_chemical_changes/InteractiveObjectTrigger.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/labframe/Model.h"

namespace {

using engine::GameObject;
namespace PCC = PhysicalAndChemicalChanges;

// JSON for an Animator component, to be spliced into a components list. The tests move parts into
// Rise, and look for Default as the state of rest; Rise lasts 0.5 s, which the quiz test's waiting
// times depend on.
std::string Animator(const char* name) {
    return std::string(R"({"type": "Animator", "runtimeAnimatorController": {"name": ")") + name +
           R"(", "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "length": 1},
             {"name": "Default", "length": 0.5}, {"name": "Rise", "length": 0.5}]}]}})";
}

// A bench: burner panel with its slider, flame, convection arrows with their button, mercury,
// three titration parts (two with a toggle), a graph, a pH meter and the temperature quiz window.
std::string Bench(const char* activity, bool laboratory) {
    // The activity becomes the name of the object that carries the ExperimentObject, and the flag
    // picks which thermometer the scene has. The two are independent, so a test can pair a
    // clinical activity with a laboratory thermometer. The other objects' names are the ones the
    // lab looks up, so they have to stay as they are.
    return std::string(R"({"objects": [
  {"id": 1, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -5]},
   "components": [{"type": "Camera"}]},
  {"id": 2, "name": "UICanvas", "layer": 5, "components": [{"type": "Canvas"}], "children": [
    {"id": 3, "name": "TemperatureQuiz", "active": false, "rect": {}},
    {"id": 4, "name": "BurnerSpeed", "active": false, "rect": {}, "children": [
      {"id": 5, "name": "Slider", "rect": {}, "components": [{"type": "Slider", "minValue": 0, "maxValue": 4, "value": 1}]}]},
    {"id": 6, "name": "ConvectionButton", "rect": {}, "components": [{"type": "Button"}], "children": [
      {"id": 7, "name": "Label", "rect": {}, "components": [{"type": "Text", "text": "Show Movement"}]}]}]},
  {"id": 8, "name": "Bunsane_Plane Variant", "components": [{"type": "MeshRenderer", "material": {"floats": {"_Flame_Size": 0.1}}}]},
  {"id": 9, "name": "PotasiumEffect", "children": [{"id": 10, "name": "Water", "children": [
    {"id": 11, "name": "Heat"}, {"id": 12, "name": "Arrows", "active": false}]}]},
  {"id": 13, "name": "Mercury_Line_2", "components": [{"type": "MeshRenderer", "material": {"floats": {"_tile": 0.5}}}]},
  {"id": 14, "name": ")") +
           (laboratory ? "Laboratory_Thermometer" : "Clinical_Thermometer") + R"(", "components": [)" +
           Animator("Thermometer") + R"(]},
  {"id": 15, "name": "Nob_Lab", "components": [{"type": "MeshOutline", "enabled": true}]},
  {"id": 16, "name": "Pipette", "components": [{"type": "PhysicalAndChemicalChanges.InteractiveObjectTrigger", "animationTrigger": "Pipette"}, )" +
           Animator("Pipette") + R"(]},
  {"id": 17, "name": "Bowl", "components": [)" +
           Animator("Bowl") + R"(], "children": [
    {"id": 18, "name": "BowlPart", "components": [{"type": "PhysicalAndChemicalChanges.InteractiveObjectTrigger", "animationTrigger": "Bowl"}]}]},
  {"id": 19, "name": "Axe", "components": [{"type": "PhysicalAndChemicalChanges.InteractiveObjectTrigger", "animationTrigger": "Axe"}, )" +
           Animator("Axe") + R"(]},
  {"id": 20, "name": "Graph", "children": [{"id": 21, "name": "Line", "components": [)" +
           Animator("Graph") + R"(]}]},
  {"id": 22, "name": "Ph_Meter", "components": [)" +
           Animator("PhMeter") + R"(]},
  {"id": 23, "name": ")" +
           activity + R"(", "components": [{"type": "PhysicalAndChemicalChanges.ExperimentObject",
     "BurnerSpeedUI": {"ref": 4}, "ShowHideConvectionButton": {"ref": 6, "component": "Button"},
     "graph": {"ref": 20}}]},
  {"id": 25, "name": "EventManager", "components": [{"type": "PhysicalAndChemicalChanges.EventManager"}]},
  {"id": 24, "name": "Target", "transform": {"position": [0, 0, 0]}, "components": [{"type": "BoxCollider"}]}
]})";
}

class HeatingApparatus : public ::testing::Test {
  protected:
    // Replaces the scene and points bench_ at the new one's experiment object, so a test may load
    // several times but must fetch other objects again after each load. It returns void because
    // the ASSERT macros need that.
    void Load(const char* activity = "Heating", bool laboratory = true) {
        auto r = world.LoadSceneText(Bench(activity, laboratory));
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        bench_ = GameObject::Find(activity)->GetComponent<PCC::ExperimentObject>();
        ASSERT_NE(bench_, nullptr);
    }
    // Sets the mercury's height directly as the material's _tile value, in place of playing the
    // thermometer's animation.
    void SetMercury(float tile) {
        GameObject::Find("Mercury_Line_2")
            ->GetComponent<engine::Renderer>()
            ->sharedMaterial()
            ->SetFloat("_tile", tile);
    }
    static float FlameSize() {
        return GameObject::Find("Bunsane_Plane Variant")
            ->GetComponent<engine::Renderer>()
            ->material()
            ->GetFloat("_Flame_Size");
    }
    // Inactive objects are found through their parents.
    static GameObject* Under(const char* parent, const char* path) {
        return GameObject::Find(parent)->transform()->Find(path)->gameObject();
    }
    static engine::Slider* BurnerSlider() {
        return Under("UICanvas", "BurnerSpeed/Slider")->GetComponent<engine::Slider>();
    }
    // The name of the state the object's animator is in, which is how the tests tell a part at
    // rest from one still in Rise.
    static std::string State(const char* object) {
        return kit::StateName(kit::AnimatorOf(GameObject::Find(object)));
    }

    // The clock's scale is static and the tests leave it at values such as 2 or 4, which would
    // speed up whatever test runs next.
    void TearDown() override { engine::Time::timeScale = 1; }

    engine::testkit::TestWorld world{0.02f};
    PCC::ExperimentObject* bench_ = nullptr;
};

TEST_F(HeatingApparatus, MercuryReadsAsATemperatureAndAgainstTheMarksOfItsThermometer) {
    struct Case {
        const char* activity;
        float tile;
        bool top, bottom;
    };
    // The readings sit just either side of a mark. The clinical top lies between 1.23 and 1.24,
    // where the heating bench is not yet full, and the bottom mark between 0.63 and 0.64.
    for (const Case& c :
         {Case{"Clinical Thermometer", 1.24f, true, false}, Case{"Clinical Thermometer", 1.23f, false, false},
          Case{"Heating", 1.24f, false, false}, Case{"Heating", 1.4f, true, false},
          Case{"Heating", 0.63f, false, true}, Case{"Heating", 0.64f, false, false}}) {
        SCOPED_TRACE(std::string(c.activity) + " at " + std::to_string(c.tile));
        // The scene keeps its laboratory thermometer in all six cases, so the marks are chosen by
        // the activity's name and not by the thermometer object.
        Load(c.activity);
        SetMercury(c.tile);
        EXPECT_EQ(bench_->IsThermometerMax(), c.top);
        EXPECT_EQ(bench_->IsThermometerLess(), c.bottom);
    }
    SetMercury(1.4f);
    // The loop ended on a Heating bench, so this reads the laboratory thermometer: 1.4 comes out
    // as 90 degrees. The log line carries the raw 1.4, not the degrees.
    EXPECT_FLOAT_EQ(bench_->GetCurrentTemp(), 90);
    EXPECT_TRUE(world.log().Contains("temperature is max, not enabling quiz, current temp: 1.4"));
    Load("Heating", false);
    SetMercury(0.5f);
    EXPECT_FLOAT_EQ(bench_->GetCurrentTemp(), 33);
}

// The flag is set by hand and the panel is left to the experiment object's own update, so a step
// is needed after a change to the slider or the flag before the clock, flame and panel can be
// checked.
TEST_F(HeatingApparatus, TheBurnerSliderSetsTheClockAndTheFlameWhileTheFlameIsOn) {
    Load();
    GameObject* panel = Under("UICanvas", "BurnerSpeed");
    bench_->isFlameOn = true;
    // The slider's value is cut to its whole part, so 2.7 runs the clock at 2 where rounding would
    // give 3. The flame sizes 0.3, 0.6 and 1.0 belong to the steps 1, 2 and 3 and are not in
    // proportion to them. The value 1 comes last on purpose: the check at 4 below expects its 0.3
    // to remain.
    for (auto [value, scale, size] :
         {std::tuple{2.7f, 2.f, 0.6f}, std::tuple{3.f, 3.f, 1.0f}, std::tuple{1.f, 1.f, 0.3f}}) {
        BurnerSlider()->set_value(value);
        world.Step(0.02f);
        EXPECT_TRUE(panel->activeSelf());
        EXPECT_EQ(engine::Time::timeScale, scale) << value;
        EXPECT_FLOAT_EQ(FlameSize(), size) << value;
    }
    // n = 4 has no flame size: the flame keeps its last one.
    BurnerSlider()->set_value(4);
    world.Step(0.02f);
    EXPECT_EQ(engine::Time::timeScale, 4);
    EXPECT_FLOAT_EQ(FlameSize(), 0.3f);

    // The flame goes out: panel hidden, clock back to 1.
    bench_->isFlameOn = false;
    world.Step(0.02f);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale, 1);

    // A clock sped up by something else (a time lapse) is not the burner's to undo.
    engine::Time::timeScale = 5;
    world.Step(0.02f);
    // The second step shows that the clock is put back just once, when the flame goes out, and not
    // on each frame without a flame.
    world.Step(0.02f);
    EXPECT_EQ(engine::Time::timeScale, 5);

    // The reset puts the slider back to 1 and hides the panel.
    bench_->isFlameOn = true;
    // Brings the panel back first, so that finding it hidden after the reset means something; the
    // slider still stands at 4 from before. The reset acts at once, with no step before the
    // checks.
    world.Step(0.02f);
    bench_->ResetThermometerUI();
    EXPECT_FALSE(bench_->isFlameOn);
    EXPECT_EQ(BurnerSlider()->value(), 1);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(HeatingApparatus, TheConvectionButtonTogglesTheArrowsAndItsLabel) {
    Load();
    GameObject* arrows = Under("PotasiumEffect", "Water/Arrows");
    // Reads the text afresh on each call, since the label has to change together with the arrows.
    auto label = [] {
        return kit::GetText(kit::FindTextComponent(GameObject::Find("UICanvas/ConvectionButton")));
    };
    bench_->ShowHideConvectionsArrows();
    EXPECT_TRUE(arrows->activeSelf());
    EXPECT_EQ(label(), "Hide Movement");
    bench_->ShowHideConvectionsArrows();
    EXPECT_FALSE(arrows->activeSelf());
    EXPECT_EQ(label(), "Show Movement");
}

// Both thermometers wait for the mercury's animation, write the same log line and lose the knob's
// outline; they differ in whether the quiz window opens.
TEST_F(HeatingApparatus, AfterTheMercuryRisesTheLaboratoryPathOpensTheQuizAndTheClinicalOneDoesNot) {
    for (bool laboratory : {true, false}) {
        SCOPED_TRACE(laboratory ? "laboratory" : "clinical");
        Load("Heating", laboratory);
        kit::PlayState(GameObject::Find(laboratory ? "Laboratory_Thermometer" : "Clinical_Thermometer"),
                       "Rise");
        bench_->StartCoroutine(bench_->EnableQuizAfterAnimationComplete());
        // Rise lasts 0.5 s: after 0.3 s the coroutine must still be waiting, and after 1.8 s in
        // all it must have finished.
        world.RunFor(0.3f, 0.02f);
        EXPECT_FALSE(world.log().Contains("Ending QUiz as mercury level is highest."));
        world.RunFor(1.5f, 0.02f);
        EXPECT_TRUE(world.log().Contains("Ending QUiz as mercury level is highest."));
        EXPECT_FALSE(GameObject::Find("Nob_Lab")->GetComponent<engine::MeshOutline>()->enabled());
        // The quiz window is inactive at first, so it is taken as the canvas's first child; it
        // must stay first in the scene text.
        GameObject* quiz = GameObject::Find("UICanvas")->transform()->GetChild(0)->gameObject();
        EXPECT_EQ(quiz->activeSelf(), laboratory);
        // Without this the line logged in the laboratory pass would still be there and fail the
        // clinical pass's check at 0.3 s.
        world.log().Clear();
    }
}

TEST_F(HeatingApparatus, TheTitrationResetRestsItsPartsClearsTheirTogglesAndHidesTheSpeedControl) {
    Load();
    std::vector<std::pair<bool, std::string>> raised;
    PCC::EventManager::StartListening("ShowHideControlUI", [&](const std::any& a) {
        // The event's payload travels as std::any, and the cast throws unless it holds exactly a
        // ControlUIObject. Status and name are copied out, so the checks below do not depend on
        // the payload's life.
        const auto& o = std::any_cast<const kit::ControlUIObject&>(a);
        raised.emplace_back(o.Status, o.UIName);
    });
    // The parts of the apparatus copy, as activating the experiment collects them.
    for (const char* name : {"Pipette", "Bowl/BowlPart", "Axe"}) {
        // The axe is put on the list with the two titration parts, so the test can tell a reset
        // that picks out its parts from one that clears the whole list. A toggle of 2 and the Rise
        // state give the reset something to undo.
        bench_->refObjects.emplace_back(
            GameObject::Find(name)->GetComponent<PCC::InteractiveObjectTrigger>());
        GameObject::Find(name)->GetComponent<PCC::InteractiveObjectTrigger>()->toggleState = 2;
        kit::PlayState(GameObject::Find(name), "Rise");
    }
    kit::PlayState(GameObject::Find("Graph/Line"), "Rise");
    kit::PlayState(GameObject::Find("Ph_Meter"), "Rise");
    world.Step(0.02f);

    bench_->ResetTitration();
    world.Step(0.02f);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0], (std::pair<bool, std::string>{false, "TitrationSpeedController"}));
    // The bowl's part has no controller of its own: the one above it rests.
    EXPECT_EQ(State("Pipette"), "Default");
    EXPECT_EQ(State("Bowl"), "Default");
    EXPECT_EQ(State("Axe"), "Rise") << "not a titration part";
    EXPECT_EQ(GameObject::Find("Pipette")->GetComponent<PCC::InteractiveObjectTrigger>()->toggleState, 0);
    EXPECT_EQ(GameObject::Find("Bowl/BowlPart")->GetComponent<PCC::InteractiveObjectTrigger>()->toggleState,
              0);
    EXPECT_EQ(GameObject::Find("Axe")->GetComponent<PCC::InteractiveObjectTrigger>()->toggleState, 2);
    // The experiment object refers to Graph, while the animator sits on its child Line, so the
    // reset has to look below the object it is given.
    EXPECT_EQ(State("Graph/Line"), "Default");
    EXPECT_EQ(State("Ph_Meter"), "Default");
}

// The kit finds the bench's objects only by the names the lab gives it: with none given, the same
// scene's flame, mercury and arrows are left alone, and only the clock follows the slider.
TEST_F(HeatingApparatus, ABenchThatNamesNoneOfItsObjectsLeavesThemAlone) {
    Load();
    // Default-made, so it names no objects; the lab's own names are in bench_->settings.heating.
    const kit::HeatingBench none;
    GameObject* panel = Under("UICanvas", "BurnerSpeed");
    BurnerSlider()->set_value(2);
    // Called directly and without a world step, because a step would let the experiment object run
    // with its own settings and reach the flame after all. The size stays at the scene's 0.1.
    kit::BurnerSpeed::Apply(panel, none);
    EXPECT_EQ(engine::Time::timeScale, 2);
    EXPECT_FLOAT_EQ(FlameSize(), 0.1f);
    SetMercury(1.4f);
    // The mercury stands at 1.4, yet with no name to find it by the level is 0, which is also not
    // at the top. The last check reads 1.4 from the same scene, so the 0 comes from the missing
    // name and not from a missing object.
    EXPECT_EQ(kit::MercuryLevel(none), 0);
    EXPECT_FALSE(kit::MercuryAtTop("Heating", none));
    // The button is null here, and the call must cope with that as well as with the missing names.
    kit::ToggleConvectionArrows(nullptr, none);
    EXPECT_FALSE(Under("PotasiumEffect", "Water/Arrows")->activeSelf());
    EXPECT_EQ(kit::MercuryLevel(bench_->settings.heating), 1.4f) << "the lab's own names reach them";
}

TEST_F(HeatingApparatus, APressRecordsTheObjectAtTheCentreOfTheView) {
    Load();
    // The model is a single shared instance, so a value left by an earlier test is cleared before
    // the press.
    kit::Model::Instance().getterSetter = "";
    // The camera at z = -5 looks straight at the target's box at the origin, while the press is
    // near a corner of the screen; a ray through the pointer would miss it.
    engine::HeadlessInput::Click({10, 10});  // where on the screen does not matter: the centre is used
    world.Step(0.02f);
    EXPECT_EQ(kit::Model::Instance().getterSetter, "Target");

    // Nothing at the centre: the last record stays.
    GameObject::Find("Target")->transform()->SetPosition({50, 0, 0});
    // Gives the move a frame of its own before the next press.
    world.Step(0.02f);
    engine::HeadlessInput::Click({10, 10});
    world.Step(0.02f);
    EXPECT_EQ(kit::Model::Instance().getterSetter, "Target");
    // "Target" staying could also mean that it was written a second time; a value no object in the
    // scene has shows that a press on nothing writes nothing.
    kit::Model::Instance().getterSetter = "Else";
    engine::HeadlessInput::Click({10, 10});
    world.Step(0.02f);
    EXPECT_EQ(kit::Model::Instance().getterSetter, "Else");
}

}  // namespace
