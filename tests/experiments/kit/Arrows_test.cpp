// The scene library's arrow drawn at a new length: its shaft spans it, its head sits at its end with
// its own size, and an arrow without both pieces is left as it is.
#include "experiments/kit/common/Arrows.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestWorld.h"

namespace {

using engine::GameObject;

TEST(Arrows, TheShaftSpansTheLengthAndTheHeadKeepsItsSize) {
    engine::testkit::TestWorld world;
    ASSERT_TRUE(world.LoadSceneText("{'objects': []}").ok);
    GameObject* arrow = GameObject::Create("Arrow");
    GameObject* shaft = GameObject::Create("Shaft");
    GameObject* head = GameObject::Create("Head");
    shaft->transform()->SetParent(arrow->transform(), false);
    head->transform()->SetParent(arrow->transform(), false);
    head->transform()->localScale = {0.03f, 0.03f, 0.01f};
    for (float length : {0.1f, 0.3f, 0.05f}) {
        kit::SetArrowLength(arrow, length);
        EXPECT_FLOAT_EQ(shaft->transform()->localPosition.x, length / 2);
        EXPECT_FLOAT_EQ(shaft->transform()->localScale.y, length / 2);
        EXPECT_FLOAT_EQ(head->transform()->localPosition.x, length);
        EXPECT_FLOAT_EQ(head->transform()->localScale.x, 0.03f);
    }
    GameObject* bare = GameObject::Create("Bare");
    kit::SetArrowLength(bare, 1);  // nothing to stretch: nothing happens
    kit::SetArrowLength(nullptr, 1);
    EXPECT_EQ(bare->transform()->childCount(), 0);
}

}  // namespace
