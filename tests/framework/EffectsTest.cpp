/*
 * Drives the visual effect components in a simulated world: blinking mesh outlines, pulsing button
 * colours, text typed out letter by letter, and font replacement. Tests build their objects in
 * code, advance the clock with Step or RunFor, then read back materials, colours, strings or
 * fonts. Assertions placed directly after a call, with no step between, pin down what that call
 * does synchronously; the rest depend on elapsed game time. The Effects fixture holds the world
 * and the outline helpers, Highlighting adds button creation to it, and the font tests make a
 * world of their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Mesh.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TMP_FontAsset.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "framework/effects/ChangeContexualFonts.h"
#include "framework/effects/ChangingScreenTextFont.h"
#include "framework/effects/MeshOutlineHighlight.h"
#include "framework/effects/SelectableHighlighter.h"
#include "framework/effects/TypeWriterEffect.h"

using engine::GameObject;
using framework::MeshOutlineHighlight;
using framework::SelectableHighlighter;

namespace {

// The world is declared first, so it exists before the material and outlives it. The helpers
// return raw pointers that the tests do not delete.
struct Effects : ::testing::Test {
    engine::testkit::TestWorld world;
    std::shared_ptr<engine::Material> base = std::make_shared<engine::Material>("Standard");

    // Gives the part exactly one material, so a later count of 3 means that mask and fill were
    // added, and 1 means that they were taken off again.
    GameObject* Part(const char* name) {
        auto* go = GameObject::Create(name);
        go->AddComponent<engine::MeshRenderer>()->set_sharedMaterials({base});
        return go;
    }
    static int Count(GameObject* go) { return go->GetComponent<engine::MeshRenderer>()->materialCount(); }
    // Both source materials are assigned before a test can start the outline. Assertions on shader
    // values go to outlineMaskMaterial and outlineFillMaterial, the component's own pair, not to
    // these two.
    MeshOutlineHighlight* Highlighter(const char* name = "Highlighter") {
        auto* h = GameObject::Create(name)->AddComponent<MeshOutlineHighlight>();
        h->maskMaterial = std::make_shared<engine::Material>("Outline/Mask");
        h->fillMaterial = std::make_shared<engine::Material>("Outline/Fill");
        return h;
    }
};

TEST_F(Effects, OutlineMovesFromOneObjectToTheNextAndIgnoresAStartWhileBlinking) {
    auto* a = Part("A");
    auto* b = Part("B");
    auto* h = Highlighter();
    h->StartBlinkingTransformMeshes(a);
    EXPECT_EQ(Count(a), 3);
    auto mats = a->GetComponent<engine::MeshRenderer>()->sharedMaterials();
    // The part's own material keeps slot 0, and the mask comes before the fill.
    EXPECT_EQ(mats[1]->name, "OutlineMask (Instance)");
    EXPECT_EQ(mats[2]->name, "OutlineFill (Instance)");

    // This request is dropped, not queued: b still has one material and a stays the current
    // object.
    h->StartBlinkingTransformMeshes(b);
    EXPECT_EQ(Count(b), 1) << "ignored while A blinks";
    EXPECT_EQ(h->currentOutlineObject.get(), a);

    // Stopping strips the two materials and zeroes the width within the call, with no world step
    // needed. It also frees the highlighter for b.
    h->StopIfBlinking();
    EXPECT_EQ(Count(a), 1);
    EXPECT_EQ(h->outlineWidth, 0);
    h->StartBlinkingTransformMeshes(b);
    EXPECT_EQ(Count(a), 1);
    EXPECT_EQ(Count(b), 3);
    EXPECT_EQ(h->previousOutlinedObject.get(), a);
}

// PingPong(7t, 8) climbs from 0 to 8 and falls back: at t = 1 s the width is 7, at t = 1.5 s it is
// 16 - 10.5 = 5.5. The expectation is computed from absolute game time, not from the moment the
// blinking started.
TEST_F(Effects, BlinkWidthIsATriangleWaveOfGameTime) {
    auto* h = Highlighter();
    h->StartBlinkingTransformMeshes(Part("A"));
    float widest = 0;
    // 200 frames of 1/60 s cover 3.3 s, more than one full wave of 16/7 = 2.3 s, so the peak is
    // passed. A frame moves the width by 7/60 = 0.12, so some sample must land above 7.5.
    for (int i = 0; i < 200; ++i) {
        world.Step(1.f / 60);
        widest = std::max(widest, h->outlineWidth);
        float expected = engine::Mathf::PingPong(7 * engine::Time::time, 8);
        ASSERT_NEAR(h->outlineWidth, expected, 1e-4f);
        ASSERT_NEAR(h->outlineFillMaterial->GetFloat("_OutlineWidth"), expected, 1e-4f);
    }
    EXPECT_GT(widest, 7.5f);
    EXPECT_LE(widest, 8.f);
}

// The modes are switched on one highlighter that is already blinking, so a case also has to
// overwrite what the case before it set.
TEST_F(Effects, ModesSetTheDepthTestsAndSilhouetteHasNoWidth) {
    struct Case {
        MeshOutlineHighlight::Mode mode;
        float mask, fill;
        bool width;
    };
    using M = MeshOutlineHighlight::Mode;
    const Case cases[] = {{M::OutlineAll, 8, 8, true},
                          {M::OutlineVisible, 8, 4, true},
                          {M::OutlineHidden, 8, 5, true},
                          {M::OutlineAndSilhouette, 4, 8, true},
                          {M::SilhouetteOnly, 4, 5, false}};
    auto* h = Highlighter();
    h->StartBlinkingTransformMeshes(Part("A"));
    for (const auto& c : cases) {
        h->SetOutlineMode(c.mode);
        // The materials are read after a step, so the test leaves open whether SetOutlineMode
        // writes them itself or the next frame does.
        world.Step();
        EXPECT_EQ(h->outlineMaskMaterial->GetFloat("_ZTest"), c.mask) << static_cast<int>(c.mode);
        EXPECT_EQ(h->outlineFillMaterial->GetFloat("_ZTest"), c.fill) << static_cast<int>(c.mode);
        // Zero is asserted for SilhouetteOnly alone; in the other modes the width follows the
        // blink wave and depends on the time.
        if (!c.width) {
            EXPECT_EQ(h->outlineFillMaterial->GetFloat("_OutlineWidth"), 0);
        }
    }
}

// The object has neither a renderer nor children. The start is refused with a log line, and
// blinkOutline stays false.
TEST_F(Effects, ObjectWithoutRenderersIsNotOutlined) {
    auto* h = Highlighter();
    h->StartBlinkingTransformMeshes(GameObject::Create("Empty"));
    EXPECT_TRUE(world.log().Contains("It looks like this transform or its child has no renderers."));
    EXPECT_FALSE(h->blinkOutline);
}

// UV channel 3 receives the smoothed normals. Vertices at the same position share the normalised
// sum of their normals: (1,0,0) + (0,1,0) gives (0.707, 0.707, 0) for both, which is s in x and y.
TEST_F(Effects, SmoothedNormalsAreWrittenOncePerSharedMesh) {
    auto mesh = std::make_shared<engine::Mesh>();
    // Two vertices share a position (a hard edge); the third stands alone.
    mesh->vertices = {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}};
    mesh->normals = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    auto* h1 = Highlighter("H1");
    auto* h2 = Highlighter("H2");
    // The filters sit on the highlighters' own objects, not on the parts being outlined.
    h1->gameObject()->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    h2->gameObject()->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    h1->StartBlinkingTransformMeshes(Part("A"));
    auto uv = mesh->GetUVs(3);
    ASSERT_EQ(uv.size(), 3u);
    const float s = 1 / std::sqrt(2.f);
    EXPECT_NEAR(uv[0].x, s, 1e-5f);
    EXPECT_NEAR(uv[0].y, s, 1e-5f);
    EXPECT_NEAR(uv[1].x, s, 1e-5f);
    EXPECT_NEAR(uv[2].z, 1, 1e-5f) << "a lone vertex keeps its normal";

    // No unit normal has a component of 9, so if h2 smoothed the shared mesh again, the marker
    // would visibly turn back into 0.707.
    mesh->SetUVs(3, std::vector<engine::Vector3>(3, {9, 9, 9}));
    h2->StartBlinkingTransformMeshes(Part("B"));
    EXPECT_EQ(mesh->GetUVs(3)[0].x, 9) << "the second component finds the mesh done";
}

// The positions differ, so neither normal is mixed with the other. SmoothNormals returns its
// result in vertex order and works on a bare mesh without a component.
TEST_F(Effects, DistinctVerticesKeepTheirNormals) {
    engine::Mesh mesh;
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}};
    mesh.normals = {{0, 0, 1}, {0, 1, 0}};
    auto n = MeshOutlineHighlight::SmoothNormals(mesh);
    EXPECT_EQ(n[0].z, 1);
    EXPECT_EQ(n[1].y, 1);
}

struct Highlighting : Effects {
    engine::Button* MakeButton(const char* name, engine::Color c) {
        auto* go = GameObject::CreateUI(name);
        auto* image = go->AddComponent<engine::Image>();
        image->color = c;
        auto* b = go->AddComponent<engine::Button>();
        b->targetGraphic = image;
        return b;
    }
};

TEST_F(Highlighting, ANewElementGivesTheOldOneItsColourBack) {
    auto* h = GameObject::Create("H")->AddComponent<SelectableHighlighter>();
    auto* a = MakeButton("A", {0.2f, 0.4f, 0.6f, 0.5f});
    auto* b = MakeButton("B", engine::Color::white());
    h->StartHighlighting(a);
    world.RunFor(0.2f);
    EXPECT_NE(a->image()->color.r, 0.2f) << "pulsing towards red";
    // No step follows, so the colour must be handed back inside StartHighlighting itself.
    h->StartHighlighting(b);
    EXPECT_FLOAT_EQ(a->image()->color.r, 0.2f);
    // Alpha started at 0.5 but comes back as 1: the returned colour is opaque.
    EXPECT_FLOAT_EQ(a->image()->color.a, 1);
}

TEST_F(Highlighting, StopRestoresTheStoredColourNotThePulsedOne) {
    auto* h = GameObject::Create("H")->AddComponent<SelectableHighlighter>();
    // Red starts at 0, so a leftover of the red pulse would show in the r channel, both right
    // after stopping and 0.2 s later.
    auto* a = MakeButton("A", {0, 0, 1, 1});
    h->StartHighlighting(a);
    world.RunFor(0.25f);
    h->StopHighlighting(a);
    EXPECT_EQ(a->image()->color.r, 0);
    EXPECT_EQ(a->image()->color.b, 1);
    world.RunFor(0.2f);
    EXPECT_EQ(a->image()->color.r, 0) << "no pulse after stopping";
}

TEST_F(Highlighting, AlphaSwingsBetweenItsBounds) {
    auto* h = GameObject::Create("H")->AddComponent<SelectableHighlighter>();
    h->effetType = SelectableHighlighter::EffectType::ChangeAlpha;
    auto* a = MakeButton("A", engine::Color::white());
    h->StartHighlighting(a);
    world.RunFor(0.5f);  // the pulse starts at 0 going down, and turns at once
    // The starting values are inverted so that the first samples replace them. The half second
    // before this loop matters: it skips the start at 0, which would pull lo far below 0.175.
    float lo = 1, hi = 0;
    for (int i = 0; i < 240; ++i) {
        world.Step(1.f / 60);
        lo = std::min(lo, a->image()->color.a);
        hi = std::max(hi, a->image()->color.a);
    }
    EXPECT_NEAR(lo, 0.175f, 0.03f);
    EXPECT_NEAR(hi, 0.875f, 0.03f);
}

// The number of states is the text length plus one for the empty start: 20 characters give 21.
// Tags are typed like ordinary characters, so the 9 characters of the last text give 10.
TEST_F(Effects, TypeWriterShowsEveryPrefixThenStops) {
    struct Case {
        std::string text;
        size_t states;
    };
    const Case cases[] = {{"Heat the water now!!", 21}, {"", 1}, {"<b>ab</b>", 10}};
    for (const auto& c : cases) {
        auto* go = GameObject::CreateUI("Typed");
        auto* text = go->AddComponent<engine::Text>();
        text->text = c.text;
        go->AddComponent<framework::TypeWriterEffect>();
        std::vector<std::string> seen;
        for (int i = 0; i < 60 * 4; ++i) {
            world.Step(1.f / 60);
            // Equal texts in a row are recorded once. Two characters appearing within one frame
            // would lower the count, so this also checks that typing goes one character at a time.
            if (seen.empty() || seen.back() != text->text) seen.push_back(text->text);
        }
        EXPECT_EQ(seen.size(), c.states) << c.text;
        EXPECT_EQ(text->text, c.text);
        engine::DestroyImmediate(go);
    }
}

// The 20 characters may not be finished after 1 s but must be by 2.15 s, which puts the delay
// roughly between 0.05 and 0.11 s per character.
TEST_F(Effects, TypeWriterTakesItsDelayPerStep) {
    auto* go = GameObject::CreateUI("Typed");
    auto* text = go->AddComponent<engine::Text>();
    text->text = "abcdefghijklmnopqrst";
    go->AddComponent<framework::TypeWriterEffect>();
    world.RunFor(1.0f);
    EXPECT_LT(text->text.size(), 20u);
    world.RunFor(1.15f);
    EXPECT_EQ(text->text, "abcdefghijklmnopqrst");
}

TEST(FontChangers, ListedTextsTakeTheSceneFontOthersKeepTheirs) {
    engine::testkit::TestWorld world;
    auto own = std::make_shared<engine::Font>();
    auto chosen = std::make_shared<engine::Font>();
    std::vector<engine::Text*> texts;
    for (int i = 0; i < 3; ++i) {
        texts.push_back(GameObject::CreateUI("T" + std::to_string(i))->AddComponent<engine::Text>());
        texts.back()->font = own;
    }
    auto* changer = GameObject::Create("Fonts")->AddComponent<framework::ChangeContexualFonts>();
    changer->fontToSet = chosen;
    // The list gets one live text, one that is destroyed just below, and one empty slot. The
    // update has to get past the last two without failing.
    changer->textArray = {texts[0], texts[2]};
    engine::DestroyImmediate(texts[2]->gameObject());
    changer->textArray.emplace_back();  // an empty slot in the scene list
    world.Step();
    EXPECT_EQ(texts[0]->font, chosen);
    EXPECT_EQ(texts[1]->font, own);
}

TEST(FontChangers, AnEmptyListChangesNothing) {
    engine::testkit::TestWorld world;
    auto own = std::make_shared<engine::Font>();
    auto* text = GameObject::CreateUI("T")->AddComponent<engine::Text>();
    text->font = own;
    // A font is set but textArray stays empty: the component must not fall back to the texts it
    // could find in the scene.
    GameObject::Create("Fonts")->AddComponent<framework::ChangeContexualFonts>()->fontToSet =
        std::make_shared<engine::Font>();
    world.Step();
    EXPECT_EQ(text->font, own);
}

TEST(FontChangers, EverySignedDistanceTextHiddenOnesIncludedTakesTheAppFont) {
    engine::testkit::TestWorld world;
    auto* shown = GameObject::CreateUI("Shown")->AddComponent<engine::TextMeshProUGUI>();
    auto* hiddenObject = GameObject::CreateUI("Hidden");
    auto* hidden = hiddenObject->AddComponent<engine::TextMeshProUGUI>();
    // Deactivated before the first step, so the search for texts has to include inactive objects.
    hiddenObject->SetActive(false);
    auto plainFont = std::make_shared<engine::Font>();
    auto* plain = GameObject::CreateUI("Plain")->AddComponent<engine::Text>();
    plain->font = plainFont;
    auto* changer = GameObject::Create("Fonts")->AddComponent<framework::ChangingScreenTextFont>();
    world.Step();
    // The test assigns no font; the component obtains it by itself. ASSERT ends the test on null
    // because the next line dereferences the pointer.
    ASSERT_NE(changer->openSansFont, nullptr);
    EXPECT_EQ(changer->openSansFont->path, "Fonts/OpenSans-SemiBold SDF 1");
    EXPECT_EQ(shown->font, changer->openSansFont);
    EXPECT_EQ(hidden->font, changer->openSansFont);
    EXPECT_EQ(plain->font, plainFont) << "plain screen texts are not of that kind";
    EXPECT_EQ(changer->screenTextComps.size(), 2u);
}

}  // namespace
