/*
 * Loads a bench of render and media components from scene text and reads field values back, first
 * from the loaded objects and then from a clone. kBench is the input and ExpectBench holds the
 * matching expectations, so a value changed in one usually has to change in the other. A second
 * test puts single bad values into small scenes and expects each scene to be refused with the
 * field named in the error.
 */
#include <gtest/gtest.h>

#include "engine/core/ComponentQueries.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioListener.h"
#include "engine/media/AudioSource.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/FormulaText.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineAnimation.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/testing/TestWorld.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// One bench carrying every render and media component with its fields.
const char* kBench = R"({"objects": [{"id": 1, "name": "Bench", "children": [
  {"id": 2, "name": "Main Camera", "components": [
    {"type": "OutlineEffect", "lineColor0": [1, 1, 0, 1], "lineIntensity": 1, "fillAmount": 0.3, "lineThickness": 2},
    {"type": "OutlineAnimation", "pingPong": true},
    {"type": "PostProcessVolume", "isGlobal": true, "weight": 0.8, "priority": 2,
     "sharedProfile": {"name": "Lab", "bloom": {"intensity": 3, "threshold": 0.9}, "settings": {"vignette.intensity": 0.4}}}]},
  {"id": 3, "name": "Beaker", "components": [
    {"type": "MeshFilter", "sharedMesh": {"asset": "cylinder"}},
    {"type": "MeshRenderer", "sortingOrder": 2, "castShadows": false, "materials": [
      {"name": "Glass", "shader": "Standard", "renderQueue": 3002, "floats": {"_Metallic": 0.5},
       "colors": {"_Color": "#33CCFF80"}, "vectors": {"_Wave": [1, 2, 3, 4]}, "shaderKeywords": ["_EMISSION"]}]},
    {"type": "MeshOutline", "color": 1, "eraseRenderer": true}]},
  {"id": 4, "name": "Spring", "components": [
    {"type": "SkinnedMeshRenderer", "sharedMesh": {"name": "SpringMesh", "blendShapeNames": ["Stretch"],
      "vertices": [[0, 0, 0], [0, 1, 0]], "normals": [[1, 0, 0], [1, 0, 0]], "triangles": []},
     "blendShapeWeights": [40], "enabled": false}]},
  {"id": 5, "name": "Ray", "components": [
    {"type": "LineRenderer", "positions": [[0, 0, 0], [1, 1, 0], [2, 0, 0]], "startWidth": 0.1, "endWidth": 0.05,
     "startColor": [1, 0, 0, 1], "endColor": [0, 0, 1, 1], "useWorldSpace": false, "loop": true}]},
  {"id": 6, "name": "Meteoroid", "components": [
    {"type": "TrailRenderer", "time": 2, "minVertexDistance": 0.2, "emitting": false, "startWidth": 0.3}]},
  {"id": 7, "name": "Flame", "components": [
    {"type": "ParticleSystem", "main": {"duration": 3, "loop": false, "startLifetime": 1.5, "startSpeed": 2,
      "startSize": 0.2, "startColor": [1, 0.5, 0, 1], "playOnAwake": false, "maxParticles": 50},
     "emission": {"enabled": true, "rateOverTime": 25, "bursts": [{"time": 0.5, "count": 10}]}}]},
  {"id": 8, "name": "LED", "components": [
    {"type": "Light", "lightType": "Point", "color": [1, 0, 0, 1], "intensity": 5, "range": 0.3, "spotAngle": 45,
     "shadows": "Soft"},
    {"type": "ReflectionProbe", "intensity": 4}]},
  {"id": 9, "name": "SoftBoard_Text", "components": [{"type": "FormulaText", "text": "v = \\frac{d}{t}", "size": 2}]},
  {"id": 10, "name": "Icon", "components": [{"type": "SpriteRenderer", "color": [1, 1, 1, 0.5], "flipX": true}]},
  {"id": 11, "name": "Speaker", "components": [
    {"type": "AudioSource", "clip": {"name": "bubbles", "length": 4, "frequency": 22050}, "volume": 0.6, "pitch": 1.2,
     "loop": true, "mute": false, "playOnAwake": false, "spatialBlend": 1}]},
  {"id": 12, "name": "Screen", "components": [
    {"type": "VideoPlayer", "source": "Url", "url": "https://media.example.org/v/heart.mp4", "playOnAwake": false,
     "isLooping": true, "playbackSpeed": 1.5, "renderMode": "RenderTexture",
     "targetTexture": {"name": "ScreenRT", "width": 1280, "height": 720},
     "targetMaterialRenderer": {"ref": 3, "component": "MeshRenderer"},
     "loopPointReached": [{"target": {"ref": 5}, "method": "SetActive", "argument": false}]},
    {"type": "AudioListener"}]}]}]})";

// Reads the components of a bench (loaded or cloned) back.
void ExpectBench(GameObject* bench) {
    // Children are looked up by name from the given bench and not from the whole scene, so the
    // same checks work on the original and on the clone.
    auto* camera = bench->transform()->Find("Main Camera")->gameObject();
    auto* effect = camera->GetComponent<engine::OutlineEffect>();
    // A failed ASSERT leaves this helper only; the calling test carries on after it.
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->lineColor0, (Color{1, 1, 0, 1}));
    EXPECT_FLOAT_EQ(effect->fillAmount, 0.3f);
    EXPECT_FLOAT_EQ(effect->lineThickness, 2);
    EXPECT_TRUE(camera->GetComponent<engine::OutlineAnimation>()->pingPong);
    auto* volume = camera->GetComponent<engine::PostProcessVolume>();
    EXPECT_FLOAT_EQ(volume->weight, 0.8f);
    EXPECT_FLOAT_EQ(volume->priority, 2);
    ASSERT_NE(volume->sharedProfile, nullptr);
    EXPECT_FLOAT_EQ(volume->sharedProfile->bloom.intensity, 3);
    // The dotted text "vignette.intensity" is a single key in the profile's settings object, not a
    // path through nested objects.
    EXPECT_FLOAT_EQ(volume->sharedProfile->GetSetting("vignette.intensity"), 0.4f);

    auto* beaker = bench->transform()->Find("Beaker")->gameObject();
    ASSERT_NE(beaker->GetComponent<engine::MeshFilter>()->sharedMesh, nullptr);
    // The scene asks for the asset "cylinder" in lower case, while the mesh it gets is named
    // "Cylinder".
    EXPECT_EQ(beaker->GetComponent<engine::MeshFilter>()->sharedMesh->name, "Cylinder");
    auto* renderer = beaker->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(renderer->sortingOrder, 2);
    EXPECT_FALSE(renderer->castShadows);
    auto glass = renderer->sharedMaterial();
    ASSERT_NE(glass, nullptr);
    EXPECT_EQ(glass->name, "Glass");
    EXPECT_EQ(glass->renderQueue, 3002);
    EXPECT_FLOAT_EQ(glass->GetFloat("_Metallic"), 0.5f);
    // The alpha in #33CCFF80 is hex 80, which is 128 of 255 or about 0.502, hence the tolerance of
    // 0.01 around 0.5.
    EXPECT_NEAR(glass->color().a, 0.5f, 0.01f);
    EXPECT_EQ(glass->GetVector("_Wave"), (engine::Vector4{1, 2, 3, 4}));
    EXPECT_TRUE(glass->IsKeywordEnabled("_EMISSION"));
    auto* outline = beaker->GetComponent<engine::MeshOutline>();
    EXPECT_EQ(outline->color, 1);
    EXPECT_TRUE(outline->eraseRenderer);
    // The scene text gives the outline no renderer reference, yet it must report the MeshRenderer
    // of its own object.
    EXPECT_EQ(outline->renderer(), renderer);

    auto* spring = bench->transform()->Find("Spring")->GetComponent<engine::SkinnedMeshRenderer>();
    EXPECT_FALSE(spring->enabled());
    ASSERT_NE(spring->sharedMesh(), nullptr);
    // This mesh is written inline in the scene, with two vertices and no triangles, and the count
    // comes from that list.
    EXPECT_EQ(spring->sharedMesh()->vertexCount(), 2);
    // Index 0 is the shape "Stretch", the one name in blendShapeNames, and its weight is the first
    // entry of blendShapeWeights.
    EXPECT_FLOAT_EQ(spring->GetBlendShapeWeight(0), 40);

    auto* ray = bench->transform()->Find("Ray")->GetComponent<engine::LineRenderer>();
    // The scene has no separate count: three entries in positions give a count of 3, and index 1
    // is the middle point.
    EXPECT_EQ(ray->positionCount(), 3);
    EXPECT_EQ(ray->GetPosition(1), (Vector3{1, 1, 0}));
    EXPECT_FLOAT_EQ(ray->endWidth, 0.05f);
    EXPECT_EQ(ray->endColor, (Color{0, 0, 1, 1}));
    EXPECT_FALSE(ray->useWorldSpace);
    EXPECT_TRUE(ray->loop);

    auto* trail = bench->transform()->Find("Meteoroid")->GetComponent<engine::TrailRenderer>();
    EXPECT_FLOAT_EQ(trail->time, 2);
    EXPECT_FALSE(trail->emitting);

    auto* flame = bench->transform()->Find("Flame")->GetComponent<engine::ParticleSystem>();
    EXPECT_FALSE(flame->main.loop);
    EXPECT_FLOAT_EQ(flame->main.startLifetime, 1.5f);
    EXPECT_EQ(flame->main.maxParticles, 50);
    EXPECT_EQ(flame->main.startColor, (Color{1, 0.5f, 0, 1}));
    EXPECT_FLOAT_EQ(flame->emission.rateOverTime, 25);
    // The size is asserted first because the next line indexes the list.
    ASSERT_EQ(flame->emission.bursts.size(), 1u);
    EXPECT_EQ(flame->emission.bursts[0].count, 10);

    auto* led = bench->transform()->Find("LED")->gameObject();
    auto* light = led->GetComponent<engine::Light>();
    // The JSON key is lightType because "type" already names the component there. Enum values are
    // written by name, so "Point" and "Soft" become the matching constants.
    EXPECT_EQ(light->type, engine::LightType::Point);
    EXPECT_FLOAT_EQ(light->intensity, 5);
    EXPECT_FLOAT_EQ(light->range, 0.3f);
    EXPECT_EQ(light->shadows, engine::LightShadows::Soft);
    EXPECT_FLOAT_EQ(led->GetComponent<engine::ReflectionProbe>()->intensity, 4);

    auto* board = bench->transform()->Find("SoftBoard_Text")->GetComponent<engine::FormulaText>();
    // The raw scene text holds two backslashes, which JSON reads as one; the two in this C++
    // literal also stand for one.
    EXPECT_EQ(board->text, "v = \\frac{d}{t}");
    auto* icon = bench->transform()->Find("Icon")->GetComponent<engine::SpriteRenderer>();
    EXPECT_TRUE(icon->flipX);

    auto* speaker = bench->transform()->Find("Speaker")->GetComponent<engine::AudioSource>();
    ASSERT_NE(speaker->clip(), nullptr);
    // The clip is described inline by name, length and frequency, and its length is the 4 given
    // there.
    EXPECT_FLOAT_EQ(speaker->clip()->length, 4);
    EXPECT_FLOAT_EQ(speaker->volume(), 0.6f);
    EXPECT_FLOAT_EQ(speaker->pitch, 1.2f);
    EXPECT_TRUE(speaker->loop);
    EXPECT_FALSE(speaker->playOnAwake);

    auto* screen = bench->transform()->Find("Screen")->gameObject();
    auto* video = screen->GetComponent<engine::VideoPlayer>();
    EXPECT_EQ(video->source, engine::VideoSource::Url);
    EXPECT_EQ(video->url(), "https://media.example.org/v/heart.mp4");
    EXPECT_TRUE(video->isLooping);
    EXPECT_FLOAT_EQ(video->playbackSpeed, 1.5f);
    ASSERT_NE(video->targetTexture, nullptr);
    EXPECT_EQ(video->targetTexture->width, 1280);
    // The scene points to object 3 and its MeshRenderer, which is the Beaker's. The comparison is
    // by address with the renderer found under this same bench, so a clone that still pointed at
    // the original would fail here.
    EXPECT_EQ(video->targetMaterialRenderer.get(), renderer);
    // The listener written in the scene counts as a persistent one; it is counted here but not
    // run.
    EXPECT_EQ(video->loopPointReached.GetPersistentEventCount(), 1);
    EXPECT_NE(screen->GetComponent<engine::AudioListener>(), nullptr);
}

}  // namespace

TEST(AllComponents, SceneFileCarriesEveryFieldAndClonesKeepThem) {
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneText(kBench);
    ASSERT_TRUE(r.ok) << r.error;
    // ExpectBench does not read back everything in kBench, minVertexDistance and spotAngle for
    // example. For those fields, this check shows that the loader knew their names.
    EXPECT_FALSE(world.log().Contains("has no field")) << "every field written is known";
    // The bench is looked up before cloning, while there is just one.
    GameObject* bench = GameObject::Find("Bench");
    ExpectBench(bench);

    // A clone is written out and read back field by field.
    GameObject* copy = engine::Instantiate(bench);
    ASSERT_NE(copy, nullptr);
    ExpectBench(copy);
    // The same log is checked again because the clone is read back through the fields as well,
    // which could add new complaints.
    EXPECT_FALSE(world.log().Contains("has no field"));
    auto* video = copy->transform()->Find("Screen")->GetComponent<engine::VideoPlayer>();
    // Equal field values cannot tell the clone from the original, so the two renderer addresses
    // under the copy are compared directly.
    EXPECT_EQ(video->targetMaterialRenderer.get(),
              copy->transform()->Find("Beaker")->GetComponent<engine::MeshRenderer>())
        << "references inside the clone point at the clone";
}

TEST(AllComponents, BadFieldValuesRefuseTheScene) {
    // Pairs the JSON of one faulty component with the text that the load error must contain.
    struct Case {
        const char* component;
        const char* where;
    };
    // The faults are two unknown enum names, a point with two numbers instead of three, a fraction
    // where a whole number is needed, and text in place of a number. For nested values the error
    // has to name the inner key, such as maxParticles inside main or _A inside a material's
    // floats.
    const Case cases[] = {
        {R"({"type": "Light", "lightType": "Laser"})", "lightType"},
        {R"({"type": "LineRenderer", "positions": [[0, 0]]})", "positions"},
        {R"({"type": "ParticleSystem", "main": {"maxParticles": 1.5}})", "maxParticles"},
        {R"({"type": "MeshRenderer", "materials": [{"name": "M", "floats": {"_A": "x"}}]})", "_A"},
        {R"({"type": "VideoPlayer", "renderMode": "Hologram"})", "renderMode"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.component);
        // A new world for each case keeps the log and objects of one case out of the next.
        engine::testkit::TestWorld world;
        // The component is spliced into a minimal scene with one object, X; the closing text ends
        // the component list, the object, the object list and the scene.
        auto r = world.LoadSceneText(std::string(R"({"objects": [{"id": 1, "name": "X", "components": [)") +
                                     c.component + "]}]}");
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find(c.where), std::string::npos) << r.error;
        // Refusal covers the whole scene: X is well formed apart from its component, but it must
        // not be left behind.
        EXPECT_EQ(GameObject::Find("X"), nullptr);
    }
}
