// The spare experiment holder: a fresh copy each time it is shown, its markers placed by its name,
// its reset making the copy again, and nothing left behind once hidden.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestWorld.h"
#include "experiments/physics/static_kinetic_friction/ExperimentObjectS_KController.h"

namespace {

using engine::GameObject;
using namespace Static_Kinetic_Friction;

// A name without marks of its own gets the same places as "Playground", as "Anything" shows. The
// second half then takes one holder through showing, reset and hiding, stepping the world after
// each change before looking at the result.
TEST(SpareHolder, MarkersFollowTheHolderNameAndEachShowingMakesAFreshCopy) {
    struct Case {
        const char* name;
        float targetX, rightX;
    } cases[] = {{"Concept", 1.274f, 3.75f}, {"Playground", -0.27f, 4.06f}, {"Anything", -0.27f, 4.06f}};
    for (const Case& c : cases) {
        const HolderMarks m = MarksFor(c.name);
        EXPECT_FLOAT_EQ(m.target.x, c.targetX) << c.name;
        EXPECT_FLOAT_EQ(m.right.x, c.rightX) << c.name;
    }

    engine::testkit::TestWorld world;
    ASSERT_TRUE(world.LoadSceneText("{'objects': []}").ok);
    GameObject* bench = GameObject::Create("Bench");
    bench->SetActive(false);
    GameObject* holder = GameObject::Create("Concept");
    // The holder is switched off before it gets its component, so the prefab and the five marks
    // are all set by the time it is first shown.
    holder->SetActive(false);
    auto* h = holder->AddComponent<ExperimentObjectS_KController>();
    h->ExperimentPrefab = bench;
    GameObject* marks[5];
    for (int i = 0; i < 5; ++i) marks[i] = GameObject::Create("Mark" + std::to_string(i));
    h->target = marks[0];
    h->front = marks[1];
    h->top = marks[2];
    h->left = marks[3];
    h->right = marks[4];
    holder->SetActive(true);
    world.Step();
    GameObject* first = h->child.get();
    ASSERT_NE(first, nullptr);
    // The marks are not children of the holder, so this count sees the copy alone.
    EXPECT_EQ(holder->transform()->childCount(), 1);
    EXPECT_FLOAT_EQ(marks[0]->transform()->localPosition.x, 1.274f);
    h->Reset();
    world.Step();
    EXPECT_NE(h->child.get(), nullptr);
    // Still one child after the reset: the earlier copy is gone, not joined by a second.
    EXPECT_EQ(holder->transform()->childCount(), 1);
    holder->SetActive(false);
    world.Step();
    // Hiding must both clear the child reference and remove the copy from the hierarchy.
    EXPECT_EQ(h->child.get(), nullptr);
    EXPECT_EQ(holder->transform()->childCount(), 0);
}

}  // namespace
