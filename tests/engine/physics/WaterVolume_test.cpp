// The volume a mesh encloses (the primitives, a cube scaled and turned inside out, an open sheet)
// and still water's surface: its height above a point, its normal, and which triggers are water.
#include "engine/physics/WaterVolume.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/assets/Mesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/TestWorld.h"

namespace {

using engine::Mesh;
using engine::PrimitiveType;
using engine::Vector3;

TEST(MeshVolume, ClosedMeshesEncloseTheirVolumeWhateverTheOrigin) {
    struct Case {
        const char* what;
        PrimitiveType type;
        float volume, tolerance;  // the faceted primitives come a little under the smooth shape
    } cases[] = {
        {"cube of side 1", PrimitiveType::Cube, 1.f, 1e-5f},
        {"sphere of diameter 1", PrimitiveType::Sphere, static_cast<float>(M_PI / 6), 0.03f},
        {"cylinder 2 high, diameter 1", PrimitiveType::Cylinder, static_cast<float>(M_PI / 2), 0.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto m = Mesh::CreatePrimitive(c.type);
        ASSERT_TRUE(m);
        EXPECT_NEAR(m->SignedVolume(), c.volume, c.volume * c.tolerance);
        // Moved off the origin the tetrahedra change, the sum does not.
        Mesh moved = *m;
        for (Vector3& v : moved.vertices.edit()) v = v + Vector3{3, -2, 5};
        EXPECT_NEAR(moved.SignedVolume(), m->SignedVolume(), 1e-3f);
    }
}

TEST(MeshVolume, InsideOutIsNegativeAndBadIndicesAddNothing) {
    auto cube = Mesh::CreatePrimitive(PrimitiveType::Cube);
    Mesh flipped = *cube;
    std::vector<int>& triangles = flipped.triangles.edit();
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) std::swap(triangles[i + 1], triangles[i + 2]);
    EXPECT_NEAR(flipped.SignedVolume(), -1.f, 1e-5f);

    Mesh broken = *cube;
    broken.triangles.push_back(0);
    broken.triangles.push_back(1);
    broken.triangles.push_back(9999);  // a triangle naming a vertex that is not there
    broken.triangles.push_back(2);     // and a dangling index
    EXPECT_NEAR(broken.SignedVolume(), 1.f, 1e-5f);
    EXPECT_EQ(Mesh().SignedVolume(), 0.f);
}

TEST(WaterVolume, SurfaceHeightAndNormalOfStillAndTiltedWater) {
    engine::testkit::TestWorld world;
    auto* go = engine::GameObject::Create("Tank water");
    go->tag = engine::WaterVolume::kTag;
    go->transform()->SetPosition({0, 1, 0});
    auto* water = go->AddComponent<engine::WaterVolume>();
    water->surfaceHeight = 0.5f;
    auto* trigger = go->AddComponent<engine::BoxCollider>();
    trigger->isTrigger = true;

    EXPECT_FLOAT_EQ(water->GetWaterLevel({3, -7, 2}), 1.5f);
    EXPECT_FLOAT_EQ(water->GetWaterLevel({-40, 100, 9}), 1.5f);
    const Vector3 n = water->GetSurfaceNormal({0, 0, 0});
    EXPECT_NEAR(n.y, 1.f, 1e-6f);
    EXPECT_EQ(engine::WaterVolume::Of(trigger), water);

    // A surface tilted 45 degrees about z rises to the left: height = 1.5 - x (along the plane).
    go->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 45));
    const Vector3 up = go->transform()->up();
    const Vector3 origin = Vector3{0, 1, 0} + up * 0.5f;
    for (float x : {-1.f, 0.f, 2.f}) {
        const float level = water->GetWaterLevel({x, 0, 0});
        const Vector3 onSurface{x, level, 0};
        EXPECT_NEAR(Vector3::Dot(onSurface - origin, up), 0.f, 1e-4f) << x;
    }

    // Not tagged as water: no water volume, even with the component.
    go->tag = "Untagged";
    EXPECT_EQ(engine::WaterVolume::Of(trigger), nullptr);
    EXPECT_EQ(engine::WaterVolume::Of(nullptr), nullptr);
}

}  // namespace
