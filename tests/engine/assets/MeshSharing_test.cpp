// Copies of a mesh share its lists until one is written, and a write is seen by that mesh alone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Mesh.h"

using engine::Mesh;
using engine::PrimitiveType;
using engine::Vector3;

TEST(MeshSharing, EveryWriterOfACopyLeavesTheOriginalAsItWas) {
    struct Case {
        std::string what;
        std::function<void(Mesh&)> write;
    };
    const std::vector<Case> cases = {
        {"a vertex moved in place",
         [](Mesh& m) {
             m.vertices.edit()[0] = {9, 9, 9};
         }},
        {"a vertex added",
         [](Mesh& m) {
             m.vertices.push_back({9, 9, 9});
         }},
        {"a vertex made in place", [](Mesh& m) { m.vertices.emplace_back(9.f, 9.f, 9.f); }},
        {"the list resized", [](Mesh& m) { m.vertices.resize(2); }},
        {"a new list given",
         [](Mesh& m) {
             m.vertices = std::vector<Vector3>{{9, 9, 9}};
         }},
        {"the list cleared", [](Mesh& m) { m.vertices.clear(); }},
        {"the mesh cleared", [](Mesh& m) { m.Clear(); }},
        {"normals worked out again", [](Mesh& m) { m.RecalculateNormals(); }},
        {"texture coordinates set",
         [](Mesh& m) { m.SetUVs(0, std::vector<engine::Vector2>(m.vertexCount())); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto original = Mesh::CreatePrimitive(PrimitiveType::Cube);
        original->normals.edit()[0] = {0, 0, 0};  // so that working the normals out changes them
        const Mesh before = *original;
        Mesh copy = *original;
        ASSERT_TRUE(copy.vertices.SharesWith(original->vertices));
        c.write(copy);
        EXPECT_EQ(original->vertices, before.vertices.list());
        EXPECT_EQ(original->normals, before.normals.list());
        EXPECT_EQ(original->triangles, before.triangles.list());
        EXPECT_EQ(original->UvChannel(0), before.UvChannel(0));
        // And the other way round: the original written, the copy keeps what it was given.
        Mesh second = *original;
        original->vertices.edit()[1] = {7, 7, 7};
        EXPECT_EQ(second.vertices, before.vertices.list());
    }
}

TEST(MeshSharing, ReadingThroughAMeshThatIsNotConstCopiesNothing) {
    auto a = Mesh::CreatePrimitive(PrimitiveType::Sphere);
    auto b = Mesh::CreatePrimitive(PrimitiveType::Sphere);
    ASSERT_TRUE(a->vertices.SharesWith(b->vertices)) << "a built-in shape is made once";
    Vector3 sum;
    for (const Vector3& v : a->vertices) sum += v;
    sum += a->vertices[3] + a->vertices.front() + a->vertices.back() + *a->vertices.data();
    a->RecalculateBounds();
    EXPECT_GT(a->SignedVolume(), 0.f);
    EXPECT_TRUE(a->vertices.SharesWith(b->vertices));
    EXPECT_TRUE(a->triangles.SharesWith(b->triangles));
}

// A script that bends its built-in cube (a lab's flask, a cloth) bends that cube only: the next lab
// opened still gets cubes.
TEST(MeshSharing, ABentBuiltInShapeLeavesTheNextOneAsMade) {
    auto bent = Mesh::CreatePrimitive("cube");
    const std::vector<Vector3> made = bent->vertices;
    for (Vector3& v : bent->vertices.edit()) v = v * 3.f;
    bent->RecalculateBounds();
    auto next = Mesh::CreatePrimitive("Cube");
    EXPECT_EQ(next->vertices, made);
    EXPECT_EQ(next->bounds.size(), (Vector3{1, 1, 1}));
    EXPECT_EQ(next->name, "Cube");
}
