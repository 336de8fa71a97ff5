// A step bubble placed by the kit (kit/bench/BenchParts.h): its pointer on the anchor's screen point,
// its panel up and to the right of it, and its "Do it" button with the panel wherever the bubble goes.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestWorld.h"
#include "experiments/kit/bench/BenchParts.h"

namespace {

using engine::GameObject;

// A camera looking along +z and a bubble as the tour's template makes it: pointer, panel with its
// text, actions with the button; all at the bubble's centre, as a fresh copy stands.
constexpr char kScene[] = R"({"objects": [
  {"id": 1, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -5]},
   "components": [{"type": "Camera"}]},
  {"id": 2, "name": "Bubble", "transform": {"position": [0, 0, 0]}, "children": [
    {"id": 3, "name": "Pointer"},
    {"id": 4, "name": "Panel", "children": [{"id": 5, "name": "BubbleText"}]},
    {"id": 6, "name": "BubbleActions", "children": [{"id": 7, "name": "BubbleButton"}]}]}]})";

class PlaceBubble : public ::testing::Test {
  protected:
    engine::testkit::TestWorld world;
    GameObject* bubble = nullptr;
    void SetUp() override {
        auto r = world.LoadSceneText(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        bubble = GameObject::Find("Bubble");
        ASSERT_NE(bubble, nullptr);
    }
    engine::Vector3 At(int child) { return bubble->transform()->GetChild(child)->position(); }
};

// Placed at one part and then at another, the button stays with the panel each time.
TEST_F(PlaceBubble, TheButtonGoesWithItsPanel) {
    for (engine::Vector3 anchor : {engine::Vector3{0.5f, 0.2f, 0}, engine::Vector3{-1, -0.4f, 1}}) {
        kit::PlaceBubble(bubble, anchor);
        const engine::Vector3 pointer = At(0), panel = At(1), actions = At(2);
        const engine::Vector3 screen = kit::ScreenPoint(anchor);
        EXPECT_NEAR(pointer.x, screen.x, 0.01f);
        EXPECT_NEAR(pointer.y, screen.y, 0.01f);
        EXPECT_NEAR(panel.x, pointer.x + 100, 0.01f);
        EXPECT_NEAR(panel.y, pointer.y + 100, 0.01f);
        EXPECT_NEAR(actions.x, panel.x, 0.01f);
        EXPECT_NEAR(actions.y, panel.y, 0.01f);
    }
}

}  // namespace
