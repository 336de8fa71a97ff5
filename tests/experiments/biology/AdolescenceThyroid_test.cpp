// The thyroid's close-up in every growing-up lab is the butterfly a student knows, across the
// windpipe. One lab still showed the old dumbbell, its ends upright, with no windpipe.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/testing/Probes.h"
#include "tests/experiments/biology/AdolescenceScenes.h"
#include "tests/experiments/biology/ButterflyThyroid.h"

namespace {

TEST(AdolescenceThyroid, EachLabsCloseUpIsAButterflyWithItsWindpipe) {
    adolescence_test::OnEachScene([&](auto&) {
        // (the close-up is put away until its gland is pressed: found by name)
        engine::GameObject* model = engine::testkit::AnyNamed("ThyroidCloseUpModel");
        ASSERT_TRUE(model);
        auto* filter = model->GetComponent<engine::MeshFilter>();
        ASSERT_TRUE(filter && filter->sharedMesh);
        adolescence_test::ExpectAButterflyShape(filter->sharedMesh->vertices);
        EXPECT_TRUE(model->transform()->Find("ThyroidWindpipe")) << "the windpipe behind the bridge";
    });
}

}  // namespace
