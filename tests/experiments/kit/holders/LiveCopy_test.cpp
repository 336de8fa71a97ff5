// A reference from one of a holder's two templates into the other reaches the live copy: the
// object at the same place under the copy, not the inactive template, nor a copy a reset is
// destroying.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "experiments/kit/holders/TabHolders.h"

namespace {

using engine::testkit::Any;

const char* kScene = R"({"objects": [
 {"id": 1, "name": "Templates", "children": [{"id": 9, "name": "Store", "active": false, "children": [
  {"id": 2, "name": "Panel", "children": [{"id": 3, "name": "Row", "children": [{"id": 4, "name": "Button"}]}]},
  {"id": 5, "name": "Bench", "children": [{"id": 6, "name": "Key"}]},
  {"id": 8, "name": "Lonely"}]}]},
 {"id": 7, "name": "Screen"}
]})";

TEST(HolderLiveCopy, ATemplatesObjectIsFoundInItsLiveCopy) {
    engine::testkit::TestWorld world;
    ASSERT_TRUE(world.LoadSceneText(kScene).ok);
    world.Step();
    engine::GameObject* templ = Any("Templates/Store/Panel/Row/Button");
    engine::GameObject* key = Any("Templates/Store/Bench/Key");
    ASSERT_TRUE(templ && key && Any("Templates/Store/Panel") && Any("Screen"));
    EXPECT_EQ(kit::LiveCopy(templ), templ) << "no copy yet: the object itself";

    engine::GameObject* first = engine::Instantiate(Any("Templates/Store/Panel"), Any("Screen")->transform());
    ASSERT_TRUE(first);
    first->SetActive(true);
    world.Step();
    engine::GameObject* live = first->transform()->Find("Row")->Find("Button")->gameObject();
    EXPECT_EQ(kit::LiveCopy(templ), live);
    EXPECT_EQ(kit::LiveCopy(live), live) << "a live object is itself";
    EXPECT_EQ(kit::LiveCopy(key), key) << "the bench has no copy";
    EXPECT_EQ(kit::LiveCopy(Any("Templates/Store/Lonely")), Any("Templates/Store/Lonely"));
    EXPECT_EQ(kit::LiveCopy(nullptr), nullptr);

    // A reset: the old copy is being destroyed as the new one comes.
    engine::Destroy(first);
    engine::GameObject* second =
        engine::Instantiate(Any("Templates/Store/Panel"), Any("Screen")->transform());
    second->SetActive(true);
    EXPECT_EQ(kit::LiveCopy(templ), second->transform()->Find("Row")->Find("Button")->gameObject());
}

}  // namespace
