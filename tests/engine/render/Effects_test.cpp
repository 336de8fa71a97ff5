/*
 * Checks render components by building small scenes in a TestWorld, with calls or from scene JSON,
 * and asking the components what they show or hold. Outline markers report to one OutlineEffect
 * reached through Instance(), a post-process volume uses a shared profile or its own, and a
 * formula board redraws when a frame ends. Where a result depends on time, the test advances the
 * world with Step or RunFor before reading it.
 */
#include <gtest/gtest.h>

#include "engine/assets/Mesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/FormulaText.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineAnimation.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"

using engine::GameObject;
using engine::MeshOutline;
using engine::OutlineEffect;

// The effect is created before the marker, so the marker is shown as soon as it is added and no
// frame has to run. Later steps switch off the marker, then its object, and each must hide the
// outline.
TEST(Outline, MarkedObjectIsOutlinedWhileTheMarkerIsOn) {
    engine::testkit::TestWorld world;
    auto* camera = GameObject::Create("Main Camera");
    auto* effect = camera->AddComponent<OutlineEffect>();
    EXPECT_EQ(OutlineEffect::Instance(), effect);

    auto* beaker = GameObject::Create("Beaker");
    auto* renderer = beaker->AddComponent<engine::MeshRenderer>();
    auto* outline = beaker->AddComponent<MeshOutline>();
    EXPECT_TRUE(outline->isShown());
    EXPECT_EQ(outline->renderer(), renderer);
    EXPECT_EQ(effect->outlineCount(), 1);

    // Enabling shows the outline again, and Show() then asks for it once more; an effect that
    // added an entry per call would count 2.
    outline->set_enabled(false);
    EXPECT_FALSE(outline->isShown());
    outline->set_enabled(true);
    outline->Show();
    EXPECT_EQ(effect->outlineCount(), 1) << "an outline is held once";

    beaker->SetActive(false);
    EXPECT_FALSE(outline->isShown());
    beaker->SetActive(true);
    EXPECT_TRUE(outline->isShown());

    engine::DestroyImmediate(outline);
    EXPECT_EQ(effect->outlineCount(), 0) << "destroying the marker removes the outline";
}

// The knob has neither an effect to report to nor a renderer to outline. Switching its marker off
// and on must still work, with a null renderer and an empty material list.
TEST(Outline, WithoutAnEffectMarkersChangeNothing) {
    engine::testkit::TestWorld world;
    EXPECT_EQ(OutlineEffect::Instance(), nullptr);
    auto* outline = GameObject::Create("Knob")->AddComponent<MeshOutline>();
    EXPECT_FALSE(outline->isShown());
    outline->set_enabled(false);
    outline->set_enabled(true);
    EXPECT_EQ(outline->renderer(), nullptr);
    EXPECT_TRUE(outline->sharedMaterials().empty());
}

TEST(Outline, EffectAddedLaterDrawsTheOutlinesAlreadyOn) {
    engine::testkit::TestWorld world;
    // The camera with the effect is listed after both markers. Nob's marker is on and Axe's is
    // off, so the effect must end up with one outline, not two.
    auto r = world.LoadSceneText(R"({"objects": [
        {"id": 1, "name": "Nob", "components": [{"type": "MeshRenderer"}, {"type": "MeshOutline"}]},
        {"id": 2, "name": "Axe", "components": [{"type": "MeshRenderer"}, {"type": "MeshOutline", "enabled": false}]},
        {"id": 3, "name": "Main Camera", "components": [{"type": "OutlineEffect"}]}]})");
    ASSERT_TRUE(r.ok) << r.error;
    auto* effect = OutlineEffect::Instance();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(GameObject::Find("Nob")->GetComponent<MeshOutline>()->isShown());
    EXPECT_FALSE(GameObject::Find("Axe")->GetComponent<MeshOutline>()->isShown());
    EXPECT_EQ(effect->outlineCount(), 1);
}

TEST(Outline, AnimationPulsesTheFirstLineColour) {
    engine::testkit::TestWorld world;
    auto* camera = GameObject::Create("Main Camera");
    auto* effect = camera->AddComponent<OutlineEffect>();
    effect->lineColor0 = {1, 0, 0, 1};
    effect->lineColor1 = {0, 1, 0, 1};
    camera->AddComponent<engine::OutlineAnimation>();
    // Twenty steps of 0.05 s make the first second. At 0.5 a second a step takes 0.025 off the
    // alpha, so it falls from 1 to about 0.5, and the tolerance covers roughly two steps.
    const float dt = 0.05f;
    world.RunFor(1, dt);
    EXPECT_NEAR(effect->lineColor0.a, 0.5f, 0.06f) << "fading out at 0.5 a second";
    // Now 2.5 s in: the alpha reached 0 at about 2 s and is held there.
    world.RunFor(1.5f, dt);
    EXPECT_FLOAT_EQ(effect->lineColor0.a, 0) << "invisible during the pause";
    world.RunFor(1.5f, dt);
    EXPECT_NEAR(effect->lineColor0.a, 0.5f, 0.1f) << "fading in again";
    EXPECT_EQ(effect->lineColor1.a, 1) << "other colours do not pulse";
    EXPECT_GT(effect->materialUpdates, 0);
}

TEST(PostProcessing, SwappingTheProfileLeavesTheAssetsAlone) {
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneText(R"({"objects": [{"id": 1, "name": "PostProcessing", "components": [
        {"type": "PostProcessVolume", "weight": 0.5, "sharedProfile": {"name": "Normal", "bloom": {"intensity": 2}}}]}]})");
    ASSERT_TRUE(r.ok) << r.error;
    auto* volume = GameObject::Find("PostProcessing")->GetComponent<engine::PostProcessVolume>();
    EXPECT_FLOAT_EQ(volume->weight, 0.5f);
    auto normal = volume->sharedProfile;
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(volume->activeProfile(), normal);

    volume->profile()->bloom.intensity = 5;  // a copy of the volume's own
    EXPECT_FLOAT_EQ(normal->bloom.intensity, 2);
    EXPECT_FLOAT_EQ(volume->activeProfile()->bloom.intensity, 5);

    auto tour = std::make_shared<engine::PostProcessProfile>();
    tour->name = "instructionMode";
    // A profile that is set is used as it is, not copied, and takes the place of the volume's
    // earlier private copy.
    volume->set_profile(tour);
    EXPECT_EQ(volume->profile(), tour);
    EXPECT_EQ(volume->activeProfile()->name, "instructionMode");
}

TEST(RenderSettingsTest, SceneLightingGoesBackToDefaultsWithTheScene) {
    engine::testkit::TestWorld world;
    ASSERT_TRUE(world.LoadSceneText(R"({"objects": [{"id": 1, "name": "A"}]})", "Lab").ok);
    // These settings are static, so no object's lifetime resets them. All three are moved away
    // from their defaults; otherwise the checks after the second load would prove nothing.
    engine::RenderSettings::ambientIntensity = 0;
    engine::RenderSettings::reflectionIntensity = 4;
    engine::RenderSettings::fog = true;
    ASSERT_TRUE(world.LoadSceneText(R"({"objects": [{"id": 1, "name": "B"}]})", "Next").ok);
    EXPECT_FLOAT_EQ(engine::RenderSettings::ambientIntensity, 1);
    EXPECT_FLOAT_EQ(engine::RenderSettings::reflectionIntensity, 1);
    EXPECT_FALSE(engine::RenderSettings::fog);
}

TEST(Formula, TextIsRedrawnWhenChangedOrAskedTo) {
    engine::testkit::TestWorld world;
    auto* board = GameObject::Create("SoftBoard_Text")->AddComponent<engine::FormulaText>();
    board->SetText("2H_{2} + O_{2} \\rightarrow 2H_{2}O");
    EXPECT_EQ(board->displayedText(), "") << "drawn at the end of the frame";
    // Redraw() draws at once instead of waiting for the end of the frame. The Step after it finds
    // the same text, so the count stays at 1.
    board->Redraw();
    EXPECT_EQ(board->displayedText(), "2H_{2} + O_{2} \\rightarrow 2H_{2}O");
    world.Step();
    EXPECT_EQ(board->redrawCount(), 1) << "an unchanged text is not drawn again";
    board->text = "pH = 7.0";
    world.Step();
    EXPECT_EQ(board->displayedText(), "pH = 7.0");
    EXPECT_EQ(board->redrawCount(), 2);
}

// A board's paragraph is drawn in lines that fit it, broken at spaces, never inside a formula's
// {group}; the text a script reads stays as it was set.
TEST(Formula, ALongTextIsDrawnInLinesBrokenAtItsSpaces) {
    struct Case {
        const char* text;
        int lineLength;
        const char* lines;
    };
    // In the second case "one two" takes 7 of 9 characters and adding " three" would make 13, so
    // the line breaks; "three four" is 10, one too many. A length of 0 turns wrapping off. A line
    // break already in the text starts a new count, so "cd ef" fits 5 exactly. A word or {group}
    // longer than the limit gets its own line and is not cut.
    const Case cases[] = {
        {"a short line", 20, "a short line"},
        {"one two three four", 9, "one two\nthree\nfour"},
        {"one two three four", 0, "one two three four"},
        {"x_{a b c d e f} y", 4, "x_{a b c d e f}\ny"},
        {"ab\ncd ef gh", 5, "ab\ncd ef\ngh"},
        {"unbreakable-word and more", 6, "unbreakable-word\nand\nmore"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::FormulaText::InLines(c.text, c.lineLength), c.lines) << c.text;

    engine::testkit::TestWorld world;
    auto* board = GameObject::Create("SoftBoard_Text")->AddComponent<engine::FormulaText>();
    board->text = "The water rises and sinks";
    board->lineLength = 12;
    world.Step();
    EXPECT_EQ(board->displayedText(), "The water\nrises and\nsinks");
    EXPECT_EQ(board->text, "The water rises and sinks");
    // The drawn text now differs from the field by its line breaks, so a board that compared those
    // two would redraw at every step.
    world.Step();
    EXPECT_EQ(board->redrawCount(), 1) << "a text drawn in lines is not drawn again unchanged";
    board->lineLength = 0;
    world.Step();
    EXPECT_EQ(board->displayedText(), "The water rises and sinks") << "a new line length redraws it";
}

TEST(Meshes, PrimitivesByNameWithTheirUsualSizes) {
    struct Case {
        const char* name;
        engine::Vector3 size;
        int vertices;
    };
    // A vertex count of -1 means the count is not checked. The cube has 24 because its 6 faces
    // have 4 corners apiece, not shared between faces; 121 is an 11 by 11 grid.
    const Case cases[] = {
        {"cube", {1, 1, 1}, 24},   {"Quad", {1, 1, 0}, 4},      {"plane", {10, 0, 10}, 121},
        {"sphere", {1, 1, 1}, -1}, {"cylinder", {1, 2, 1}, -1}, {"capsule", {1, 2, 1}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = engine::Mesh::CreatePrimitive(c.name);
        ASSERT_NE(m, nullptr);
        EXPECT_NEAR(m->bounds.size().x, c.size.x, 1e-4f);
        EXPECT_NEAR(m->bounds.size().y, c.size.y, 1e-4f);
        EXPECT_NEAR(m->bounds.size().z, c.size.z, 1e-4f);
        if (c.vertices >= 0) {
            EXPECT_EQ(m->vertexCount(), c.vertices);
        }
        EXPECT_EQ(m->normals.size(), m->vertices.size());
        EXPECT_EQ(m->triangles.size() % 3, 0u);
    }
    EXPECT_EQ(engine::Mesh::CreatePrimitive("teapot"), nullptr);
}

TEST(Meshes, UvChannelsMustMatchTheVertices) {
    engine::testkit::TestWorld world;
    auto cube = engine::Mesh::CreatePrimitive(engine::PrimitiveType::Cube);
    std::vector<engine::Vector3> normals(cube->normals);
    cube->SetUVs(3, normals);
    ASSERT_EQ(cube->GetUVs(3).size(), 24u);
    EXPECT_EQ(cube->GetUVs(3)[0].z, normals[0].z);

    cube->SetUVs(3, std::vector<engine::Vector2>(5));
    EXPECT_TRUE(world.log().Contains("5 UVs for 24 vertices"));
    EXPECT_EQ(cube->GetUVs(3).size(), 24u) << "a refused list leaves the channel as it was";
    // The list has the right length here, so the channel number alone causes the refusal.
    cube->SetUVs(9, normals);
    EXPECT_TRUE(world.log().Contains("UV channel 9"));
}

TEST(Meshes, RendererBoundsFollowTheTransform) {
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneText(R"({"objects": [{"id": 1, "name": "Box",
        "transform": {"position": [2, 0, 0], "scale": [2, 1, 1]},
        "components": [{"type": "MeshFilter", "sharedMesh": {"asset": "cube"}}, {"type": "MeshRenderer"}]}]})");
    ASSERT_TRUE(r.ok) << r.error;
    // The unit cube is scaled to 2 along x and centred at x = 2, so its bounds reach from 1 to 3.
    auto b = GameObject::Find("Box")->GetComponent<engine::MeshRenderer>()->bounds();
    EXPECT_NEAR(b.center.x, 2, 1e-4f);
    EXPECT_NEAR(b.size().x, 2, 1e-4f);
    EXPECT_NEAR(b.size().y, 1, 1e-4f);
}
