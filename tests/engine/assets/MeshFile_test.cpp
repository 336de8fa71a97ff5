// Mesh files (binary glTF) as content bundles and scene folders carry them: a good file becomes the
// mesh the student sees, a bad one is refused with a reason and the scene still loads.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <nlohmann/json.hpp>

#include "engine/assets/MeshFile.h"
#include "engine/assets/Picture.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/Image.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/bundle/BundleTestSupport.h"
#include "engine/net/ContentBundle.h"

using engine::MeshFile;
using engine::MeshFileLimits;
using engine::Vector3;
using nlohmann::json;

namespace {

// A binary glTF file assembled in the test: its description and its binary chunk.
struct Glb {
    json doc;
    std::string bin;

    std::string Bytes() const {
        std::string text = doc.dump();
        while (text.size() % 4) text += ' ';
        std::string data = bin;
        while (data.size() % 4) data += '\0';
        std::string out;
        auto u32 = [&out](std::uint32_t v) {
            for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
        };
        const std::uint32_t total = 12 + 8 + static_cast<std::uint32_t>(text.size()) +
                                    (data.empty() ? 0 : 8 + static_cast<std::uint32_t>(data.size()));
        u32(0x46546C67), u32(2), u32(total);
        u32(static_cast<std::uint32_t>(text.size())), u32(0x4E4F534A);
        out += text;
        if (!data.empty()) {
            u32(static_cast<std::uint32_t>(data.size())), u32(0x004E4942);
            out += data;
        }
        return out;
    }
};

template <class T>
void Put(std::string& bin, T v) {
    char b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    bin.append(b, sizeof(T));
}

// A tetrahedron in glTF's frame: positions, normals, UVs, colours (bytes) and 16-bit indices, one
// buffer view each, placed by one node.
Glb Tetrahedron() {
    const float p[4][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const std::uint16_t tris[12] = {0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3};
    Glb g;
    for (auto& v : p)
        for (float c : v) Put(g.bin, c);  // 0..47
    for (auto& v : p) {                   // 48..95: normals pointing away from the middle
        float n[3] = {v[0] - 0.25f, v[1] - 0.25f, v[2] - 0.25f};
        float len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        for (float c : n) Put(g.bin, c / len);
    }
    for (int i = 0; i < 4; ++i) Put(g.bin, 0.25f * static_cast<float>(i)), Put(g.bin, 0.f);  // 96..127
    for (int i = 0; i < 4; ++i)  // 128..143: red, green, blue, white
        for (int c = 0; c < 4; ++c) Put(g.bin, static_cast<std::uint8_t>(c == 3 || c == i || i == 3 ? 255 : 0));
    for (auto t : tris) Put(g.bin, t);  // 144..167
    g.doc = json::parse(R"({
        "asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}], "nodes": [{"mesh": 0}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1, "TEXCOORD_0": 2, "COLOR_0": 3},
                                    "indices": 4}]}],
        "buffers": [{"byteLength": 168}],
        "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 48},
                        {"buffer": 0, "byteOffset": 48, "byteLength": 48},
                        {"buffer": 0, "byteOffset": 96, "byteLength": 32},
                        {"buffer": 0, "byteOffset": 128, "byteLength": 16},
                        {"buffer": 0, "byteOffset": 144, "byteLength": 24}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 4},
                      {"bufferView": 1, "componentType": 5126, "type": "VEC3", "count": 4},
                      {"bufferView": 2, "componentType": 5126, "type": "VEC2", "count": 4},
                      {"bufferView": 3, "componentType": 5121, "type": "VEC4", "count": 4, "normalized": true},
                      {"bufferView": 4, "componentType": 5123, "type": "SCALAR", "count": 12}]})");
    return g;
}

engine::MeshFileResult Read(const Glb& g, const MeshFileLimits& limits = {}) {
    return MeshFile::Read(g.Bytes(), "meshes/test.glb", limits);
}

}  // namespace

TEST(MeshFile, ReadsPositionsNormalsUvsAndColoursIntoTheEnginesFrame) {
    auto r = Read(Tetrahedron());
    ASSERT_TRUE(r.ok()) << r.error;
    const engine::Mesh& m = *r.mesh;
    ASSERT_EQ(m.vertexCount(), 4);
    EXPECT_EQ(m.triangles.size(), 12u);
    // glTF's x is mirrored: the vertex at x = 1 stands at x = -1.
    EXPECT_EQ(m.vertices[1], (Vector3{-1, 0, 0}));
    EXPECT_EQ(m.vertices[3], (Vector3{0, 0, 1}));
    ASSERT_EQ(m.normals.size(), 4u);
    EXPECT_NEAR(m.normals[1].x, -0.904534f, 1e-5f);
    auto uv = m.uv();
    ASSERT_EQ(uv.size(), 4u);
    EXPECT_FLOAT_EQ(uv[2].x, 0.5f);
    EXPECT_FLOAT_EQ(uv[2].y, 1.f);  // glTF's v runs down, the engine's up
    ASSERT_EQ(m.colors.size(), 4u);
    EXPECT_EQ(m.colors[0], (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(m.colors[3], (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(m.bounds.min(), (Vector3{-1, 0, 0}));
    EXPECT_EQ(m.bounds.max(), (Vector3{0, 1, 1}));
    // Mirroring turns windings, so each triangle is stored reversed: still facing out.
    for (size_t t = 0; t < m.triangles.size(); t += 3) {
        const Vector3 a = m.vertices[size_t(m.triangles[t])], b = m.vertices[size_t(m.triangles[t + 1])],
                      c = m.vertices[size_t(m.triangles[t + 2])];
        const Vector3 face = Vector3::Cross(b - a, c - a);
        const Vector3 out = (a + b + c) / 3.f - Vector3{-0.25f, 0.25f, 0.25f};
        EXPECT_GT(Vector3::Dot(face, out), 0) << "triangle " << t / 3 << " faces in";
    }
}

TEST(MeshFile, ComputesNormalsAndPlacesPiecesByTheirNodes) {
    Glb g = Tetrahedron();
    g.doc["meshes"][0]["primitives"][0]["attributes"].erase("NORMAL");
    g.doc["meshes"][0]["primitives"][0]["attributes"].erase("COLOR_0");
    g.doc["nodes"] = {{{"children", {1}}, {"translation", {0, 2, 0}}}, {{"mesh", 0}, {"scale", {2, 2, 2}}}};
    auto r = Read(g);
    ASSERT_TRUE(r.ok()) << r.error;
    const engine::Mesh& m = *r.mesh;
    EXPECT_EQ(m.vertices[1], (Vector3{-2, 2, 0}));
    EXPECT_TRUE(m.colors.empty()) << "no colours given: the material's colour alone";
    ASSERT_EQ(m.normals.size(), 4u);
    // The corner that was at glTF's origin points away from the body: to -x, -y and -z there, so
    // to +x, -y and -z once x is mirrored.
    EXPECT_NEAR(m.normals[0].magnitude(), 1.f, 1e-5f);
    EXPECT_LT(m.normals[0].y, 0);
    EXPECT_LT(m.normals[0].z, 0);
    EXPECT_GT(m.normals[0].x, 0);
}

// Every fault a file can carry, each refused whole with a reason that names it.
TEST(MeshFile, RefusesABadFileWithAReason) {
    struct Case {
        const char* what;
        std::function<void(Glb&)> spoil;
        const char* reason;
        MeshFileLimits limits = {};
    };
    MeshFileLimits small;
    small.maxVertices = 3;
    MeshFileLimits fewIndices;
    fewIndices.maxIndices = 9;
    MeshFileLimits tiny;
    tiny.maxBytes = 100;
    MeshFileLimits fewNodes;
    fewNodes.maxNodes = 1;
    const std::vector<Case> cases = {
        {"too big", [](Glb&) {}, "more than the 100", tiny},
        {"too many vertices", [](Glb&) {}, "vertices a mesh file may hold", small},
        {"too many triangles", [](Glb&) {}, "triangles a mesh file may hold", fewIndices},
        {"too many nodes", [](Glb& g) { g.doc["nodes"] = {{{"children", {1}}}, {{"mesh", 0}}}; },
         "more nodes to visit", fewNodes},
        {"node loop", [](Glb& g) { g.doc["nodes"] = {{{"children", {1}}}, {{"children", {0}}}}; }, "loop"},
        {"missing node", [](Glb& g) { g.doc["scenes"][0]["nodes"] = {7}; }, "node 7"},
        {"missing mesh", [](Glb& g) { g.doc["nodes"][0]["mesh"] = 3; }, "mesh 3"},
        {"accessor past its view", [](Glb& g) { g.doc["accessors"][0]["count"] = 5; }, "runs past the end"},
        {"accessor offset past its view", [](Glb& g) { g.doc["accessors"][0]["byteOffset"] = 60; }, "starts past"},
        {"view past its buffer",
         [](Glb& g) {
             g.doc["bufferViews"][4]["byteOffset"] = 160;
         },
         ""},
        {"index past the vertices",
         [](Glb& g) {
             g.bin[144] = 9;
         },
         "index 9 past its 4 vertices"},
        {"positions not floats", [](Glb& g) { g.doc["accessors"][0]["componentType"] = 5123; }, "three floats"},
        {"position not a number",
         [](Glb& g) {
             const float nan = std::nanf("");
             std::memcpy(&g.bin[0], &nan, 4);
         },
         "not a number"},
        {"sparse accessor",
         [](Glb& g) {
             g.doc["accessors"][0]["sparse"] = {{"count", 1},
                                                {"indices", {{"bufferView", 4}, {"componentType", 5123}}},
                                                {"values", {{"bufferView", 0}}}};
         },
         "sparse"},
        {"indices of floats", [](Glb& g) { g.doc["accessors"][4]["componentType"] = 5126; }, ""},
        {"odd index count", [](Glb& g) { g.doc["accessors"][4]["count"] = 11; }, "multiple of 3"},
        {"no positions", [](Glb& g) { g.doc["meshes"][0]["primitives"][0]["attributes"].erase("POSITION"); },
         "without positions"},
        {"no triangles", [](Glb& g) { g.doc["meshes"][0]["primitives"][0]["mode"] = 1; }, "no triangles"},
        {"external buffer", [](Glb& g) { g.doc["buffers"][0]["uri"] = "../../etc/passwd"; }, ""},
        {"colours of one number", [](Glb& g) { g.doc["accessors"][3]["type"] = "SCALAR"; }, "vertex colours"},
    };
    for (const Case& c : cases) {
        Glb g = Tetrahedron();
        c.spoil(g);
        auto r = Read(g, c.limits);
        EXPECT_FALSE(r.ok()) << c.what;
        EXPECT_EQ(r.mesh, nullptr) << c.what;
        EXPECT_NE(r.error.find("meshes/test.glb"), std::string::npos) << c.what << ": " << r.error;
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.what << ": " << r.error;
    }
}

// Cut short anywhere, or not a mesh file at all: refused, never read past its end.
TEST(MeshFile, RefusesTruncatedAndGarbageBytes) {
    const std::string good = Tetrahedron().Bytes();
    for (size_t n : {size_t(0), size_t(3), size_t(12), size_t(19), size_t(20), size_t(64), good.size() / 2,
                     good.size() - 1}) {
        auto r = MeshFile::Read(std::string_view(good).substr(0, n), "cut.glb");
        EXPECT_FALSE(r.ok()) << n << " bytes";
        EXPECT_FALSE(r.error.empty());
    }
    std::string versionOne = good;
    versionOne[4] = 1;
    std::string noJson = good;
    noJson[16] = 'X';
    std::string lyingJson = good;
    lyingJson[13] = 0x7f;
    struct Garbage {
        std::string bytes;
        const char* reason;
    };
    for (const Garbage& g : std::vector<Garbage>{{"{\"asset\":{\"version\":\"2.0\"}}", "not a binary glTF"},
                                                 {std::string(100, '\xff'), "not a binary glTF"},
                                                 {versionOne, "version 1"},
                                                 {noJson, "description chunk"},
                                                 {lyingJson, "description chunk"},
                                                 {good + "pad!", "cut short or padded"}}) {
        auto r = MeshFile::Read(g.bytes, "junk.glb");
        EXPECT_FALSE(r.ok());
        EXPECT_NE(r.error.find(g.reason), std::string::npos) << r.error;
    }
}

// A scene file names its mesh as it names a primitive; the file lies in "meshes" beside it. A bad
// mesh, a missing one and one outside that folder leave their objects empty and the scene loaded.
TEST(MeshFile, ASceneFileDrawsItsMeshesAndSurvivesBadOnes) {
    engine::testkit::TempFolder folder;
    namespace fs = std::filesystem;
    fs::create_directories(folder.path() / "lab" / "meshes");
    bundletest::WriteAll((folder.path() / "lab" / "meshes" / "tetra.glb").string(), Tetrahedron().Bytes());
    bundletest::WriteAll((folder.path() / "lab" / "meshes" / "bad.glb").string(), "glTF not really");
    bundletest::WriteAll((folder.path() / "outside.glb").string(), Tetrahedron().Bytes());
    int id = 0;
    auto filter = [&id](const char* name, const char* mesh) {
        return std::string("{\"id\":") + std::to_string(++id) + ",\"name\":\"" + name +
               "\",\"components\":[{\"type\":\"MeshRenderer\"},{\"type\":\"MeshFilter\",\"sharedMesh\":{\"asset\":\"" +
               mesh + "\"}}]}";
    };
    const std::string scene = "{\"objects\":[" + filter("Good", "meshes/tetra.glb") + "," +
                              filter("Bad", "meshes/bad.glb") + "," + filter("Gone", "meshes/gone.glb") + "," +
                              filter("Escape", "meshes/../../outside.glb") + "," + filter("Cube", "cube") + "]}";
    bundletest::WriteAll((folder.path() / "lab" / "Bench.json").string(), scene);

    engine::Log::Capture log;
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneFile((folder.path() / "lab" / "Bench.json").string());
    ASSERT_TRUE(r.ok) << r.error;
    world.RunFor(0.1f);
    auto mesh = [](const char* name) {
        return engine::GameObject::Find(name)->GetComponent<engine::MeshFilter>()->sharedMesh;
    };
    ASSERT_NE(mesh("Good"), nullptr);
    EXPECT_EQ(mesh("Good")->vertexCount(), 4);
    EXPECT_EQ(mesh("Cube")->vertexCount(), 24) << "primitives are named as before";
    for (const char* name : {"Bad", "Gone", "Escape"}) {
        ASSERT_NE(mesh(name), nullptr) << name;
        EXPECT_EQ(mesh(name)->vertexCount(), 0) << name << " draws nothing";
    }
    EXPECT_TRUE(log.Contains("mesh file 'meshes/bad.glb' is not a binary glTF file")) << "the reason is logged";
    EXPECT_TRUE(log.Contains("'meshes/gone.glb' is not in the content"));
}

namespace {
// A lab folder whose scene shows the tetrahedron file beside it on one object, "Flask".
struct TetraLab {
    engine::testkit::TempFolder folder;
    std::string glb;
    engine::testkit::TestWorld world;

    TetraLab() {
        std::filesystem::create_directories(folder.path() / "lab" / "meshes");
        glb = (folder.path() / "lab" / "meshes" / "tetra.glb").string();
        bundletest::WriteAll(glb, Tetrahedron().Bytes());
        bundletest::WriteAll((folder.path() / "lab" / "Bench.json").string(),
                             R"({"objects":[{"id":1,"name":"Flask","components":[{"type":"MeshRenderer"},)"
                             R"({"type":"MeshFilter","sharedMesh":{"asset":"meshes/tetra.glb"}}]}]})");
    }
    // The student leaves the lab and opens it again: the flask's mesh.
    std::shared_ptr<engine::Mesh> Open() {
        engine::World::Current().UnloadAllScenes();
        auto r = world.LoadSceneFile((folder.path() / "lab" / "Bench.json").string());
        EXPECT_TRUE(r.ok) << r.error;
        return engine::GameObject::Find("Flask")->GetComponent<engine::MeshFilter>()->sharedMesh;
    }
};
}  // namespace

// Opening a lab again gives each object the mesh its file holds: not the one a script changed the
// last time, and the file's new contents once it changed.
TEST(MeshFile, ALabOpenedAgainGetsItsFilesMeshes) {
    TetraLab lab;
    auto first = lab.Open();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->vertexCount(), 4);
    const Vector3 corner = first->vertices[1];
    first->vertices.edit()[1] = {5, 5, 5};  // a script bends the flask
    first.reset();

    auto again = lab.Open();
    ASSERT_EQ(again->vertexCount(), 4);
    EXPECT_EQ(again->vertices[1], corner) << "the file's mesh, not the bent one";
    EXPECT_EQ(again->name, "tetra");
    EXPECT_EQ(again->path, "meshes/tetra.glb");
    again.reset();

    Glb bigger = Tetrahedron();
    bigger.doc["nodes"][0]["scale"] = {2, 2, 2};
    bundletest::WriteAll(lab.glb, bigger.Bytes());
    auto changed = lab.Open();
    ASSERT_EQ(changed->vertexCount(), 4);
    EXPECT_EQ(changed->vertices[1], corner * 2) << "the file as it is now";
}

// A file beside a scene that has not changed for a while is kept between openings; once it changes,
// even to bytes of the same length, the next opening reads it again.
TEST(MeshFile, AKeptFileChangedToTheSameLengthIsReadAgain) {
    TetraLab lab;
    // Only a file last changed over a second before it is read is kept (a change within the file
    // system's clock tick would leave its times as they were).
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    const Vector3 corner = lab.Open()->vertices[1];
    EXPECT_EQ(lab.Open()->vertices[1], corner) << "kept, and the same";

    Glb moved = Tetrahedron();
    float x = 3;  // the second corner's x, in place of 1: the file keeps its length
    std::memcpy(moved.bin.data() + 12, &x, sizeof x);
    ASSERT_EQ(moved.Bytes().size(), Tetrahedron().Bytes().size());
    bundletest::WriteAll(lab.glb, moved.Bytes());
    EXPECT_EQ(lab.Open()->vertices[1], corner * 3) << "the file as it is now";
}

// A mesh comes from the newest provider that serves its path, whether it hands out a copy of its
// bytes or the one copy it keeps: both reads give the same bytes, the lab shows that provider's
// mesh, and once the provider is taken away the file beside the scene again.
TEST(MeshFile, TheNewestProviderOfAMeshServesItOfEitherKind) {
    TetraLab lab;
    const Vector3 corner = lab.Open()->vertices[1];
    Glb bigger = Tetrahedron();
    bigger.doc["nodes"][0]["scale"] = {2, 2, 2};
    const std::string biggerBytes = bigger.Bytes();
    const auto kept = std::make_shared<const std::string>(biggerBytes);
    const std::string path = "meshes/tetra.glb";
    struct Case {
        const char* what;
        std::function<int()> add;
    };
    const Case cases[] = {
        {"a provider of copies",
         [&] {
             return engine::Assets::AddProvider([&](const std::string& p) -> std::optional<std::string> {
                 if (p == path) return biggerBytes;
                 return std::nullopt;
             });
         }},
        {"a provider of the bytes it keeps",
         [&] {
             return engine::Assets::AddSharedProvider(
                 [&](const std::string& p) -> engine::SharedBytes { return p == path ? kept : nullptr; });
         }},
    };
    for (const Case& c : cases) {
        const int id = c.add();
        EXPECT_EQ(engine::Assets::ReadBytes(path), biggerBytes) << c.what;
        const engine::SharedBytes shared = engine::Assets::ReadShared(path);
        ASSERT_TRUE(shared) << c.what;
        EXPECT_EQ(*shared, biggerBytes) << c.what;
        EXPECT_EQ(lab.Open()->vertices[1], corner * 2) << c.what;
        EXPECT_FALSE(engine::Assets::ReadShared("meshes/absent.glb")) << c.what << ": served by nobody";
        engine::Assets::RemoveProvider(id);
        EXPECT_EQ(lab.Open()->vertices[1], corner) << c.what << ": the file beside the scene again";
    }
}

// The pictures the content draws lie in "textures" beside the scene file, as the bundle carries them;
// nothing outside that folder is served.
TEST(MeshFile, ASceneFileShowsThePicturesBesideIt) {
    engine::testkit::TempFolder folder;
    namespace fs = std::filesystem;
    fs::create_directories(folder.path() / "lab" / "textures" / "Lab");
    const auto png = engine::Picture::EncodePng(engine::Texture2D(3, 2));
    bundletest::WriteAll((folder.path() / "lab" / "textures" / "Lab" / "seed.png").string(),
                         std::string(png.begin(), png.end()));
    bundletest::WriteAll((folder.path() / "seed.png").string(), std::string(png.begin(), png.end()));
    const std::string scene = R"({"objects":[{"id":1,"name":"Canvas","components":[{"type":"Canvas"}],"children":[
        {"id":2,"name":"Seed","components":[{"type":"Image","sprite":{"asset":"textures/Lab/seed.png"}}]},
        {"id":3,"name":"Escape","components":[{"type":"Image","sprite":{"asset":"textures/../../seed.png"}}]}]}]})";
    bundletest::WriteAll((folder.path() / "lab" / "Bench.json").string(), scene);
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneFile((folder.path() / "lab" / "Bench.json").string());
    ASSERT_TRUE(r.ok) << r.error;
    auto sprite = [](const char* name) { return engine::GameObject::Find(name)->GetComponent<engine::Image>()->sprite; };
    ASSERT_TRUE(sprite("Seed") && sprite("Seed")->texture);
    EXPECT_EQ(sprite("Seed")->texture->width, 3);
    ASSERT_NE(sprite("Escape"), nullptr);
    EXPECT_EQ(sprite("Escape")->texture, nullptr) << "a path out of the folder reads nothing";
}

// A bundle carries its meshes as assets; they are served while it is loaded, and only those listed.
TEST(MeshFile, ABundleServesTheMeshesItLists) {
    bundletest::TempRoot root;
    const std::string zip = (std::filesystem::path(root.path()) / "lab.bundle").string();
    const std::string scene =
        "{\"objects\":[{\"id\":1,\"name\":\"Flask\",\"components\":[{\"type\":\"MeshRenderer\"},"
        "{\"type\":\"MeshFilter\",\"sharedMesh\":{\"asset\":\"meshes/flask.glb\"}}]}]}";
    ASSERT_TRUE(bundletest::WriteZip(zip, {{"bundle.json", bundletest::Manifest("lab", {"scenes/Lab.json"},
                                                                               {"meshes/flask.glb"})},
                                           {"scenes/Lab.json", scene},
                                           {"meshes/flask.glb", Tetrahedron().Bytes()},
                                           {"meshes/unlisted.glb", Tetrahedron().Bytes()}}));
    engine::testkit::TestWorld world;
    auto opened = engine::ContentBundle::Open(zip);
    ASSERT_TRUE(opened) << opened.error;
    EXPECT_TRUE(engine::Assets::ReadBytes("meshes/flask.glb").has_value());
    EXPECT_FALSE(engine::Assets::ReadBytes("meshes/unlisted.glb").has_value()) << "not in its assets";
    auto r = engine::SceneManager::LoadSceneNow("Lab");
    ASSERT_TRUE(r.ok) << r.error;
    auto* flask = engine::GameObject::Find("Flask");
    ASSERT_NE(flask, nullptr);
    EXPECT_EQ(flask->GetComponent<engine::MeshFilter>()->sharedMesh->vertexCount(), 4);
    opened.bundle->Unload(true);
    EXPECT_FALSE(engine::Assets::ReadBytes("meshes/flask.glb").has_value()) << "gone with its bundle";
}
