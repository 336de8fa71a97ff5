/*
 * Checks tweens that change colours, alphas and material numbers instead of positions. Each test
 * starts tweens, lets the test world run for some seconds, and looks at the values part way or
 * just after the end. End values are compared exactly, so a tween must finish by setting its
 * target and not a rounded neighbour. The count callback shows which tweens completed, and those
 * that are killed or lose their target must not add to it.
 */
#include "engine/tween/GraphicTweens.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/LeanTween.h"
#include "engine/tween/MaterialTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::GameObject;
using engine::LeanTween;
using engine::Material;

namespace {

struct GraphicTweensTest : ::testing::Test {
    engine::testkit::TestWorld world;
    int completed = 0;
    // Holds a pointer to the fixture, so it must not be called after the test has ended.
    std::function<void()> count = [this] { ++completed; };
};

TEST_F(GraphicTweensTest, ImagesTextsAndGroupsFadeAndChangeColourExactly) {
    GameObject* go = GameObject::CreateUI("Splash");
    auto* image = go->AddComponent<engine::Image>();
    auto* group = go->AddComponent<engine::CanvasGroup>();
    auto* text = GameObject::CreateUI("Caption")->AddComponent<engine::Text>();
    const Color target{0.2f, 0.4f, 0.6f, 0.8f};
    DOFade(image, 0, 1).OnComplete(count);
    DOColor(text, target, 1).OnComplete(count);
    DOFade(group, 0.3f, 1).OnComplete(count);
    world.RunFor(0.5f);
    // The middle is only bounded, so the test does not depend on the default ease.
    EXPECT_GT(image->color.a, 0);
    EXPECT_LT(image->color.a, 1);
    // The two runs add up to 1.1 seconds, a little past the end of the 1 second tweens.
    world.RunFor(0.6f);
    EXPECT_EQ(image->color, Color(1, 1, 1, 0)) << "only the alpha fades";
    EXPECT_EQ(text->color, target);
    EXPECT_EQ(group->alpha, 0.3f);
    EXPECT_EQ(completed, 3);

    auto* rect = dynamic_cast<engine::RectTransform*>(go->transform());
    LeanTween::alpha(rect, 1, 0.5f).setOnComplete(count);
    LeanTween::color(text->gameObject(), Color::red(), 0.5f);
    world.RunFor(0.6f);
    EXPECT_EQ(image->color.a, 1) << "a screen element fades its graphic";
    EXPECT_EQ(text->color, Color::red());
    LeanTween::alphaCanvas(group, 1, 0.5f);
    world.RunFor(0.6f);
    EXPECT_EQ(group->alpha, 1);
    // Three from the first part and one from LeanTween::alpha; the other two tweens were given no
    // callback.
    EXPECT_EQ(completed, 4);
}

TEST_F(GraphicTweensTest, MaterialsTweenColourAlphaAndNamedFloats) {
    auto m = std::make_shared<Material>();
    m->SetColor("_Color", Color(1, 0, 0, 1));
    m->SetFloat("_Cutoff", 0);
    // The three tweens share one material but change different properties, so they run side by
    // side. Without a name DOColor changes "_Color"; DOFade is given another colour to change.
    DOColor(m, Color(0, 0.5f, 1, 1), 1).OnComplete(count);
    DOFloat(m, 0.8f, "_Cutoff", 1).OnComplete(count);
    DOFade(m, 0.18f, "_EmissionColor", 1);
    world.RunFor(1.1f);
    EXPECT_EQ(m->GetColor("_Color"), Color(0, 0.5f, 1, 1));
    EXPECT_EQ(m->GetFloat("_Cutoff"), 0.8f);
    EXPECT_EQ(m->GetColor("_EmissionColor").a, 0.18f);
    EXPECT_EQ(completed, 2);

    DOFade(m, 0, 1).OnComplete(count);
    world.RunFor(0.3f);
    // Returns how many tweens it ended. The three earlier ones have finished, so only the new fade
    // is left.
    EXPECT_EQ(engine::DOKill(m), 1);
    float a = m->GetColor("_Color").a;
    world.RunFor(1);
    EXPECT_EQ(m->GetColor("_Color").a, a);
    EXPECT_EQ(completed, 2);

    // A material nobody holds any more: the tween ends without a call.
    DOColor(m, Color::white(), 1).OnComplete(count);
    // This was the last owner. The tween must not keep the material alive, or it would run to its
    // end and raise the count to 3.
    m.reset();
    world.RunFor(1.1f);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(engine::Tweens::Get().ActiveCount(), 0);
}

TEST_F(GraphicTweensTest, StaticStyleAlphaOfARendererUsesItsOwnMaterial) {
    auto shared = std::make_shared<Material>();
    shared->SetColor("_Color", Color(0.5f, 0.5f, 0.5f, 1));
    GameObject* tube = GameObject::Create("Tube");
    auto* r = tube->AddComponent<engine::MeshRenderer>();
    r->set_sharedMaterial(shared);
    LeanTween::alpha(tube, 0.51f, 1).setOnComplete(count);
    world.RunFor(1.1f);
    // The renderer's own material keeps the grey of the shared one and differs in alpha alone.
    EXPECT_EQ(r->material()->GetColor("_Color"), Color(0.5f, 0.5f, 0.5f, 0.51f));
    EXPECT_EQ(shared->GetColor("_Color").a, 1) << "the shared material is left alone";
    EXPECT_EQ(completed, 1);

    LeanTween::color(tube, Color::blue(), 1).setOnComplete(count);
    world.RunFor(0.5f);
    // Destroyed half way through the colour tween, which must end without touching the renderer
    // again.
    engine::Destroy(tube);
    world.RunFor(1);
    EXPECT_EQ(completed, 1) << "no call after the object is gone";
}

}  // namespace
