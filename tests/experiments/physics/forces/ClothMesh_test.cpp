// The cloth as it starts: its grid, its distance and bending constraints, their rest lengths and
// angles in the world, its back side; and the module's small helpers.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "experiments/physics/forces/Edge.h"
#include "experiments/physics/forces/Utility.h"
#include "tests/experiments/physics/forces/ClothWorld.h"

namespace {

using cloth_test::ClothWorld;
using engine::Vector3;
using forces::GPUClothSimulator;
using forces::Utility;

using Pair = std::pair<int, int>;

std::vector<Pair> Edges(const GPUClothSimulator& c) {
    std::vector<Pair> out;
    for (const auto& d : c.distanceConstraints) out.emplace_back(d.edge.startIndex, d.edge.endIndex);
    return out;
}

TEST_F(ClothWorld, AGeneratedGridHasItsParticlesTrianglesAndConstraints) {
    struct Case {
        int rows, columns;
        int particles, triangles, distance, bending;
        float quadX, quadZ;
    };
    const Case cases[] = {
        {1, 1, 4, 2, 5, 1, 10, 10},
        {10, 10, 121, 200, 320, 280, 1, 1},
        {2, 4, 15, 16, 30, 18, 2.5f, 5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.rows) + " x " + std::to_string(k.columns));
        auto* c = MakeCloth([&](GPUClothSimulator& s) {
            s.rows = k.rows;
            s.columns = k.columns;
        });
        Frame();
        EXPECT_EQ(c->numParticles, k.particles);
        EXPECT_EQ(c->triangles.size(), static_cast<size_t>(k.triangles));
        EXPECT_EQ(c->numDistanceConstraints, k.distance);
        EXPECT_EQ(c->numBendingConstraints, k.bending);
        // 10 x 10 whatever the counts: column 0 at x = +5, row 0 at z = +5.
        EXPECT_EQ(Utility::GetMeshExtent(*c->mesh, 1), engine::Vector2(10, 10));
        EXPECT_FLOAT_EQ(c->mesh->vertices[0].x, 5);
        EXPECT_FLOAT_EQ(c->mesh->vertices[0].z, 5);
        EXPECT_FLOAT_EQ(c->mesh->vertices[0].x - c->mesh->vertices[1].x, k.quadX);
        EXPECT_FLOAT_EQ(c->mesh->vertices[0].z - c->mesh->vertices[k.columns + 1].z, k.quadZ);
        // A flat grid's pairs of triangles lie at no angle.
        for (const auto& b : c->bendingConstraints) EXPECT_NEAR(b.restAngle, 0, 1e-3f);
        engine::DestroyImmediate(c->gameObject());
    }
}

TEST_F(ClothWorld, TheOneQuadGridListsItsEdgesInFirstSeenOrderAndBendsOnItsDiagonal) {
    auto* c = MakeCloth([](GPUClothSimulator& s) { s.rows = s.columns = 1; });
    Frame();
    ASSERT_EQ(c->triangles.size(), 2u);
    EXPECT_EQ(c->triangles[0].vertices, (std::array<int, 3>{0, 2, 3}));
    EXPECT_EQ(c->triangles[1].vertices, (std::array<int, 3>{0, 3, 1}));
    EXPECT_EQ(Edges(*c), (std::vector<Pair>{{0, 2}, {0, 3}, {2, 3}, {0, 1}, {1, 3}}));
    ASSERT_EQ(c->numBendingConstraints, 1);
    const auto& b = c->bendingConstraints[0];
    EXPECT_EQ((std::array<int, 4>{b.index0, b.index1, b.index2, b.index3}), (std::array<int, 4>{2, 1, 0, 3}));
    EXPECT_FLOAT_EQ(b.restAngle, 0);
}

TEST_F(ClothWorld, RestLengthsAndAnglesAreMeasuredInTheWorldAsTheClothStarts) {
    struct Case {
        const char* what;
        Vector3 scale;
        Vector3 euler;
    };
    const Case cases[] = {{"as modelled", {1, 1, 1}, {}},
                          {"scaled by 2", {2, 2, 2}, {}},
                          {"stretched along x, turned", {3, 1, 1}, {90, 30, 0}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto* c = MakeCloth([&](GPUClothSimulator& s) {
            s.rows = s.columns = 2;
            s.transform()->localScale = k.scale;
            s.transform()->SetLocalEulerAngles(k.euler);
            s.pointConstraintType = forces::PointConstraintType::topRow;
        });
        Frame();
        for (const auto& d : c->distanceConstraints) {
            Vector3 local = c->mesh->vertices[d.edge.endIndex] - c->mesh->vertices[d.edge.startIndex];
            EXPECT_NEAR(d.restLength, Vector3::Scale(local, k.scale).magnitude(), 1e-4f);
        }
        // Positions stay in the object's own space.
        EXPECT_NEAR(c->positions[0].x, 5, 1e-4f);
        engine::DestroyImmediate(c->gameObject());
    }
}

TEST_F(ClothWorld, TheBackIsAChildShowingTheSameParticlesTurnedOver) {
    auto* c = MakeCloth([](GPUClothSimulator& s) {
        s.rows = s.columns = 3;
        s.transform()->localScale = {0.1f, 0.1f, 0.1f};
        s.pointConstraintType = forces::PointConstraintType::topRow;
        s.gravity = {0, -9.81f, 0};
    });
    Frames(10);
    engine::Transform* back = c->transform()->Find("back");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->localPosition, Vector3{});
    EXPECT_EQ(back->localRotation, engine::Quaternion::identity());
    EXPECT_EQ(back->localScale, Vector3::one());
    auto* renderer = back->gameObject()->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->sharedMaterial(), c->GetComponent<engine::MeshRenderer>()->sharedMaterial());
    EXPECT_EQ(back->gameObject()->GetComponent<engine::MeshFilter>()->sharedMesh, c->reverseMesh);
    EXPECT_EQ(back->gameObject()->GetComponent<engine::MeshCollider>()->sharedMesh, c->reverseMesh);
    EXPECT_EQ(c->GetComponent<engine::MeshCollider>()->sharedMesh, c->mesh);

    const auto& front = c->mesh->triangles;
    const auto& turned = c->reverseMesh->triangles;
    ASSERT_EQ(front.size(), turned.size());
    for (size_t t = 0; t < front.size(); t += 3) {
        EXPECT_EQ(turned[t], front[t + 1]);
        EXPECT_EQ(turned[t + 1], front[t]);
        EXPECT_EQ(turned[t + 2], front[t + 2]);
    }
    // The cloth has moved: both faces drawn where the particles are, facing opposite ways.
    EXPECT_NE(c->mesh->vertices[0].y, 0.f);
    EXPECT_EQ(c->reverseMesh->vertices, c->mesh->vertices);
    for (size_t i = 0; i < c->mesh->normals.size(); ++i) EXPECT_EQ(c->reverseMesh->normals[i], -c->mesh->normals[i]);
}

// A mesh with a triangle that repeats a corner: it gives no edge from a vertex to itself, no
// bending about an edge with no corner off it, and the cloth stays finite as it moves.
TEST_F(ClothWorld, ADegenerateTriangleConstrainsNothingAndTheClothStaysFinite) {
    auto made = std::make_shared<engine::Mesh>();
    made->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}, {2, 0, 0}};
    // A good quad (0 2 3, 0 3 1); then 1 1 3 and 1 3 4 on the quad's edge 1-3; then 3 4 4.
    made->triangles = {0, 2, 3, 0, 3, 1, 1, 1, 3, 1, 3, 4, 3, 4, 4};
    made->RecalculateBounds();
    auto* c = MakeCloth([&](GPUClothSimulator& s) {
        s.useExistingMesh = true;
        s.GetComponent<engine::MeshFilter>()->sharedMesh = made;
        s.gravity = {0, -9.81f, 0};
        s.pointConstraintCustomIndices = {0, 2};
    });
    Frame();
    ASSERT_EQ(c->numParticles, 5);
    EXPECT_EQ(c->triangles.size(), 5u);
    for (const auto& d : c->distanceConstraints) EXPECT_NE(d.edge.startIndex, d.edge.endIndex);
    EXPECT_EQ(Edges(*c), (std::vector<Pair>{{0, 2}, {0, 3}, {2, 3}, {0, 1}, {1, 3}, {1, 4}, {3, 4}}));
    // Edge 1-3 holds the quad's second triangle, the degenerate one once, then 1 3 4: its first two
    // give no corner pair, so only the quad's diagonal and nothing else bends.
    ASSERT_EQ(c->numBendingConstraints, 1);
    EXPECT_EQ(c->bendingConstraints[0].index2, 0);
    EXPECT_EQ(c->bendingConstraints[0].index3, 3);
    Frames(50);
    for (int i = 0; i < c->numParticles; ++i) {
        EXPECT_TRUE(std::isfinite(c->positions[i].x) && std::isfinite(c->positions[i].y)) << i;
    }
    EXPECT_LT(c->positions[4].y, -0.1f);  // it fell, held by the pinned edge
}

// Settings that would stop the cloth or its frame are told about and replaced; a cloth without
// its program or mesh holder says so and stays as it is.
TEST_F(ClothWorld, SettingsWithNoSoundMeaningAreNamedAndTheClothGoesOn) {
    auto* c = MakeCloth([](GPUClothSimulator& s) {
        s.rows = s.columns = 2;
        s.timestep = 0;
        s.vertexMass = 0;
        s.workGroupSize = 64;
    });
    Frame(0.05f);
    EXPECT_TRUE(world.log().Contains("a time step of 0.000000 s would never end a frame; it steps 0.02 s"));
    EXPECT_TRUE(world.log().Contains("a vertex mass of 0.000000 has no inverse"));
    EXPECT_TRUE(world.log().Contains("workGroupSize 64 is not the program's 8 threads a group"));
    EXPECT_EQ(c->stepsRun, 2);
    EXPECT_FLOAT_EQ(c->invMass, 0.5f);
    EXPECT_EQ(c->numGroups_Vertices, 2);

    world.log().Clear();
    auto* bare = MakeCloth([](GPUClothSimulator& s) { s.PBDClothSolver = nullptr; }, "Bare");
    Frame();
    EXPECT_TRUE(world.log().Contains("the compute program PBDClothSolver"));
    EXPECT_EQ(bare->stepsRun, 0);

    world.log().Clear();
    auto* go = engine::GameObject::Create("NoHolder");
    auto* lone = go->AddComponent<GPUClothSimulator>();
    Frame();
    EXPECT_TRUE(world.log().Contains("a MeshFilter on the cloth"));
    EXPECT_EQ(lone->numParticles, 0);
}

TEST(ClothEdge, AnEdgeIsAnUnorderedPairHashedByItsEnds) {
    forces::Edge a(3, 7), b(7, 3), c(3, 8);
    EXPECT_EQ(a.startIndex, 3);
    EXPECT_EQ(b.startIndex, 3);
    EXPECT_EQ(b.endIndex, 7);
    EXPECT_TRUE(forces::EdgeComparer::Equals(a, b));
    EXPECT_FALSE(forces::EdgeComparer::Equals(a, c));
    EXPECT_EQ(forces::EdgeComparer::GetHashCode(a), 30007);
    EXPECT_EQ(forces::EdgeComparer::GetHashCode(b), 30007);
    // Past 32 bits it wraps as the signed arithmetic does, without undefined behaviour.
    EXPECT_EQ(forces::EdgeComparer::GetHashCode(forces::Edge(300000, 300000)), -1294667296);
}

TEST(ClothUtility, TheBoxTestsExtentAndShuffleAnswerAsTheirNamesSay) {
    Vector3 lo{-1, -1, -1}, hi{1, 1, 1};
    EXPECT_FLOAT_EQ(Utility::RayBoxIntersect({-5, 0, 0}, {1, 0, 0}, lo, hi), 4);
    EXPECT_FLOAT_EQ(Utility::RayBoxIntersect({0, 0, 0}, {0.5f, 0, 0.1f}, lo, hi), -2);  // from inside: negative
    EXPECT_FLOAT_EQ(Utility::RayBoxIntersect({-5, 0, 0}, {-1, 0, 0}, lo, hi), -1);    // pointing away
    EXPECT_FLOAT_EQ(Utility::RayBoxIntersect({-5, 3, 0}, {1, 0, 0.01f}, lo, hi), -1);  // passing by
    EXPECT_TRUE(Utility::IsPointInCube({0.5f, -0.5f, 0}, {1, 1, 1}));
    EXPECT_FALSE(Utility::IsPointInCube({1, 0, 0}, {1, 1, 1}));  // on the face is outside
    EXPECT_NEAR(Utility::CotTheda({1, 0, 0}, {1, 1, 0}), 1, 1e-6f);
    forces::Matrix4x4 m;
    for (int i = 0; i < 16; ++i) m.m[i] = static_cast<float>(i);
    forces::Matrix4x4 sum = Utility::AddMatrices(Utility::ScaleMatrixByFloat(m, 2), m);
    EXPECT_FLOAT_EQ(sum(3, 2), 42);
    EXPECT_EQ(Utility::GetMeshExtent(*Utility::CreateClothMesh(10, 10), 7), engine::Vector2(10, 10));

    std::vector<int> none, one{4}, many{1, 2, 3, 4, 5, 6, 7, 8};
    Utility::Shuffle(none);
    Utility::Shuffle(one);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(one, std::vector<int>{4});
    Utility::Shuffle(many);
    std::vector<int> sorted = many;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace
