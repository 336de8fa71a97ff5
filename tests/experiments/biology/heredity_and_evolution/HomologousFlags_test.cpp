// The homologous organs' six flags set in one call by name, as a scene's listener would.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "experiments/biology/heredity_and_evolution/HomologousOrgans.h"

namespace {

using Heredity_And_Evolution::HomologousOrgans;

TEST(HomologousFlags, BoolActiveStateSetsTheSixFlagsInOrder) {
    engine::testkit::TestWorld world;
    auto* h = engine::GameObject::Create("Organs")->AddComponent<HomologousOrgans>();
    using engine::Arg;
    // The pattern is not a palindrome, so arguments applied in reverse order would fail the
    // comparison below: four would come out true instead of false.
    ASSERT_TRUE(engine::CallMethodWithArgs(
        h, "BoolActiveState", {Arg(true), Arg(false), Arg(true), Arg(false), Arg(false), Arg(true)}));
    EXPECT_EQ((std::vector<bool>{h->one, h->two, h->three, h->four, h->five, h->six}),
              (std::vector<bool>{true, false, true, false, false, true}));
    // Two arguments for six flags must make the call report failure, not fill the first two.
    EXPECT_FALSE(engine::CallMethodWithArgs(h, "BoolActiveState", {Arg(false), Arg(false)}))
        << "six or nothing";
    // The rejected call passed false first, so one still being true shows that it was not partly
    // applied.
    EXPECT_TRUE(h->one);
}

}  // namespace
