// A ray against a mesh collider's own triangles (which triangle a pointer is over), and the
// per-vertex normals a mesh recomputes from its faces.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Mesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/testing/TestWorld.h"

namespace {

using engine::Vector3;

// Two triangles side by side in the x-z plane: 0 over x in [0, 1], 1 over x in [1, 2].
std::shared_ptr<engine::Mesh> Strip() {
    auto m = std::make_shared<engine::Mesh>();
    m->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {2, 0, 0}, {1, 0, 1}};
    m->triangles = {0, 2, 1, 1, 4, 3};
    m->RecalculateBounds();
    return m;
}

TEST(MeshTriangles, ARayFindsTheTriangleItCrossesFromEitherSide) {
    engine::testkit::TestWorld world;
    auto* go = engine::GameObject::Create("Sheet");
    go->transform()->SetPosition({0, 1, 0});
    go->transform()->localScale = {2, 2, 2};
    auto* mc = go->AddComponent<engine::MeshCollider>();
    mc->sharedMesh = Strip();
    struct Case {
        const char* what;
        Vector3 from, dir;
        int triangle;  // -1: a miss
        float distance;
    };
    const Case cases[] = {
        {"down onto the first", {0.5f, 3, 0.5f}, {0, -1, 0}, 0, 2},
        {"down onto the second, scaled", {3, 3, 0.3f}, {0, -1, 0}, 1, 2},
        {"up from below", {0.5f, -1, 0.5f}, {0, 1, 0}, 0, 2},
        {"beside the strip", {5, 3, 0.5f}, {0, -1, 0}, -1, 0},
        {"pointing away", {0.5f, 3, 0.5f}, {0, 1, 0}, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::RaycastHit hit;
        bool got = mc->RaycastTriangles(engine::Ray(c.from, c.dir), hit, engine::Physics::Infinity);
        EXPECT_EQ(got, c.triangle >= 0);
        EXPECT_EQ(hit.triangleIndex, c.triangle);
        if (got) {
            EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
            EXPECT_NEAR(Vector3::Dot(hit.normal, c.dir), -1.f, 1e-4f);
        }
    }
    engine::RaycastHit hit;
    EXPECT_FALSE(mc->RaycastTriangles(engine::Ray({0.5f, 3, 0.5f}, {0, -1, 0}), hit, 1.5f));
    mc->set_enabled(false);
    EXPECT_FALSE(mc->RaycastTriangles(engine::Ray({0.5f, 3, 0.5f}, {0, -1, 0}), hit, engine::Physics::Infinity));
}

TEST(MeshTriangles, NormalsFollowTheFacesTheirWindingAndArea) {
    auto m = Strip();
    m->vertices.push_back({9, 9, 9});  // on no face
    m->RecalculateNormals();
    ASSERT_EQ(m->normals.size(), m->vertices.size());
    // Winding 0, 2, 1 in the x-z plane faces +y.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(m->normals[i].y, 1.f, 1e-5f) << i;
    EXPECT_EQ(m->normals[5], Vector3::up());
    // A fold: vertex 1 is shared by a flat face and one turned up to face +x; the larger face pulls more.
    engine::Mesh fold;
    fold.vertices = {{0, 0, 0}, {0, 0, 2}, {2, 0, 0}, {0, 1, 0}};
    fold.triangles = {0, 1, 2, 0, 3, 1};
    fold.RecalculateNormals();
    EXPECT_GT(fold.normals[0].y, 0.f);
    EXPECT_GT(fold.normals[0].y, fold.normals[0].x);
    EXPECT_NEAR(fold.normals[0].magnitude(), 1.f, 1e-5f);
}

}  // namespace
