// The kit's drag along one axis, on a small bench headless: a press on the tagged part takes it and
// it follows the pointer along its axis only, within its limits, in its stand's space; a press off
// the part drags nothing even when the pointer then passes over it; a lab's gate refuses the press.
#include "experiments/kit/parts/AxisDrag.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "experiments/kit/camera/PartGrab.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace AxisDragRef {

inline constexpr char kModule[] = "AxisDragRef";
using Lab = kit::Module<kModule>;

class Slide : public Lab::Thin<Slide, kit::AxisDrag, "Slide"> {
  public:
    bool open = true;
    int moves = 0;

  protected:
    bool CanGrab() const override { return open; }
    void Moved() override { ++moves; }
};

}  // namespace AxisDragRef

QUILLET_REGISTER(AxisDragRefModule) {
    using S = AxisDragRef::Slide;
    kit::ClassOf<AxisDragRef::Lab, S>()
        .Field("tagName", &S::tagName)
        .Field("minValue", &S::minValue)
        .Field("maxValue", &S::maxValue);
}

namespace {

using engine::HeadlessInput;
using engine::Vector2;
using engine::Vector3;

// A camera 3 m in front of a stand that stands 1 m to the right; on the stand, the scale (tagged)
// and a box beside it (untagged).
const char* kBench = R"({"objects":[
  {"id":1,"name":"Main Camera","tag":"MainCamera","components":[{"type":"Camera","fieldOfView":60}],
   "transform":{"position":[0,0,-3]}},
  {"id":2,"name":"Drag","components":[{"type":"AxisDragRef.Slide","tagName":"Scale","minValue":-0.5,"maxValue":0.4}]},
  {"id":3,"name":"Stand","transform":{"position":[1,0,0]},"children":[
    {"id":4,"name":"Scale","tag":"Scale","components":[{"type":"BoxCollider","size":[0.2,0.2,0.2]}],
     "transform":{"position":[-0.3,0,0]}},
    {"id":5,"name":"Box","components":[{"type":"BoxCollider","size":[0.2,0.2,0.2]}],
     "transform":{"position":[-0.3,-0.6,0]}}]}]})";

struct KitAxisDrag : ::testing::Test {
    engine::testkit::TestWorld world;
    void SetUp() override {
        HeadlessInput::Reset();
        const engine::SceneLoadResult r = world.LoadSceneText(kBench, "Bench");
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    void TearDown() override { HeadlessInput::Reset(); }
    engine::Transform* scale() { return engine::GameObject::Find("Scale")->transform(); }
    AxisDragRef::Slide* drag() { return AxisDragRef::Slide::instance.get(); }
    Vector2 ScreenOf(Vector3 world) {
        const Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Presses at `from`, moves by `by` pixels over a few frames, releases.
    void Drag(Vector2 from, Vector2 by) {
        HeadlessInput::Drag(from, {from.x + by.x, from.y + by.y}, 6);
        while (HeadlessInput::PendingFrames() > 0) world.Step();
        world.Step();
    }
};

TEST_F(KitAxisDrag, TheTakenPartSlidesAlongItsAxisWithinItsLimitsInItsStandsSpace) {
    const Vector2 at = ScreenOf(scale()->position());
    // A small move right and up: only x follows, by what the pointer moved at the part's depth.
    const Vector2 step = ScreenOf(scale()->position() + Vector3(0.1f, 0, 0));
    Drag(at, {step.x - at.x, 80});
    EXPECT_NEAR(scale()->localPosition.x, -0.2f, 0.01f) << "the stand's space, not the world's";
    EXPECT_FLOAT_EQ(scale()->localPosition.y, 0);
    EXPECT_FLOAT_EQ(scale()->localPosition.z, 0);
    EXPECT_GT(drag()->moves, 0);
    EXPECT_FALSE(drag()->isDragging);

    struct Case {
        const char* what;
        float pixels;
        float x;
    } cases[] = {{"far right stops at the upper limit", 2000, 0.4f}, {"far left at the lower", -4000, -0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Drag(ScreenOf(scale()->position()), {c.pixels, 0});
        EXPECT_NEAR(scale()->localPosition.x, c.x, 1e-4f);
    }
}

TEST_F(KitAxisDrag, APressOffThePartOrRefusedByTheLabDragsNothing) {
    const Vector3 start = scale()->localPosition;
    // Pressed on the untagged box, then swept across the scale.
    Drag(ScreenOf(engine::GameObject::Find("Box")->transform()->position()), {0, 200});
    EXPECT_EQ(scale()->localPosition.x, start.x);
    EXPECT_EQ(drag()->target.get(), nullptr);

    drag()->open = false;
    Drag(ScreenOf(scale()->position()), {150, 0});
    EXPECT_EQ(scale()->localPosition.x, start.x) << "the lab's gate holds";
    EXPECT_FALSE(kit::PartGrab::Held());
}

}  // namespace
