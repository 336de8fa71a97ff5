/*
 * Checks material values and the ways a renderer can hold a material: shared with other renderers,
 * copied for itself on access, or overlaid by a property block. AssetFiles answers the loader's
 * file requests from memory, and scene JSON then puts the materials on renderers. Pointer
 * comparisons tell sharing from copying. Tests that need files declare AssetFiles before
 * TestWorld, so the files are still there while the world is torn down.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/TestWorld.h"

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using engine::Vector4;

namespace {

// Asset files served to the scene loader for one test.
class AssetFiles {
  public:
    // The provider keeps a pointer to this object, so the object must stay where it is while
    // registered. A path that is not in the map gives nullopt, which differs from a file with no
    // content.
    explicit AssetFiles(std::initializer_list<std::pair<const std::string, std::string>> files)
        : files_(std::move(files)) {
        id_ = engine::Assets::AddProvider([this](const std::string& p) -> std::optional<std::string> {
            auto it = files_.find(p);
            if (it == files_.end()) return std::nullopt;
            return it->second;
        });
    }
    // The provider is removed before files_ is destroyed, since members go after the destructor
    // body, so a later lookup cannot reach a dead map.
    ~AssetFiles() { engine::Assets::RemoveProvider(id_); }

  private:
    std::map<std::string, std::string> files_;
    int id_ = 0;
};

const char* kGlass = R"({"shader": "Standard", "renderQueue": 3000,
    "floats": {"_Metallic": 0.25}, "colors": {"_Color": [0, 0, 1, 0.5]}, "shaderKeywords": ["_EMISSION"]})";

const char* kTwoBeakers = R"({"objects": [
    {"id": 1, "name": "BeakerA", "components": [{"type": "MeshRenderer", "materials": [{"asset": "materials/glass.mat"}]}]},
    {"id": 2, "name": "BeakerB", "components": [{"type": "MeshRenderer", "materials": [{"asset": "materials/glass.mat"}]}]}]})";

// An object of this name must already be in the world, as the lookup result is used directly.
MeshRenderer* RendererOf(const char* name) { return GameObject::Find(name)->GetComponent<MeshRenderer>(); }

}  // namespace

TEST(Materials, AssetFileGivesSharedMaterialWithItsValues) {
    AssetFiles files({{"materials/glass.mat", kGlass}});
    engine::testkit::TestWorld world;
    ASSERT_TRUE(world.LoadSceneText(kTwoBeakers).ok);
    auto a = RendererOf("BeakerA")->sharedMaterial();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, RendererOf("BeakerB")->sharedMaterial());
    // The file holds no name, so the material takes it from the path: materials/glass.mat becomes
    // glass.
    EXPECT_EQ(a->name, "glass");
    EXPECT_EQ(a->shader, "Standard");
    EXPECT_EQ(a->renderQueue, 3000);
    EXPECT_FLOAT_EQ(a->GetFloat("_Metallic"), 0.25f);
    EXPECT_EQ(a->color(), (Color{0, 0, 1, 0.5f}));
    EXPECT_TRUE(a->IsKeywordEnabled("_EMISSION"));
}

TEST(Materials, MaterialGivesTheRendererItsOwnCopyOnce) {
    AssetFiles files({{"materials/glass.mat", kGlass}});
    engine::testkit::TestWorld world;
    ASSERT_TRUE(world.LoadSceneText(kTwoBeakers).ok);
    MeshRenderer* a = RendererOf("BeakerA");
    MeshRenderer* b = RendererOf("BeakerB");
    // Taken from the second renderer, whose slot keeps the shared material when the first one's
    // slot is replaced.
    auto shared = b->sharedMaterial();

    // The first access copies the shared material, adds " (Instance)" to the name and stores the
    // copy in the slot. If it were not stored, the next access would make another copy and changes
    // to this one would not be drawn.
    auto own = a->material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name, "glass (Instance)");
    EXPECT_EQ(a->material(), own) << "a second access gives the same copy";
    EXPECT_EQ(a->sharedMaterial(), own) << "the copy now sits in the renderer's slot";

    // A float and a keyword are changed on the copy to show that neither is still linked to the
    // shared material.
    own->SetFloat("_Metallic", 1);
    own->DisableKeyword("_EMISSION");
    EXPECT_FLOAT_EQ(shared->GetFloat("_Metallic"), 0.25f);
    EXPECT_TRUE(shared->IsKeywordEnabled("_EMISSION"));

    // Writing the shared material changes every renderer still using it, not the copy.
    b->sharedMaterial()->SetColor("_Color", Color::red());
    EXPECT_EQ(b->sharedMaterial()->color(), Color::red());
    EXPECT_EQ(own->color(), (Color{0, 0, 1, 0.5f}));
}

// Renderers whose scene data carry the same material record each get a material of their own with
// the record's values, opening after opening, however an earlier one was changed; a record with a
// fault warns at every renderer that carries it.
TEST(Materials, RenderersWithTheSameRecordEachHaveTheirOwnMaterial) {
    const char* leaf = R"({"name": "Leaf", "shader": "Standard", "renderQueue": 2450, "shaderKeywords": ["_VEIN"],
        "floats": {"_Glossiness": 0.1}, "colors": {"_Color": [0.2, 0.6, 0.2, 1]}, "vectors": {"_Wind": [1, 0, 0, 2]}})";
    // LeafA and LeafB carry the identical record. Stem has the same name but another colour, so a
    // material looked up by name alone would be wrong. The two buds carry a field the material
    // does not know, to count the warnings.
    const std::string scene = std::string(R"({"objects": [
        {"name": "LeafA", "components": [{"type": "MeshRenderer", "material": )") + leaf + R"(}]},
        {"name": "LeafB", "components": [{"type": "MeshRenderer", "material": )" + leaf + R"(}]},
        {"name": "Stem", "components": [{"type": "MeshRenderer", "material": {"name": "Leaf", "colors": {"_Color": [0.2, 0.6, 0.3, 1]}}}]},
        {"name": "BudA", "components": [{"type": "MeshRenderer", "material": {"colors": {"_Color": [1, 0, 0, 1]}, "shine": 2}}]},
        {"name": "BudB", "components": [{"type": "MeshRenderer", "material": {"colors": {"_Color": [1, 0, 0, 1]}, "shine": 2}}]}]})";
    // The second pass loads the same text into a new world. If the yellow from the first pass had
    // been written into something kept between loads, the leaf colour check would fail here.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        engine::testkit::TestWorld world;
        ASSERT_TRUE(world.LoadSceneText(scene).ok);
        for (const char* name : {"LeafA", "LeafB"}) {
            SCOPED_TRACE(name);
            auto m = RendererOf(name)->sharedMaterial();
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->name, "Leaf");
            EXPECT_EQ(m->shader, "Standard");
            EXPECT_EQ(m->renderQueue, 2450);
            EXPECT_TRUE(m->IsKeywordEnabled("_VEIN"));
            EXPECT_FLOAT_EQ(m->GetFloat("_Glossiness"), 0.1f);
            EXPECT_EQ(m->color(), (Color{0.2f, 0.6f, 0.2f, 1}));
            EXPECT_EQ(m->GetVector("_Wind"), (Vector4{1, 0, 0, 2}));
        }
        EXPECT_EQ(RendererOf("Stem")->sharedMaterial()->color(), (Color{0.2f, 0.6f, 0.3f, 1}));
        EXPECT_EQ(RendererOf("BudB")->sharedMaterial()->color(), Color::red());
        auto a = RendererOf("LeafA")->sharedMaterial();
        // Stops here if the two leaves share one object, as the painting below relies on their
        // being separate.
        ASSERT_NE(a, RendererOf("LeafB")->sharedMaterial());
        // A script painting one leaf's shared material paints that leaf alone, and not the next opening's.
        a->SetColor("_Color", Color::yellow());
        a->SetFloat("_Glossiness", 0.9f);
        EXPECT_EQ(RendererOf("LeafB")->sharedMaterial()->color(), (Color{0.2f, 0.6f, 0.2f, 1}));
        EXPECT_FLOAT_EQ(RendererOf("LeafB")->sharedMaterial()->GetFloat("_Glossiness"), 0.1f);
        // BudA and BudB are the fourth and fifth objects, hence indices 3 and 4. Exactly two lines
        // are expected, one for each renderer with the faulty record, even though the two records
        // are equal.
        std::vector<std::string> warnings;
        for (const auto& line : world.log().Lines())
            if (line.find("has no field") != std::string::npos) warnings.push_back(line);
        ASSERT_EQ(warnings.size(), 2u);
        EXPECT_NE(warnings[0].find("objects[3].components[0]: Material has no field 'shine'"), std::string::npos)
            << warnings[0];
        EXPECT_NE(warnings[1].find("objects[4].components[0]: Material has no field 'shine'"), std::string::npos)
            << warnings[1];
    }
}

TEST(Materials, MaterialListsCopyEverySlotAndAcceptAppendedMaterials) {
    engine::testkit::TestWorld world;
    auto* go = GameObject::Create("Cable");
    auto* r = go->AddComponent<MeshRenderer>();
    auto first = std::make_shared<Material>("Standard");
    first->name = "Copper";
    auto second = std::make_shared<Material>("Standard");
    second->name = "Rubber";
    r->set_sharedMaterials({first, second});

    auto list = r->materials();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->name, "Copper (Instance)");
    EXPECT_EQ(list[1]->name, "Rubber (Instance)");
    // The lists hold pointers, so equality means that the second call made no new copies.
    EXPECT_EQ(r->materials(), list);

    // Appending outline materials and taking them away again, as highlight effects do.
    auto mask = std::make_shared<Material>("Outline/Mask");
    auto fill = std::make_shared<Material>("Outline/Fill");
    auto withOutline = list;
    withOutline.push_back(mask);
    withOutline.push_back(fill);
    r->set_materials(withOutline);
    EXPECT_EQ(r->materialCount(), 4);
    EXPECT_EQ(r->materials()[3], fill) << "materials given as a list are the renderer's own: no new copies";
    // Setting the shorter list drops the two added slots and puts the same two objects back.
    r->set_materials(list);
    EXPECT_EQ(r->sharedMaterials(), list);
}

TEST(Materials, RendererWithoutMaterialGivesNull) {
    engine::testkit::TestWorld world;
    auto* r = GameObject::Create("Empty")->AddComponent<MeshRenderer>();
    EXPECT_EQ(r->material(), nullptr);
    EXPECT_EQ(r->sharedMaterial(), nullptr);
    // Null on a renderer without slots must not create an empty slot.
    r->set_sharedMaterial(nullptr);
    EXPECT_EQ(r->materialCount(), 0);
}

TEST(Materials, ValuesByNameWithDefaultsForAbsentNames) {
    Material m("Custom/Flame");
    m.SetFloat("_Flame_Size", 0.7f);
    m.SetInt("_ZTest", 8);
    m.SetColor("_EmissionColor", Color::yellow());
    m.SetVector("_Wave", Vector4{1, 2, 3, 4});
    m.SetTextureOffset("_MainTex", {0.5f, 0});

    EXPECT_FLOAT_EQ(m.GetFloat("_Flame_Size"), 0.7f);
    EXPECT_EQ(m.GetInt("_ZTest"), 8);
    EXPECT_EQ(m.GetColor("_EmissionColor"), Color::yellow());
    EXPECT_EQ(m.GetVector("_Wave"), (Vector4{1, 2, 3, 4}));
    EXPECT_EQ(m.mainTextureOffset(), (engine::Vector2{0.5f, 0}));
    EXPECT_EQ(m.mainTextureScale(), (engine::Vector2{1, 1})) << "setting the offset keeps the scale at one";

    // Reading an absent name gives a neutral value: 0, clear or null. HasProperty is what tells an
    // absent float from one that was set to 0.
    for (auto name : {"_Rust", "_ice", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(m.HasProperty(name));
        EXPECT_EQ(m.GetFloat(name), 0.f);
        EXPECT_EQ(m.GetColor(name), Color::clear());
        EXPECT_EQ(m.GetTexture(name), nullptr);
    }
    EXPECT_EQ(m.color(), Color::white()) << "a material that never set _Color reads as white";
    for (auto name : {"_Flame_Size", "_ZTest", "_EmissionColor", "_Wave"})
        EXPECT_TRUE(m.HasProperty(name)) << name;
}

TEST(Materials, KeywordsAreASetByName) {
    Material m;
    m.EnableKeyword("_EMISSION");
    m.EnableKeyword("_EMISSION");
    EXPECT_EQ(m.shaderKeywords.size(), 1u);
    EXPECT_TRUE(m.IsKeywordEnabled("_EMISSION"));
    EXPECT_FALSE(m.IsKeywordEnabled("_emission")) << "names are compared exactly";
    m.DisableKeyword("_EMISSION");
    // Disabling a keyword that was never enabled changes nothing.
    m.DisableKeyword("_NORMALMAP");
    EXPECT_FALSE(m.IsKeywordEnabled("_EMISSION"));
    EXPECT_TRUE(m.shaderKeywords.empty());
}

TEST(Materials, LerpBlendsSharedValuesAndTakesTheRest) {
    Material start, end, m;
    start.SetColor("_Color", Color::black());
    end.SetColor("_Color", Color::white());
    start.SetFloat("_Level", 0);
    end.SetFloat("_Level", 10);
    end.SetFloat("_OnlyEnd", 3);
    // Halfway between 0 and 10 gives 5, and black and white give grey with alpha still 1. _OnlyEnd
    // is missing from start, so it is taken whole as 3; blending it from 0 would give 1.5.
    m.Lerp(start, end, 0.5f);
    EXPECT_EQ(m.color(), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FLOAT_EQ(m.GetFloat("_Level"), 5);
    EXPECT_FLOAT_EQ(m.GetFloat("_OnlyEnd"), 3);
}

TEST(Materials, PropertyBlockOverridesWhatIsDrawnButNotTheMaterial) {
    engine::testkit::TestWorld world;
    auto* r = GameObject::Create("Mercury_Line_2")->AddComponent<MeshRenderer>();
    auto mat = std::make_shared<Material>();
    mat->SetFloat("_tile", 0.5f);
    r->set_sharedMaterial(mat);
    EXPECT_FALSE(r->HasPropertyBlock());
    EXPECT_FLOAT_EQ(r->GetDrawnFloat("_tile"), 0.5f);

    engine::MaterialPropertyBlock block;
    // The current block is read first and written back with the change, a pattern that keeps
    // overrides already set. The drawn value is then 0.77 while the material itself stays at 0.5.
    r->GetPropertyBlock(block);
    block.SetFloat("_tile", 0.77f);
    r->SetPropertyBlock(block);
    EXPECT_FLOAT_EQ(r->GetDrawnFloat("_tile"), 0.77f);
    EXPECT_FLOAT_EQ(r->sharedMaterial()->GetFloat("_tile"), 0.5f);

    engine::MaterialPropertyBlock read;
    r->GetPropertyBlock(read);
    EXPECT_FLOAT_EQ(read.GetFloat("_tile"), 0.77f);
}

TEST(Materials, BrokenMaterialFileWarnsAndLoadsEmpty) {
    // The first file is not JSON at all; the second is valid JSON with a string where a float
    // belongs. Neither may stop the scene from loading: both slots still hold a material, one
    // without floats, and the log names each path.
    AssetFiles files(
        {{"materials/bad.mat", "{not json"}, {"materials/wrong.mat", R"({"floats": {"_A": "high"}})"}});
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneText(R"({"objects": [{"id": 1, "name": "Box", "components": [
        {"type": "MeshRenderer", "materials": [{"asset": "materials/bad.mat"}, {"asset": "materials/wrong.mat"}]}]}]})");
    ASSERT_TRUE(r.ok) << r.error;
    auto list = RendererOf("Box")->sharedMaterials();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(list[0]->floats.empty());
    EXPECT_TRUE(list[1]->floats.empty());
    EXPECT_TRUE(world.log().Contains("materials/bad.mat"));
    EXPECT_TRUE(world.log().Contains("materials/wrong.mat"));
}

TEST(Materials, BlendShapeWeightsByIndex) {
    engine::testkit::TestWorld world;
    auto* r = GameObject::Create("Spring")->AddComponent<engine::SkinnedMeshRenderer>();
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->blendShapeNames = {"Stretch", "Squash"};
    // Giving the renderer a mesh sizes the weights to its shape names: two shapes, two weights.
    r->set_sharedMesh(mesh);
    EXPECT_EQ(r->blendShapeWeights.size(), 2u);
    r->SetBlendShapeWeight(1, 39);
    EXPECT_FLOAT_EQ(r->GetBlendShapeWeight(1), 39);
    EXPECT_FLOAT_EQ(r->GetBlendShapeWeight(0), 0);

    // With two shapes, 2 is the first bad index and -1 lies before the start. Neither write may
    // grow the list.
    r->SetBlendShapeWeight(2, 50);
    r->SetBlendShapeWeight(-1, 50);
    EXPECT_TRUE(world.log().Contains("blend shape index 2 out of bounds"));
    EXPECT_EQ(r->blendShapeWeights.size(), 2u);
    EXPECT_FLOAT_EQ(r->GetBlendShapeWeight(7), 0) << "reading past the end gives 0";
}
