// The thyroid's close-up in every growing-up lab is the butterfly a student knows, across the
// windpipe. One lab still showed the old dumbbell, its ends upright, with no windpipe.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "tests/experiments/biology/ButterflyThyroid.h"

namespace {

TEST(AdolescenceThyroid, EachLabsCloseUpIsAButterflyWithItsWindpipe) {
    for (const char* scene : {"gtkp_classification_activities/scenes/GTKPClassificationActivities.json",
                              "adolescence_hormonal_changes/scenes/Adolescence_Hormonal_Changes.json",
                              "adolescence_metamorphosis/scenes/Adolescence_Metamorphosis.json",
                              "adolescence_physical_changes/scenes/Adolescence_Physical_changes.json"}) {
        SCOPED_TRACE(scene);
        engine::testkit::TestWorld world;
        auto r = world.LoadSceneFile(std::string(QUILLET_CONTENT_DIR) + "/experiments/biology/" + scene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        // (the close-up is put away until its gland is pressed: found by name)
        engine::GameObject* model = engine::testkit::AnyNamed("ThyroidCloseUpModel");
        ASSERT_TRUE(model);
        auto* filter = model->GetComponent<engine::MeshFilter>();
        ASSERT_TRUE(filter && filter->sharedMesh);
        adolescence_test::ExpectAButterflyShape(filter->sharedMesh->vertices);
        EXPECT_TRUE(model->transform()->Find("ThyroidWindpipe")) << "the windpipe behind the bridge";
    }
}

}  // namespace
