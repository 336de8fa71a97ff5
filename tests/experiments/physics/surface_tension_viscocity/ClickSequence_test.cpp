// The benches' click sequence on a small scene of its own: a part whose animation lacks the state it
// is to play ends its step at once instead of holding the bench for ever, and a bench past its last
// part offers nothing.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "experiments/physics/surface_tension_viscocity/FilmBalance.h"

namespace {

using namespace Surface_Tension_Viscocity;
namespace tk = engine::testkit;

// A film balance bench with one part, whose animator has no state "Weight (2)", and its weight step
// button locked until that step is done.
const char* kBench = R"json({"objects": [
  {"id": 1, "name": "Bench", "active": true, "components": [
     {"type": "Surface_Tension_Viscocity.one_oneController", "Sequence": [{"ref": 2}], "W_Up": {"ref": 3, "component": "Button"}}],
   "children": [
     {"id": 2, "name": "Part", "active": true, "components": [
        {"type": "Surface_Tension_Viscocity.InteractionScript", "eventname": "Weight (2)"},
        {"type": "CapsuleCollider", "radius": 0.5, "height": 1, "enabled": false},
        {"type": "Animator", "runtimeAnimatorController": {"name": "Part", "layers": [
            {"name": "Base Layer", "states": [{"name": "Idle"}]}]}}], "children": []},
     {"id": 3, "name": "Up", "active": true, "rect": {"anchoredPosition": [0, 0], "sizeDelta": [40, 40]},
      "components": [{"type": "Image"}, {"type": "Button", "interactable": false}], "children": []}]}]})json";

TEST(ClickSequence, APartWithoutItsStateEndsItsStepInsteadOfHoldingTheBench) {
    tk::TestWorld world;
    auto r = world.LoadSceneText(kBench);
    ASSERT_TRUE(r.ok) << r.error;
    world.Step();
    one_oneController* bench = one_oneController::instance.get();
    ASSERT_NE(bench, nullptr);
    auto* part = tk::Obj("Bench/Part");
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(part->GetComponent<engine::CapsuleCollider>()->enabled());
    part->GetComponent<InteractionScript>()->Interact("Part");
    world.RunFor(0.2f);
    EXPECT_EQ(bench->count, 1);
    EXPECT_TRUE(tk::Obj("Bench/Up")->GetComponent<engine::Button>()->interactable);
    EXPECT_TRUE(world.log().Contains("has no animation state \"Weight (2)\""));
    // Past the last part: nothing more is offered, a line says so.
    EXPECT_FALSE(part->GetComponent<engine::CapsuleCollider>()->enabled());
    EXPECT_TRUE(world.log().Contains("ison1"));
}

}  // namespace
