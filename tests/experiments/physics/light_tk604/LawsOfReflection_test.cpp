// The light lab's laws of reflection, headless at a fixed step on the lab's own scene: the angles'
// arithmetic (the traced path's turn, the readout, the expected value and the verdict on two typed
// angles), then the bench as the student uses it: the readouts in the top view, the arms swung by a
// drag only there, the escaped ray, measuring and checking, and the end of the run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Camera.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "experiments/physics/light_tk604/LabFrame.h"
#include "experiments/physics/light_tk604/Reflection.h"
#include "experiments/physics/light_tk604/ReflectionMath.h"
#include "tests/experiments/physics/light_tk604/LightLabScene.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using namespace Light_TK604;

TEST(ReflectionAngles, TheTurnAtTheBendIsTwiceTheAngleOfIncidence) {
    const Vector3 mirror{0, 0, 0};
    // Incidence of 30 degrees on a mirror facing -z: laser at 30 degrees on one side, target on the other.
    const Vector3 laser{-0.5f, 0, -0.866f}, target{0.5f, 0, -0.866f};
    EXPECT_NEAR(*Deviation({laser, mirror, target}), 60, 0.01f);
    // A ray that escapes repeats its far end: no turn, 180.
    EXPECT_NEAR(*Deviation({laser, mirror, {1, 0, 1}, {1, 0, 1}}, 1), 180, 1e-3f);
    EXPECT_FALSE(Deviation({laser, mirror}).has_value());
    const Vector3 r = Reflected(Vector3(0.5f, 0, 0.866f), Vector3(0, 0, -1));
    EXPECT_NEAR(r.x, 0.5f, 1e-5f);
    EXPECT_NEAR(r.z, -0.866f, 1e-5f);
}

TEST(ReflectionAngles, TheCheckJudgesBothFieldsAgainstTheExpectedAngle) {
    // A deviation of 61.98: the readout rounds half up to 31, the check expects 30.
    EXPECT_EQ(ReadoutAngle(61.98f), 31);
    EXPECT_EQ(ExpectedAngle(61.98f), 30);
    EXPECT_FLOAT_EQ(ArcFill(30), 0.075f);
    struct Case {
        int i, r;
        AngleVerdict verdict;
        bool green;
        std::string message;
    } cases[] = {
        {31, 31, AngleVerdict::OneOver, true, " Error in value +1 correct value:30"},
        {29, 29, AngleVerdict::OneUnder, true, " Error in value -1 correct value:30"},
        {30, 30, AngleVerdict::Right, true, ""},
        {32, 32, AngleVerdict::Wrong, false, ""},
        {30, 31, AngleVerdict::Unequal, false, ""},
        {12, 40, AngleVerdict::Unequal, false, ""},
    };
    for (const Case& c : cases) {
        const AngleVerdict v = JudgeAngles(c.i, c.r, ExpectedAngle(61.98f));
        EXPECT_EQ(v, c.verdict) << c.i << " " << c.r;
        EXPECT_EQ(Accepted(v), c.green) << c.i << " " << c.r;
        EXPECT_EQ(VerdictMessage(v, 30), c.message) << c.i << " " << c.r;
    }
}

const std::string kBench = "Main/Laws of Reflection/ReflectionBench(Clone)/";
const std::string kPanel = kBench + "ReflectionCanvas/AnglePanel/";

struct LawsOfReflection : light_tk604_test::LightLabScene {
    ReflectionController* bench = nullptr;
    void SetUp() override {
        Load();
        Open("Reflection", kLawsOfReflection);
        bench = ReflectionController::instance.get();
        ASSERT_NE(bench, nullptr);
    }
    void TopView() {
        engine::testkit::Click(world, "Canvas/CamViewButtons/TopViewButton");
        world.RunFor(1.5f);
    }
    // A press on the arm where the camera sees its collider, moved `dy` pixels up, released.
    void DragArm(GameObject* arm, float dy) {
        auto* box = arm->GetComponent<engine::Collider>();
        const Vector3 at = engine::Camera::main()->WorldToScreenPoint(
            box ? box->bounds().center : arm->transform()->position());
        engine::HeadlessInput::Drag({at.x, at.y}, {at.x, at.y + dy}, 10);
        world.RunFor(0.3f);
    }
    float Yaw(GameObject* go) {
        float y = go->transform()->localEulerAngles().y;
        return y > 180 ? y - 360 : y;
    }
};

TEST_F(LawsOfReflection, TheTopViewShowsEqualAnglesAtTheNormalAndTheBeamOnTheTarget) {
    // Outside the top view: the hint to choose it, no readouts.
    EXPECT_TRUE(engine::testkit::Shown(kBench + "ReflectionCanvas/TopViewHint"));
    EXPECT_FALSE(engine::testkit::Shown(kBench + "NormalLine/Readouts"));
    TopView();
    EXPECT_FALSE(engine::testkit::Shown(kBench + "ReflectionCanvas/TopViewHint"));
    EXPECT_EQ(engine::testkit::TextOf(kBench + "NormalLine/Readouts/ReadoutLeft"), "i = 30\xC2\xB0");
    EXPECT_EQ(engine::testkit::TextOf(kBench + "NormalLine/Readouts/ReadoutRight"), "r = 30\xC2\xB0");
    EXPECT_TRUE(bench->emitter->TargetHit);
    EXPECT_TRUE(engine::testkit::Shown(kBench + "GlowDot"));
    EXPECT_TRUE(engine::testkit::Shown(kPanel));
    // The beam is drawn from the laser to the mirror and on to the target.
    EXPECT_GE(bench->emitter->line->positionCount(), 3);
}

TEST_F(LawsOfReflection, TheArmsSwingByADragOnlyInTheTopView) {
    GameObject* laser = bench->Laser.get();
    DragArm(laser, 20);
    EXPECT_NEAR(Yaw(laser), 30, 0.01f);  // the front view: nothing turns
    TopView();
    DragArm(laser, 20);
    EXPECT_NEAR(Yaw(laser), 10, 1);
    // The reflected ray now misses the target and runs off the bench: no glow, no readouts.
    EXPECT_FALSE(engine::testkit::Shown(kBench + "GlowDot"));
    EXPECT_FALSE(engine::testkit::Shown(kPanel));
    // The target swung onto the ray: the glow, and readouts of half the beam's turn.
    DragArm(bench->Target.get(), -20);
    EXPECT_TRUE(engine::testkit::Shown(kBench + "GlowDot"));
    const float d = bench->emitter->deviation();
    EXPECT_NEAR(d / 2, Yaw(laser), 0.1f);
    const std::string a = std::to_string(ReadoutAngle(d)) + "\xC2\xB0";
    EXPECT_EQ(engine::testkit::TextOf(kBench + "NormalLine/Readouts/ReadoutLeft"), "i = " + a);
    EXPECT_EQ(engine::testkit::TextOf(kBench + "NormalLine/Readouts/ReadoutRight"), "r = " + a);
}

TEST_F(LawsOfReflection, ARayThatEscapesHidesTheReadoutsAndMeasuringDoesNothing) {
    TopView();
    // The target swung far from the reflected ray: the ray runs off the bench.
    bench->Target->transform()->SetLocalEulerAngles({0, -80, 0});
    world.RunFor(0.1f);
    EXPECT_FALSE(engine::testkit::Shown(kPanel));
    EXPECT_FALSE(engine::testkit::Shown(kBench + "NormalLine"));
    bench->MeasureValues();
    EXPECT_FALSE(bench->measureValue);
}

TEST_F(LawsOfReflection, MeasuringLooksDownOnTheProtractorAndARightCheckEndsTheRun) {
    TopView();
    engine::testkit::Click(world, kPanel + "MeasureButton");
    world.Step();
    EXPECT_TRUE(bench->measureValue);
    const Vector3 p1 = bench->emitter->linePositions[1];
    const Vector3 cam = engine::Camera::main()->transform()->position();
    EXPECT_NEAR(cam.x, p1.x, 0.05f);
    EXPECT_NEAR(cam.z, p1.z, 0.05f);
    EXPECT_NEAR(bench->Protector->transform()->position().x, p1.x, 1e-4f);
    EXPECT_TRUE(engine::testkit::Shown(kBench + "ReflectionCanvas/BenchViewButton"));
    // The arms stay where they are while measuring.
    DragArm(bench->Laser.get(), 10);
    EXPECT_NEAR(Yaw(bench->Laser.get()), 30, 0.01f);

    engine::testkit::Type(world, kPanel + "IncidenceField", "30");
    engine::testkit::Type(world, kPanel + "ReflectionField", "31");
    engine::testkit::Click(world, kPanel + "CheckButton");
    EXPECT_LT(bench->Panel_I->color.g, 0.6f);  // red
    EXPECT_EQ(bench->count, 0);
    engine::testkit::Type(world, kPanel + "ReflectionField", "30");
    engine::testkit::Click(world, kPanel + "CheckButton");
    EXPECT_GT(bench->Panel_I->color.g, 0.8f);  // green
    EXPECT_EQ(bench->count, 1);
    engine::testkit::Click(world, kPanel + "CheckButton");
    EXPECT_EQ(bench->count, 1);  // a second right check reports nothing more
    world.RunFor(1.5f);
    EXPECT_TRUE(InferencePanelSetText::instance->IsUp());
    EXPECT_EQ(engine::testkit::TextOf(
                  engine::testkit::Any("InferenceCanvas/InferencePanel/Tray/Heading")),
              ReflectionController::kHeading);

    engine::testkit::Click(world, kBench + "ReflectionCanvas/BenchViewButton");
    world.RunFor(1);
    EXPECT_FALSE(bench->measureValue);
    EXPECT_TRUE(engine::Camera::main()->GetComponent<MouseMovement>()->enabled());
}

}  // namespace

namespace {

// In the tour the arms turn one at a time: the target after the top view, then the laser, then
// Measure and Check; the beam still meets the target all along.
TEST_F(LawsOfReflection, TheTourFreesTheTargetThenTheLaserThenMeasureAndCheck) {
    InstructionDataScript::instance->isInstructionClick = true;
    engine::testkit::Click(world, "Canvas/ResetButton");  // the bench again, as the tour opens it
    world.RunFor(1);
    bench = ReflectionController::instance.get();
    auto* target = bench->Target->GetComponent<RotateOnDrag>();
    auto* laser = bench->Laser->GetComponent<RotateOnDrag>();
    EXPECT_TRUE(target->tourLocked && laser->tourLocked);
    EXPECT_FALSE(bench->MeasureValue->interactable);
    TopView();
    EXPECT_FALSE(target->tourLocked);
    EXPECT_TRUE(laser->tourLocked);
    EXPECT_NE(engine::testkit::Any("Canvas/ExperimentInstructions/WorldSpaceInstruction(Clone)"), nullptr);
    DragArm(bench->Target.get(), -4);
    EXPECT_TRUE(target->tourLocked) << "each arm serves once";
    EXPECT_FALSE(laser->tourLocked);
    DragArm(bench->Laser.get(), 4);
    EXPECT_TRUE(laser->tourLocked);
    EXPECT_TRUE(bench->MeasureValue->interactable);
    EXPECT_TRUE(engine::testkit::Shown(kPanel + "MeasureButton/MeasureHint"));
    EXPECT_TRUE(bench->emitter->TargetHit);
    engine::testkit::Click(world, kPanel + "MeasureButton");
    EXPECT_TRUE(bench->CheckValue->interactable);
    EXPECT_TRUE(engine::testkit::Shown(kPanel + "CheckButton/CheckHint"));
    InstructionDataScript::instance->isInstructionClick = false;
}

// The target's bubble's "Do it" leads on to the laser's bubble (closing itself after the laser's had
// opened, it used to take that one with it and leave the student with no bubble).
TEST_F(LawsOfReflection, TheTargetBubblesButtonBringsTheLaserBubble) {
    InstructionDataScript::instance->isInstructionClick = true;
    engine::testkit::Click(world, "Canvas/ResetButton");
    world.RunFor(1);
    TopView();
    const std::string bubble = "Canvas/ExperimentInstructions/WorldSpaceInstruction(Clone)";
    ASSERT_TRUE(world.RunUntil([&] { return engine::testkit::Shown(bubble); }, 2));
    engine::testkit::Click(world, bubble + "/BubbleActions/BubbleButton");
    world.Step();
    EXPECT_EQ(engine::testkit::ShownTextOf(bubble),
              "Click and drag the light source left or right to adjust the reflected light into hitting the target");
    InstructionDataScript::instance->isInstructionClick = false;
}

}  // namespace
