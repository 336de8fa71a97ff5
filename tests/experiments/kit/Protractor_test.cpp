// The light benches' protractor on a small bench headless: dragged by the pointer into place (and
// not by a drag that starts beside it), stepped through its preset orientations with the normal line
// that goes with each, switched between its printings, its normal line at the marked spots, and the
// continuous turn, resize and arrow nudges of the profile that has them.
#include "experiments/kit/protractor/Protractor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/input/Input.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/Children.h"
#include "engine/testing/TestWorld.h"
#include "experiments/kit/camera/PartGrab.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace ProtractorRef {

inline constexpr char kModule[] = "ProtractorRef";
using Lab = kit::Module<kModule>;

// The stepped copy, with a bench's hooks counted.
class Stepped : public Lab::Thin<Stepped, kit::Protractor, "Stepped"> {
  public:
    int presses = 0, releases = 0, lastPreset = -1;
    bool lastSwitchTo180 = false;

  protected:
    void Pressed() override { ++presses; }
    void Released() override { ++releases; }
    void PresetTurned(int count) override { lastPreset = count; }
    void ScaleSwitched(bool to180) override { lastSwitchTo180 = to180; }
};

class Turning : public Lab::Thin<Turning, kit::Protractor, "Turning"> {
  public:
    Turning() { UseProfile(kit::ProtractorProfile::TurnAndSize()); }
};

}  // namespace ProtractorRef

QUILLET_REGISTER(ProtractorRefModule) { kit::RegisterThin<ProtractorRef::Lab, ProtractorRef::Stepped, ProtractorRef::Turning>(); }

namespace {

using engine::GameObject;
using engine::HeadlessInput;
using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;

// A camera 3 m in front of the protractor, which is turned a quarter round so that its own left and
// up axes are the screen's up and right; its rotating part carries the two normal lines; four
// preset orientations beside it; the two marked spots to its right, overlapping each other, and an
// unmarked one to its left, all three where the pointer's ray passes through them.
std::string Bench(const std::string& type) {
    return R"({"objects":[
  {"id":1,"name":"Main Camera","tag":"MainCamera","components":[{"type":"Camera","fieldOfView":60}],
   "transform":{"position":[0,0,-3]}},
  {"id":2,"name":"Protractor","transform":{"rotation":[0,0,-90]},
   "components":[{"type":"BoxCollider","size":[0.4,0.4,0.02]},{"type":"Rigidbody","useGravity":false,"isKinematic":true},
    {"type":")" + type + R"(","protractorRot":{"ref":3},"normaLineVertical":{"ref":4},"normalLineHorizontal":{"ref":5},
     "normalLine":{"ref":6},"protRotVectors":[{"ref":10},{"ref":11},{"ref":12},{"ref":13}],
     "rotSpeedP":2,"totalProCount":4}],
   "children":[{"id":3,"name":"Rot","children":[
     {"id":4,"name":"Vertical","active":false},{"id":5,"name":"Horizontal","active":false}]},
     {"id":6,"name":"Normal","active":false}]},
  {"id":10,"name":"P0","transform":{"rotation":[0,0,10]}},
  {"id":11,"name":"P1","transform":{"rotation":[0,0,20]}},
  {"id":12,"name":"P2","transform":{"rotation":[0,0,30]}},
  {"id":13,"name":"P3","transform":{"rotation":[0,0,40]}},
  {"id":20,"name":"PTrigger","layer":2,"transform":{"position":[1,0,0]},
   "components":[{"type":"BoxCollider","size":[0.3,0.3,0.3],"isTrigger":true}]},
  {"id":21,"name":"PTrigger_Two","layer":2,"transform":{"position":[1.5,0,0]},
   "components":[{"type":"BoxCollider","size":[0.3,0.3,0.3],"isTrigger":true}]},
  {"id":22,"name":"Spot","layer":2,"transform":{"position":[-1,0,0]},
   "components":[{"type":"BoxCollider","size":[0.3,0.3,0.3],"isTrigger":true}]}]})";
}

struct KitProtractor : ::testing::Test {
    engine::testkit::TestWorld world;
    void Load(const std::string& type) {
        HeadlessInput::Reset();
        const engine::SceneLoadResult r = world.LoadSceneText(Bench(type), "Bench");
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    void TearDown() override { HeadlessInput::Reset(); }
    engine::Transform* body() { return GameObject::Find("Protractor")->transform(); }
    engine::Transform* rot() { return GameObject::Find("Protractor")->transform()->Find("Rot"); }
    bool Shown(const std::string& path) {
        engine::Transform* t = body()->Find(path);
        return t && t->gameObject()->activeInHierarchy();
    }
    Vector2 ScreenOf(Vector3 p) {
        const Vector3 s = engine::Camera::main()->WorldToScreenPoint(p);
        return {s.x, s.y};
    }
    void Drag(Vector2 from, Vector2 by) {
        HeadlessInput::Drag(from, {from.x + by.x, from.y + by.y}, 6);
        while (HeadlessInput::PendingFrames() > 0) world.Step();
        world.Step();
    }
    // Drags the protractor by its middle so that it travels `by` in world units (X right, Y up).
    void DragBy(Vector3 by) {
        const float perPixel = 2 * std::numbers::pi_v<float> / 180.f * engine::Input::mouseSensitivity;
        Drag(ScreenOf(body()->position()), {by.x / perPixel, by.y / perPixel});
    }
    // The rotating part's turn in the world (the presets are world orientations) and on the body.
    float RotZ() { return std::fmod(rot()->eulerAngles().z + 360.f, 360.f); }
    float TurnOnBody() {
        const float z = std::fmod(rot()->localEulerAngles().z + 360.f, 360.f);
        return z > 180 ? z - 360 : z;
    }
    ProtractorRef::Stepped* stepped() { return ProtractorRef::Stepped::instance.get(); }
};

TEST_F(KitProtractor, ADragOnItMovesItWithThePointerAndADragBesideItDoesNot) {
    Load("ProtractorRef.Stepped");
    // Each pixel of the pointer's travel moves it by rotSpeedP x sensitivity degrees' worth, in the
    // pointer's own direction.
    HeadlessInput::Drag(ScreenOf(body()->position()), ScreenOf(body()->position()) + Vector2(60, 40), 6);
    bool heldMidway = false;
    while (HeadlessInput::PendingFrames() > 0) {
        world.Step();
        heldMidway = heldMidway || kit::PartGrab::Held();
    }
    world.Step();
    const float k = 2 * std::numbers::pi_v<float> / 180.f * engine::Input::mouseSensitivity;
    EXPECT_NEAR(body()->position().x, 60 * k, 1e-4f);
    EXPECT_NEAR(body()->position().y, 40 * k, 1e-4f);
    EXPECT_NEAR(body()->position().z, 0, 1e-5f);
    EXPECT_TRUE(heldMidway) << "the lab's camera must not turn with the same drag";
    EXPECT_FALSE(kit::PartGrab::Held());
    EXPECT_EQ(stepped()->presses, 1);
    EXPECT_EQ(stepped()->releases, 1);

    const Vector3 before = body()->position();
    Drag(ScreenOf(Vector3(0.8f, 0.8f, 0)), {-80, -80});
    EXPECT_NEAR((body()->position() - before).magnitude(), 0, 1e-6f);
    EXPECT_EQ(stepped()->presses, 1);
}

TEST_F(KitProtractor, TheRotationButtonStepsThroughThePresetsAndWrapsToTheSecond) {
    Load("ProtractorRef.Stepped");
    struct Press {
        float turnedTo;  // the preset's angle the rotating part glides to
        int count;       // protCount after the press
        bool vertical;   // which normal line shows
    } presses[] = {{10, 1, false}, {20, 2, true}, {30, 3, false}, {40, 1, false}, {20, 2, true}, {30, 3, false}};
    int n = 0;
    for (const Press& p : presses) {
        stepped()->ProtractorRotClockWise();
        world.RunFor(0.5f);
        EXPECT_GT(std::fabs(RotZ() - p.turnedTo), 0.01f) << "press " << n << ": a glide, not a jump";
        world.RunFor(0.7f);
        EXPECT_NEAR(RotZ(), p.turnedTo, 0.01f) << "press " << n;
        EXPECT_EQ(stepped()->protCount, p.count) << "press " << n;
        EXPECT_EQ(stepped()->lastPreset, p.count) << "press " << n;
        EXPECT_EQ(Shown("Rot/Vertical"), p.vertical) << "press " << n;
        EXPECT_EQ(Shown("Rot/Horizontal"), !p.vertical) << "press " << n;
        ++n;
    }
}

TEST_F(KitProtractor, APressPastTheCycleTurnsNothingAndAtItsEndStartsItAgain) {
    Load("ProtractorRef.Stepped");
    struct Case {
        int countBefore, countAfter;
        bool horizontal;
    } cases[] = {{4, 1, true}, {5, 5, false}, {9, 9, false}};
    for (const Case& c : cases) {
        stepped()->protCount = c.countBefore;
        kit::Show(body()->Find("Rot/Horizontal")->gameObject(), false);
        const float before = RotZ();
        stepped()->ProtractorRotClockWise();
        world.RunFor(1.2f);
        EXPECT_NEAR(RotZ(), before, 1e-3f) << c.countBefore;
        EXPECT_EQ(stepped()->protCount, c.countAfter) << c.countBefore;
        EXPECT_EQ(Shown("Rot/Horizontal"), c.horizontal) << c.countBefore;
    }
}

TEST_F(KitProtractor, TheScaleSwitchAlternatesTheTwoPrintings) {
    Load("ProtractorRef.Stepped");
    engine::GameObject* go = body()->gameObject();
    auto* scale = go->AddComponent<engine::Image>();
    stepped()->protractorScale = scale;
    stepped()->scale0 = std::make_shared<engine::Sprite>();
    stepped()->scale180 = std::make_shared<engine::Sprite>();
    for (int press = 1; press <= 4; ++press) {
        stepped()->ProtractorScaleToggle();
        const bool on180 = press % 2 == 1;
        EXPECT_EQ(stepped()->isPNumberToggle, on180) << press;
        EXPECT_EQ(scale->sprite, on180 ? stepped()->scale180 : stepped()->scale0) << press;
        EXPECT_EQ(stepped()->lastSwitchTo180, on180) << press;
    }
}

TEST_F(KitProtractor, TheNormalLineShowsAtAMarkedSpotAndGoesWhenEitherSpotIsLeft) {
    Load("ProtractorRef.Stepped");
    DragBy({-1, 0, 0});  // onto an unmarked spot
    EXPECT_FALSE(Shown("Normal"));
    DragBy({2, 0, 0});  // onto PTrigger
    EXPECT_TRUE(Shown("Normal"));
    DragBy({0.25f, 0, 0});  // into PTrigger_Two as well, still inside PTrigger
    EXPECT_TRUE(Shown("Normal"));
    DragBy({-0.2f, 0, 0});  // out of PTrigger_Two only
    EXPECT_NEAR(body()->position().x, 1.05f, 2e-3f);
    EXPECT_FALSE(Shown("Normal")) << "leaving either spot hides the line";
    DragBy({0, 1, 0});
    EXPECT_FALSE(Shown("Normal"));
}

TEST_F(KitProtractor, TheTurningCopyTurnsWhileHeldResizesAndTakesArrowNudges) {
    Load("ProtractorRef.Turning");
    auto* p = ProtractorRef::Turning::instance.get();
    p->RotateProtractor(true);
    world.RunFor(2.f);
    p->RotateProtractor(false);
    world.RunFor(1.f);
    EXPECT_NEAR(TurnOnBody(), 16, 0.2f);
    p->RotateProtractorAniClock(true);
    world.RunFor(1.f);
    p->RotateProtractorAniClock(false);
    EXPECT_NEAR(TurnOnBody(), 8, 0.2f);

    const float dt = 1.f / 60.f;
    world.Step(dt);
    p->ResizeProtractor("increase");
    EXPECT_NEAR(rot()->localScale.x, 1 + dt, 1e-5f);
    EXPECT_TRUE(p->isScalingProtractor);
    p->ResizeProtractor("decrease");
    EXPECT_NEAR(rot()->localScale.y, (1 + dt) * (1 - dt), 1e-5f);
    EXPECT_FALSE(p->isScalingProtractor);

    struct Nudge {
        KeyCode key;
        Vector3 by;
    } nudges[] = {{KeyCode::LeftArrow, {-0.01f, 0, 0}},
                  {KeyCode::RightArrow, {0.01f, 0, 0}},
                  {KeyCode::UpArrow, {0, 0.01f, 0}},
                  {KeyCode::DownArrow, {0, -0.01f, 0}}};
    for (const Nudge& n : nudges) {
        const Vector3 before = body()->position();
        HeadlessInput::PressKey(n.key);
        world.Step();
        world.Step();  // held: one nudge per press
        HeadlessInput::ReleaseKey(n.key);
        world.Step();
        const Vector3 moved = body()->position() - before;
        EXPECT_NEAR(moved.x, n.by.x, 1e-5f);
        EXPECT_NEAR(moved.y, n.by.y, 1e-5f);
    }
}

TEST_F(KitProtractor, TheSteppedCopyNeitherTurnsOnItsOwnNorTakesArrowKeys) {
    Load("ProtractorRef.Stepped");
    stepped()->RotateProtractor(true);
    HeadlessInput::PressKey(KeyCode::RightArrow);
    world.RunFor(1.f);
    HeadlessInput::ReleaseKey(KeyCode::RightArrow);
    EXPECT_NEAR(TurnOnBody(), 0, 1e-4f);
    EXPECT_NEAR(body()->position().x, 0, 1e-6f);
}

}  // namespace
