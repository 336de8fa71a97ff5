#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/scripts/ArrowAnimation.h"
#include "framework/scripts/ButtonSelected.h"
#include "framework/scripts/EffectDestroy.h"
#include "framework/scripts/ShowValueScript.h"
#include "framework/scripts/VolumeSlider.h"

using engine::GameObject;

namespace {

TEST(SceneScripts, ValueReadoutsRoundAsStudentsExpect) {
    engine::testkit::TestWorld world;
    auto* go = GameObject::CreateUI("Readout");
    auto* text = go->AddComponent<engine::Text>();
    auto* show = go->AddComponent<framework::ShowValueScript>();
    show->valueText = text;
    struct Case {
        float value;
        const char* shown;
    };
    for (const Case& c : {Case{2.5f, "2"}, Case{3.5f, "4"}, Case{3.49f, "3"}, Case{-0.5f, "0"}}) {
        show->TextUpdate(c.value);
        EXPECT_EQ(text->text, c.shown) << c.value;
    }
    auto* volume = go->AddComponent<framework::VolumeSlider>();
    auto* slider = GameObject::CreateUI("Volume")->AddComponent<engine::Slider>();
    volume->volumeSlider = slider;
    world.Step();
    EXPECT_EQ(slider->maxValue, 250);
    EXPECT_FALSE(slider->interactable);
    volume->textUpdate(12.345f);
    EXPECT_EQ(text->text, "12.3");
    EXPECT_TRUE(world.log().Contains("value:12.345"));
}

TEST(SceneScripts, ButtonRowMarksOneAndIgnoresIndicesPastTheRow) {
    engine::testkit::TestWorld world;
    auto* row = GameObject::Create("Row")->AddComponent<framework::ButtonSelected>();
    std::vector<engine::Image*> images;
    for (int i = 0; i < 3; ++i) {
        images.push_back(GameObject::CreateUI("B" + std::to_string(i))->AddComponent<engine::Image>());
        row->Button.emplace_back(images.back());
    }
    world.Step();
    row->Selected_Button(1);
    EXPECT_FLOAT_EQ(images[1]->color.a, 0.5f);
    EXPECT_FLOAT_EQ(images[0]->color.a, 1);
    row->Selected_Button(7);
    for (auto* i : images) EXPECT_FLOAT_EQ(i->color.a, 1);
}

TEST(SceneScripts, EffectGoesHalfASecondAfterItStarts) {
    engine::testkit::TestWorld world;
    auto* go = GameObject::Create("Sparks");
    go->AddComponent<framework::EffectDestroy>();
    world.RunFor(0.4f);
    EXPECT_NE(GameObject::Find("Sparks"), nullptr);
    world.RunFor(0.2f);
    EXPECT_EQ(GameObject::Find("Sparks"), nullptr);
}

TEST(SceneScripts, ArrowGrowsThenPulsesBetweenOneAndOneAndAHalf) {
    engine::testkit::TestWorld world;
    auto* go = GameObject::Create("Arrow");
    auto* arrow = go->AddComponent<framework::ArrowAnimation>();
    world.RunFor(2.6f);  // about 155 frames: past 1.5 and on the way back
    float lo = 10, hi = 0;
    for (int i = 0; i < 200; ++i) {
        world.Step();
        lo = std::min(lo, arrow->scaleValue);
        hi = std::max(hi, arrow->scaleValue);
    }
    EXPECT_NEAR(lo, 1, 0.02f);
    EXPECT_NEAR(hi, 1.51f, 0.02f);
    EXPECT_FLOAT_EQ(go->transform()->localScale.x, arrow->scaleValue);
}

}  // namespace
