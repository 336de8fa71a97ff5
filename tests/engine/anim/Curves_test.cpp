/*
 * Checks that the curves in a clip move, scale, show, colour and light the objects they name, at
 * the right times and with the right blends. Scenes are built from text, run in steps of 0.25 s
 * and then read back from the objects themselves. The first group drives a stand through an
 * Animator, the next test does the same with the legacy Animation, and the last two cover bad
 * curves: those refused at load and one whose object is absent at play time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"

using engine::Animator;
using engine::GameObject;
using engine::Vector3;

namespace {

// An object by its path from a root, inactive ones included.
GameObject* Obj(const std::string& path) {
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value; after the
    // failure is recorded, the null still goes back to the caller.
    GameObject* go = engine::testkit::Any(path);
    EXPECT_NE(go, nullptr) << path;
    return go;
}

// A stand with a test tube, its liquid and a flame; the stand's animator moves them.
std::string Bench(const std::string& states, const std::string& transitions = "[]") {
    // States and transitions are pasted in as raw JSON lists. Bubbles starts inactive and the
    // light at 0, so a test can tell a curve's work from the starting values.
    return R"({'objects': [{'id': 1, 'name': 'Stand', 'components': [
        {'type': 'Animator', 'controller': {'name': 'Stand', 'layers': [{'name': 'Base Layer', 'states': )" +
           states + ", 'transitions': " + transitions + R"(}]}}],
      'children': [
        {'id': 2, 'name': 'Tube', 'children': [
           {'id': 3, 'name': 'Liquid', 'components': [{'type': 'MeshRenderer'}]},
           {'id': 4, 'name': 'Bubbles', 'active': false}]},
        {'id': 5, 'name': 'Flame', 'components': [{'type': 'Light', 'intensity': 0},
           {'type': 'SkinnedMeshRenderer', 'sharedMesh': {'name': 'flame', 'blendShapeNames': ['Tall', 'Wide']}}]}]}]})";
}

// One clip with each kind of value: whole vectors, a single axis, a flag, a colour as hex text or
// as numbers, a blend shape by name and a component's field. It gives no length, so its last key
// at 4 s sets it. Tilt has its first key at 1 s, which tests the time before a curve begins.
const char* kPour = R"([{'name': 'Pour', 'curves': [
    {'path': 'Tube', 'property': 'localPosition', 'keys': [[0, [0, 0, 0]], [2, [1, 2, 0]], [4, [1, 2, 4]]]},
    {'path': 'Tube', 'property': 'localEulerAngles.z', 'keys': [[1, 0], [3, 90]]},
    {'path': 'Tube', 'property': 'localScale', 'interpolation': 'constant', 'keys': [[0, [1, 1, 1]], [2, [2, 2, 2]]]},
    {'path': 'Tube/Bubbles', 'property': 'active', 'keys': [[0, false], [2.5, true]]},
    {'path': 'Tube/Liquid', 'property': 'material._Color', 'keys': [[0, '#FFFFFF'], [4, [0.5, 0.5, 0.5, 1]]]},
    {'path': 'Tube/Liquid', 'property': 'material._Brightness', 'keys': [[0, 0], [4, 2]]},
    {'path': 'Flame', 'property': 'blendShape.Wide', 'keys': [[0, 0], [4, 100]]},
    {'path': 'Flame', 'property': 'Light.intensity', 'interpolation': 'smooth', 'keys': [[0, 0], [2, 1], [4, 1]]}]}])";

struct CurvesTest : ::testing::Test {
    engine::testkit::TestWorld world;
    Animator* animator = nullptr;
    // Needs a scene with an object named Stand, which the texts from Bench have; the animator is
    // fetched again on each load.
    void Load(const std::string& scene) {
        auto r = world.LoadSceneText(scene);
        ASSERT_TRUE(r.ok) << r.error;
        animator = Obj("Stand")->GetComponent<Animator>();
    }
    Vector3 TubeAt() { return Obj("Stand/Tube")->transform()->localPosition; }
};

TEST_F(CurvesTest, AClipsCurvesSetItsPropertiesAtTheirTimes) {
    Load(Bench(kPour));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 4) << "a clip lasts until its last key";
    struct Row {
        float time;
        Vector3 tube;
        float tilt, scale;
        bool bubbles;
        float grey, brightness, wide, light;
    };
    // In the first row, 0.5 s is a quarter of the way to the key at 2 s, so the tube is at (0.25,
    // 0.5, 0). Tilt waits at 0 for its first key, and grey is 1 - 0.5 / 8 = 0.9375. The smooth
    // light gives 3 * 0.0625 - 2 * 0.015625 = 0.15625 instead of 0.25.
    const Row rows[] = {
        {0.5f, {0.25f, 0.5f, 0}, 0, 1, false, 0.9375f, 0.25f, 12.5f, 0.15625f},
        {1.5f, {0.75f, 1.5f, 0}, 22.5f, 1, false, 0.8125f, 0.75f, 37.5f, 0.84375f},
        {2.5f, {1, 2, 1}, 67.5f, 2, true, 0.6875f, 1.25f, 62.5f, 1},
        {3.5f, {1, 2, 3}, 90, 2, true, 0.5625f, 1.75f, 87.5f, 1},
        {6.0f, {1, 2, 4}, 90, 2, true, 0.5f, 2, 100, 1},  // held at the end
    };
    float now = 0;
    for (const Row& row : rows) {
        // Runs only the difference from the row before, as the world keeps its time. Row times are
        // multiples of the 0.25 s step, so frames land on them exactly and the tolerances can be
        // tight.
        world.RunFor(row.time - now, 0.25f);
        now = row.time;
        SCOPED_TRACE("at " + std::to_string(row.time) + " s");
        Vector3 p = TubeAt();
        EXPECT_NEAR(p.x, row.tube.x, 1e-4f);
        EXPECT_NEAR(p.y, row.tube.y, 1e-4f);
        EXPECT_NEAR(p.z, row.tube.z, 1e-4f);
        EXPECT_NEAR(Obj("Stand/Tube")->transform()->localEulerAngles().z, row.tilt, 1e-2f);
        EXPECT_FLOAT_EQ(Obj("Stand/Tube")->transform()->localScale.x, row.scale) << "constant keys hold";
        EXPECT_EQ(Obj("Stand/Tube/Bubbles")->activeSelf(), row.bubbles);
        auto* liquid = Obj("Stand/Tube/Liquid")->GetComponent<engine::Renderer>();
        EXPECT_NEAR(liquid->GetDrawnColor("_Color").r, row.grey, 1e-4f);
        EXPECT_NEAR(liquid->GetDrawnFloat("_Brightness"), row.brightness, 1e-4f);
        // Index 1 is 'Wide', the second name in the mesh's list, which is the shape the curve
        // names.
        EXPECT_NEAR(Obj("Stand/Flame")->GetComponent<engine::SkinnedMeshRenderer>()->GetBlendShapeWeight(1),
                    row.wide, 1e-3f);
        EXPECT_NEAR(Obj("Stand/Flame")->GetComponent<engine::Light>()->intensity, row.light, 1e-4f)
            << "smooth keys ease in and stay flat past a level key";
    }
}

TEST_F(CurvesTest, AGivenLengthHoldsAndALoopingClipWraps) {
    Load(Bench(R"([{'name': 'Short', 'length': 1, 'curves': [
        {'path': 'Tube', 'property': 'localPosition.x', 'keys': [[0, 0], [2, 4]]}]},
      {'name': 'Rock', 'loop': true, 'curves': [{'path': 'Tube', 'property': 'localPosition.y', 'keys': [[0, 0], [1, 1]]}]}])"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1) << "a length given stays";
    // Short stops at 1 s although its curve runs to 2 s, so x stays at 2, half of 4, for the
    // remaining time.
    world.RunFor(3, 0.25f);
    EXPECT_NEAR(TubeAt().x, 2, 1e-4f) << "the clip ends at its length, half-way along the curve";
    animator->Play("Rock");
    // 2.5 s is two passes of Rock and half of a third, where y is 0.5.
    world.RunFor(2.5f, 0.25f);
    EXPECT_NEAR(TubeAt().y, 0.5f, 1e-4f) << "a looping clip's curves start over each pass";
}

// Each state holds the tube still, at -1 or at 1, so during a blend x shows the weight directly.
// Only Right drives the light, with a single key.
const char* kTwoPlaces =
    R"([{'name': 'Left', 'curves': [{'path': 'Tube', 'property': 'localPosition', 'keys': [[0, [-1, 0, 0]], [1, [-1, 0, 0]]]}]},
    {'name': 'Right', 'curves': [{'path': 'Tube', 'property': 'localPosition', 'keys': [[0, [1, 0, 0]], [1, [1, 0, 0]]]},
                                 {'path': 'Flame', 'property': 'Light.intensity', 'keys': [[0, 4]]}]}])";

// The path '../LimeWater' climbs from the animator's own object to its parent and down to a
// sibling. Half-way through the second, the scale has gone from 1 to 0.75.
TEST_F(CurvesTest, APartsClipMovesApparatusBesideIt) {
    auto r = world.LoadSceneText(R"({'objects': [{'id': 1, 'name': 'Bench', 'children': [
        {'id': 2, 'name': 'Tube', 'components': [{'type': 'Animator', 'controller': {'name': 'Tube', 'layers': [{'states': [
            {'name': 'Heat', 'curves': [{'path': '../LimeWater', 'property': 'localScale.y', 'keys': [[0, 1], [1, 0.5]]}]}]}]}}]},
        {'id': 3, 'name': 'LimeWater'}]}]})");
    ASSERT_TRUE(r.ok) << r.error;
    world.RunFor(0.5f, 0.25f);
    EXPECT_NEAR(Obj("Bench/LimeWater")->transform()->localScale.y, 0.75f, 1e-4f);
}

TEST_F(CurvesTest, ACrossFadeBlendsTheTwoStates) {
    Load(Bench(kTwoPlaces));
    world.RunFor(0.5f, 0.25f);
    EXPECT_NEAR(TubeAt().x, -1, 1e-4f);
    animator->CrossFadeInFixedTime("Right", 1);
    // The transition shows at once, before a step: Left stays the current state and Right is
    // reported as the next one.
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).name, "Right");
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Left")
        << "the blend starts from the state playing";
    // Half of the 1 s fade: x is (-1 + 1) / 2 = 0, and the light is half-way from its scene value
    // 0 to 4.
    world.RunFor(0.5f, 0.25f);
    EXPECT_NEAR(TubeAt().x, 0, 1e-4f) << "half-way through the blend, half-way between the two";
    EXPECT_NEAR(Obj("Stand/Flame")->GetComponent<engine::Light>()->intensity, 2, 1e-4f)
        << "a value only the new state drives blends from where it stood";
    // The fade is complete, so Right has become the current state.
    world.RunFor(0.5f, 0.25f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Right");
    EXPECT_NEAR(TubeAt().x, 1, 1e-4f);

    // A duration of 0 is as instant as Play.
    animator->CrossFade("Left", 0);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Left");
}

TEST_F(CurvesTest, TransitionsWithADurationTakeTheirTime) {
    Load("" + Bench(kTwoPlaces,
                    R"([{'from': 'Left', 'to': 'Right', 'hasExitTime': true, 'exitTime': 1, 'duration': 2},
        {'from': 'Right', 'to': 'Left', 'hasExitTime': true, 'exitTime': 1}])"));
    // Left is 1 s long and leaves at exit time 1, so the 2 s blend begins here, is half done at 2
    // s and ends at 3 s. The way back has no duration and is immediate.
    world.RunFor(1, 0.25f);
    EXPECT_TRUE(animator->IsInTransition(0));
    world.RunFor(1, 0.25f);
    EXPECT_NEAR(TubeAt().x, 0, 1e-4f);
    world.RunFor(1, 0.25f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Right");
    EXPECT_NEAR(TubeAt().x, 1, 1e-4f);
    // Right has already played two seconds, past its exit time: back to Left at once.
    world.Step(0.25f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Left");
    EXPECT_NEAR(TubeAt().x, -1, 1e-4f);
}

// Slide is the default clip and starts without a call to Play. It moves x from 0 to 2 in 2 s,
// while Back keeps x at -2, which makes the blended value easy to work out.
TEST(LegacyCurves, AClipPlayedOnceHoldsItsLastPoseAndCrossFadesBlend) {
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneText(R"({'objects': [{'id': 1, 'name': 'Dish', 'components': [
        {'type': 'Animation', 'clip': {'name': 'Slide', 'curves': [{'property': 'localPosition.x', 'keys': [[0, 0], [2, 2]]}]},
         'clips': [{'name': 'Back', 'loop': true, 'curves': [{'property': 'localPosition.x', 'keys': [[0, -2], [10, -2]]}]}]}]}]})");
    ASSERT_TRUE(r.ok) << r.error;
    auto* dish = Obj("Dish");
    auto* anim = dish->GetComponent<engine::Animation>();
    world.RunFor(1, 0.25f);
    EXPECT_NEAR(dish->transform()->localPosition.x, 1, 1e-4f);
    world.RunFor(2, 0.25f);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_NEAR(dish->transform()->localPosition.x, 2, 1e-4f) << "held at the clip's end";
    // A value no clip would give: if the ended clip were still writing its last pose, x would
    // return to 2.
    dish->transform()->localPosition.x = 5;
    world.RunFor(1, 0.25f);
    EXPECT_FLOAT_EQ(dish->transform()->localPosition.x, 5) << "an ended clip sets nothing more";

    anim->Play("Slide");
    world.RunFor(1, 0.25f);
    ASSERT_TRUE(anim->CrossFade("Back", 1));
    world.RunFor(0.5f, 0.25f);
    // Slide keeps moving during the fade and has reached 1.5; mixed equally with Back's -2 that is
    // -0.25.
    EXPECT_NEAR(dish->transform()->localPosition.x, (1.5f + -2.f) / 2, 1e-4f);
    // Takes the time beyond the 1 s fade, after which Slide has stopped and x is Back's alone.
    world.RunFor(1, 0.25f);
    EXPECT_FALSE(anim->IsPlaying("Slide"));
    EXPECT_NEAR(dish->transform()->localPosition.x, -2, 1e-4f);
}

TEST(CurveDiagnostics, BadCurvesNameTheSceneAndThePlace) {
    struct Case {
        const char* curve;
        const char* message;
    };
    // Each row pairs one faulty curve with the part of the message that must name its place and
    // cause. A misspelt property, a field the component lacks, keys out of order, a wrong number
    // of values, a negative time and an empty key list are covered.
    const Case cases[] = {
        {"{'property': 'localPositon', 'keys': [[0, [0, 0, 0]]]}",
         "states[0].curves[0].property: unknown property 'localPositon'"},
        {"{'property': 'Light.brightness', 'keys': [[0, 1]]}",
         "curves[0].property: unknown property 'Light.brightness': Light has no field 'brightness'"},
        {"{'property': 'localScale', 'keys': [[0, [1, 1, 1]], [2, [2, 2, 2]], [1, [1, 1, 1]]]}",
         "curves[0].keys[2]: keys out of time order"},
        {"{'property': 'localScale', 'keys': [[0, 1]]}",
         "curves[0].keys: property 'localScale' takes 3 numbers"},
        {"{'property': 'active', 'keys': [[-1, true]]}", "curves[0].keys[0]: a key's time must be"},
        {"{'property': 'active', 'keys': []}", "curves[0].keys: a curve needs a list of keys"},
    };
    for (const Case& c : cases) {
        engine::testkit::TestWorld world;
        std::string scene =
            R"({'objects': [{'id': 1, 'name': 'Stand', 'components': [{'type': 'Animator', 'controller':
            {'name': 'Stand', 'layers': [{'states': [{'name': 'Pour', 'curves': [)" +
            std::string(c.curve) + "]}]}]}}]}]}";
        auto r = world.LoadSceneText(scene, "Bench");
        EXPECT_FALSE(r.ok) << c.curve;
        // The start of the message must lead to the scene and component, and the row's own text to
        // the curve or key within it.
        EXPECT_NE(r.error.find("scene 'Bench': objects[0].components[0]"), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
    }
}

TEST(CurveDiagnostics, ACurveWhoseObjectIsMissingIsReportedOnceAndSkipped) {
    engine::testkit::TestWorld world;
    // Set up before the load, so that messages from loading as well as from playing are counted.
    engine::Log::Capture log;
    auto r =
        world.LoadSceneText(R"({'objects': [{'id': 1, 'name': 'Stand', 'components': [{'type': 'Animator',
        'controller': {'name': 'Stand', 'layers': [{'states': [{'name': 'Pour', 'curves': [
          {'path': 'Tube', 'property': 'localPosition.x', 'keys': [[0, 0], [1, 1]]},
          {'property': 'localPosition.y', 'keys': [[0, 0], [1, 1]]}]}]}]}}]}]})");
    // The absent Tube does not make the load fail, unlike the faulty curves above.
    ASSERT_TRUE(r.ok) << r.error;
    world.RunFor(0.5f, 0.25f);
    EXPECT_NEAR(Obj("Stand")->transform()->localPosition.y, 0.5f, 1e-4f) << "the other curves still play";
    // The run takes two steps of 0.25 s, so a report on each frame would be counted twice.
    int told = 0;
    for (auto& line : log.Lines())
        if (line.find("curve 'Tube' 'localPosition.x' finds no object there") != std::string::npos) ++told;
    EXPECT_EQ(told, 1);
}

}  // namespace
