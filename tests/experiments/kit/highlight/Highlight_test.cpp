// The kit's highlights and outline groups on a small panel and model: a blinking button image, a
// pulsing hint image, a pulsing leaf and a pot with its outlined parts.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ComponentQueries.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/Renderer.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "experiments/kit/highlight/ImageBlink.h"
#include "experiments/kit/highlight/ImagePulse.h"
#include "experiments/kit/highlight/OutlineGroup.h"
#include "experiments/kit/tissue/Cues.h"

namespace {

const char* kPanel = R"({'objects': [
  {'name': 'Canvas', 'components': [{'type': 'Canvas'}], 'children': [
    {'name': 'NextButton', 'components': [{'type': 'Image', 'color': [0.2, 0.4, 0.6, 0.5]},
       {'type': 'kit.ImageBlink', 'highlightColor': [1, 1, 0, 0.3]}]},
    {'name': 'Hint', 'components': [{'type': 'Image', 'color': [0.1, 0.2, 0.3, 0.4]},
       {'type': 'kit.ImagePulse', 'redCol': 200, 'greenCol': 10, 'blueCol': 255}]}]},
  {'name': 'Leaf', 'components': [{'type': 'MeshRenderer', 'material': {'colors': {'_Color': [0, 1, 0, 1]}}},
     {'type': 'kit.ColourPulse', 'redCol': 40, 'greenCol': 100, 'blueCol': 100, 'greenStep': 1}]},
  {'name': 'Pot', 'components': [{'type': 'MeshOutline', 'enabled': false}, {'type': 'kit.OutlineGroup'}],
   'children': [{'name': 'Soil', 'components': [{'type': 'MeshOutline', 'enabled': false}]},
                {'name': 'Label', 'active': false, 'components': [{'type': 'MeshOutline', 'enabled': false}]}]}
]})";

struct Highlights : ::testing::Test {
    engine::testkit::TestWorld world;
    engine::GameObject* Obj(const char* name) { return engine::GameObject::Find(name); }
    engine::Image* Img(const char* name) { return Obj(name)->GetComponent<engine::Image>(); }
    void Load() {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneText(kPanel);
        ASSERT_TRUE(r.ok) << r.error;
    }
};

void ExpectColour(engine::Color c, engine::Color want, const char* what) {
    EXPECT_NEAR(c.r, want.r, 1e-3) << what;
    EXPECT_NEAR(c.g, want.g, 1e-3) << what;
    EXPECT_NEAR(c.b, want.b, 1e-3) << what;
    EXPECT_NEAR(c.a, want.a, 1e-3) << what;
}

// Frames of 1/64 s (exact in binary, so half a second is 32 of them) and of 0.05 s (two to each of
// a pulse's tenths).
TEST_F(Highlights, TheBlinkSwitchesEveryHalfSecondOpaqueAndGivesTheOwnColourBackWhenOff) {
    Load();
    auto* image = Img("NextButton");
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) world.Step(1.f / 64);
    };
    const engine::Color own{0.2f, 0.4f, 0.6f, 0.5f};
    frames(28);
    ExpectColour(image->color, own, "before the first half second");
    frames(8);
    ExpectColour(image->color, {1, 1, 0, 1}, "the highlight colour, shown opaque");
    frames(32);
    ExpectColour(image->color, {0.2f, 0.4f, 0.6f, 1}, "its own colour, shown opaque");
    frames(32);
    ExpectColour(image->color, {1, 1, 0, 1}, "the highlight again");

    auto* blink = Obj("NextButton")->GetComponent<kit::ImageBlink>();
    frames(13);  // 17 frames since the last switch
    blink->set_enabled(false);
    ExpectColour(image->color, own, "switched off: its own colour with its own alpha");
    frames(100);
    ExpectColour(image->color, own, "nothing blinks while off");
    // Switched on again, it goes on where it stopped: 15 frames more to its own colour.
    blink->set_enabled(true);
    frames(14);
    ExpectColour(image->color, own, "the count goes on from where it stopped");
    frames(2);
    ExpectColour(image->color, {0.2f, 0.4f, 0.6f, 1}, "own colour, opaque, at the half second");
}

TEST_F(Highlights, TheImagePulseSwingsBlueBetweenThirtyAndTwoHundredWithGreenWrappingByItsLowBits) {
    Load();
    auto* pulse = Obj("Hint")->GetComponent<kit::ImagePulse>();
    std::vector<int> blues, greens;
    for (int i = 0; i < 26; ++i) {
        world.Step(0.05f);
        world.Step(0.05f);
        blues.push_back(pulse->blueCol);
        greens.push_back(pulse->greenCol);
    }
    // From 255: nine steps down to 30, seven up to 205, one at rest, then down again; one full swing
    // after the first takes fifteen steps.
    const std::vector<int> want{230, 205, 180, 155, 130, 105, 80, 55, 30, 55,  80,  105, 130,
                                155, 180, 205, 205, 180, 155, 130, 105, 80, 55, 30,  55,  80};
    EXPECT_EQ(blues, want);
    EXPECT_EQ(greens[8], 10 - 9 * 20) << "green follows blue down by 20 a step";
    EXPECT_EQ(greens[16], 10 - 9 * 20 + 7 * 20) << "and up again, still at rest";
    EXPECT_EQ(pulse->redCol, 200);
    // Green below 0 is shown by its low 8 bits, at alpha 255.
    world.Step(0.001f);
    auto shown = Img("Hint")->color;
    EXPECT_NEAR(shown.g * 255, (greens.back() & 0xFF), 0.01);
    EXPECT_NEAR(shown.b * 255, pulse->blueCol, 0.01);
    EXPECT_NEAR(shown.a, 1, 1e-4);

    pulse->set_enabled(false);
    ExpectColour(Img("Hint")->color, {0.1f, 0.2f, 0.3f, 0.4f}, "switched off: its first colour back");
}

// Switched off and on again, the pulse keeps one step a tenth: the old chain does not run beside
// the new one, and it starts from the channels where they stood.
TEST_F(Highlights, TheImagePulseSwitchedOffAndOnRunsOneChainFromWhereItStood) {
    Load();
    auto* pulse = Obj("Hint")->GetComponent<kit::ImagePulse>();
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) world.Step(0.05f);
    };
    frames(7);
    ASSERT_EQ(pulse->blueCol, 180);
    for (int i = 0; i < 3; ++i) {
        pulse->set_enabled(false);
        frames(10);
        EXPECT_EQ(pulse->blueCol, 180) << "stopped while off";
        pulse->set_enabled(true);
        frames(1);
        pulse->set_enabled(false);
        frames(1);
    }
    pulse->set_enabled(true);
    frames(21);
    EXPECT_EQ(pulse->blueCol, 180 - 6 * 25 + 4 * 25) << "ten steps in a second: six down to 30, four up";
}

TEST_F(Highlights, TheMaterialPulseShowsTheAlphaItIsGiven) {
    Load();
    auto* leaf = Obj("Leaf")->GetComponent<kit::ColourPulse>();
    leaf->alpha = 50;
    world.RunFor(0.15f, 0.01f);
    auto c = Obj("Leaf")->GetComponent<engine::Renderer>()->materials()[0]->color();
    EXPECT_NEAR(c.a * 255, 50, 0.01);
    EXPECT_NEAR(c.b * 255, 75, 0.01);
    EXPECT_NEAR(c.g * 255, 99, 0.01) << "green by one beside blue";
    leaf->set_enabled(false);
    c = Obj("Leaf")->GetComponent<engine::Renderer>()->materials()[0]->color();
    EXPECT_NEAR(c.a * 255, 50, 0.01) << "without restoresColours the pulse's colour stays";
}

TEST_F(Highlights, TheOutlineGroupSwitchesTheOutlinesItTookOnTheFirstFrameWithItself) {
    Load();
    auto* group = Obj("Pot")->GetComponent<kit::OutlineGroup>();
    auto* pot = Obj("Pot")->GetComponent<engine::MeshOutline>();
    auto* soil = Obj("Soil")->GetComponent<engine::MeshOutline>();
    auto* label = Obj("Pot")->transform()->children().at(1)->gameObject()->GetComponent<engine::MeshOutline>();
    ASSERT_TRUE(group && pot && soil && label);
    // An enable before the first frame, with nothing taken yet, switches nothing.
    group->set_enabled(false);
    group->set_enabled(true);
    EXPECT_FALSE(pot->enabled());
    world.Step();
    ASSERT_EQ(group->Outlines.size(), 2u) << "its own and its active child's, not the hidden label's";
    EXPECT_FALSE(soil->enabled()) << "taking them switches nothing";
    group->set_enabled(false);
    group->set_enabled(true);
    EXPECT_TRUE(pot->enabled());
    EXPECT_TRUE(soil->enabled());
    EXPECT_FALSE(label->enabled());
    pot->gameObject()->SetActive(false);
    EXPECT_FALSE(soil->enabled()) << "the model hidden: its outlines off";
    pot->gameObject()->SetActive(true);
    EXPECT_TRUE(soil->enabled());
}

TEST_F(Highlights, AGroupThatShowsOnItsFirstFrameOutlinesTheModelOnceItHasTakenThem) {
    engine::Time::timeScale = 1;
    auto r = world.LoadSceneText(R"({'objects': [
      {'name': 'Body', 'components': [{'type': 'kit.OutlineGroup'}],
       'children': [{'name': 'Lung', 'components': [{'type': 'MeshOutline', 'enabled': false}]}]}]})");
    ASSERT_TRUE(r.ok) << r.error;
    auto* group = Obj("Body")->GetComponent<kit::OutlineGroup>();
    group->showsOnFirstFrame = true;
    world.Step();
    EXPECT_TRUE(Obj("Lung")->GetComponent<engine::MeshOutline>()->enabled());
}

}  // namespace
