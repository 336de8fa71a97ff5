// The older friction bench (the module's third scene), headless at a fixed step: the click-to-push
// tables and the arrows' one-frame growth (with the mended hang on a paused frame or a frictionless
// desk), the countdown budget of the fading arrows, the instruction cards' order, the older medium
// buttons, the shared fading caption and the light switch.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/physics/friction/ClickBench.h"
#include "experiments/physics/friction/DropBench.h"
#include "experiments/physics/friction/HoverHelpers.h"
#include "experiments/physics/friction/InstructionCards.h"
#include "experiments/physics/friction/SolidMedium.h"
#include "tests/experiments/physics/friction/FrictionScenes.h"

namespace {

using engine::testkit::Press;
using engine::testkit::Shown;
using engine::testkit::TextOf;
using namespace Friction;

const std::string kScene = FrictionScenePath("FrictionCards");

TEST(FrictionClickTables, StrengthsPushAtTheirSpeedsAndSurfacesDampTheCrates) {
    struct Speed {
        int slider;
        float click, slow;
    } speeds[] = {{1, 40, 40}, {2, 50, 47}, {3, 100, 100}};
    for (const Speed& s : speeds) {
        ASSERT_NE(ClickPushFor(s.slider), nullptr);
        EXPECT_FLOAT_EQ(ClickPushFor(s.slider)->clickSpeed, s.click);
        EXPECT_FLOAT_EQ(ClickPushFor(s.slider)->slowSpeed, s.slow);
    }
    EXPECT_EQ(ClickPushFor(0), nullptr);
    EXPECT_EQ(ClickPushFor(4), nullptr);
    struct Damping {
        const char* surface;
        int slider;
        float ten, fifty, hundred;
    } dampings[] = {{"Greasy", 1, 0.1f, 1, 2},      {"Oily", 2, 0.2f, 0.7f, 1},
                    {"smooth", 1, 0.3f, 1.66f, 4},  {"smooth", 2, 0.5f, 1, 2},
                    {"smooth", 3, 0.3f, 1, 2},      {"Slightly Rough", 1, 0.6f, 2.22f, 5},
                    {"Very Rough", 1, 0.8f, 4, 11}, {"Very Rough", 3, 0.8f, 3, 6}};
    for (const Damping& d : dampings) {
        float out[3];
        ASSERT_TRUE(ClickDamping(d.surface, d.slider, out)) << d.surface << d.slider;
        EXPECT_FLOAT_EQ(out[0], d.ten) << d.surface << d.slider;
        EXPECT_FLOAT_EQ(out[1], d.fifty) << d.surface << d.slider;
        EXPECT_FLOAT_EQ(out[2], d.hundred) << d.surface << d.slider;
    }
    float out[3];
    EXPECT_FALSE(ClickDamping("Smooth", 1, out));  // the asset is named in lower case
    EXPECT_FALSE(ClickDamping("smooth", 0, out));
}

TEST(FrictionClickTables, TheArrowsJumpPastTheirLimitsInOneFrameAndAPausedFrameLeavesThem) {
    struct Case {
        int slider;
        float speed, mu, dt;
        float frictionLimit, force;  // from no length: about 1 / dt equal steps
    } cases[] = {{1, 40, 0.15f, 1.f / 60, 3 * 40 / (100 * 0.15f), 40 / 20.f},
                 {2, 50, 0.6f, 1.f / 60, 3 * 50 / (100 * 0.6f), 50 / 20.f},
                 {3, 100, 0.15f, 1.f / 60, 2 / 0.15f, 5}};
    for (const Case& c : cases) {
        float force = 0, friction = 0;
        GrowArrows(c.slider, c.speed, c.mu, c.dt, force, friction);
        EXPECT_GT(friction, c.frictionLimit) << c.slider;
        EXPECT_LT(friction, c.frictionLimit * (1 + 2 * c.dt)) << c.slider;
        EXPECT_NEAR(force, c.force, c.force * 2 * c.dt + 1e-4f) << c.slider;
    }
    // A paused frame or a desk without friction would grow them for ever: they stay as they are.
    for (auto [mu, dt] : {std::pair{0.15f, 0.f}, std::pair{0.f, 1.f / 60}}) {
        float force = 1, friction = 1;
        GrowArrows(2, 50, mu, dt, force, friction);
        EXPECT_FLOAT_EQ(force, 1);
        EXPECT_FLOAT_EQ(friction, 1);
    }
}

TEST(FrictionClickTables, TheTenthCardLeadsToTheSeventeenthAndOnToTheEleventh) {
    std::vector<int> order;
    int card = 1;
    for (int guard = 0; card && guard < 20; ++guard) {
        order.push_back(card);
        int next = 0;
        for (const CardStep& s : CardSteps())
            if (s.card == card) next = s.next;
        card = next;
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 17, 11, 12, 13, 14, 15, 16}));
}

struct FrictionCardsBench : ::testing::Test {
    engine::testkit::TestWorld world;
    MoveObject* block = nullptr;
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        block = MoveObject::instance.get();
        ASSERT_NE(block, nullptr);
    }
    void TearDown() override { engine::Time::timeScale = 1; }
    void Strength(int v) {
        engine::testkit::SetSlider("Canvas/ClassicSolidPanel/Strength", static_cast<float>(v));
        world.Step();
    }
};

TEST_F(FrictionCardsBench, PlacedPushedAndTakenBackByClicks) {
    block->ObjectClick();
    EXPECT_EQ(block->clickedCount, 2);
    world.RunFor(1.5f);
    // No strength: only the message.
    block->ObjectClick();
    EXPECT_EQ(block->clickedCount, 2);
    EXPECT_TRUE(Shown("Canvas/NeedStrength"));
    Strength(2);
    block->ObjectClick();
    EXPECT_EQ(block->clickedCount, 3);
    EXPECT_NEAR(block->rb->velocity().x, 50, 1e-3f);
    EXPECT_FALSE(block->slider->interactable);
    EXPECT_FLOAT_EQ(block->TenKg1->GetComponent<engine::Rigidbody>()->drag, 0.5f);  // smooth, strength 2
    EXPECT_GT(block->frictionLength, 3 * 50 / (100 * block->DeskFriction()));
    world.RunFor(0.2f);
    EXPECT_FALSE(Shown("ClassicSolid/WoodenBlock/WoodPushArrow"));  // gone after 0.1 s
    EXPECT_TRUE(Shown("ClassicSolid/WoodenBlock/WoodFrictionArrow"));
    world.RunFor(2);
    EXPECT_FALSE(Shown("ClassicSolid/WoodenBlock/WoodFrictionArrow"));  // gone after 1.99 s
    block->ObjectClick();
    EXPECT_EQ(block->clickedCount, 1);
    EXPECT_TRUE(block->rb->isKinematic);
    EXPECT_FLOAT_EQ(block->currCountdownValue, 5);
    EXPECT_FLOAT_EQ(block->frictionLength, 1);
}

// The hand behind the block on the desk: it lay with its fingers back towards the rack, its wrist
// in the block and its palm under the desk's top.
TEST_F(FrictionCardsBench, TheHandWaitsFingersFirstAtTheBlocksFaceAboveTheDesk) {
    block->ObjectClick();
    world.RunFor(1.5f);
    ASSERT_TRUE(Shown("ClassicSolid/CardsHand"));
    const engine::Transform* hand = engine::testkit::Obj("ClassicSolid/CardsHand")->transform();
    // The hand's mesh lies along its own y, fingers towards +y.
    EXPECT_GT(hand->TransformDirection({0, 1, 0}).x, 0.95f) << "the fingers point away from the block";
    const engine::Bounds drawn = engine::testkit::Obj("ClassicSolid/CardsHand")->GetComponent<engine::Renderer>()->bounds();
    const engine::Bounds body =
        engine::testkit::Obj("ClassicSolid/WoodenBlock/WoodBody")->GetComponent<engine::Renderer>()->bounds();
    EXPECT_LE(drawn.max().x, body.min().x + 0.02f) << "the hand in the block";
    EXPECT_GT(drawn.max().x, body.min().x - 0.4f) << "the hand far behind the block";
    EXPECT_GE(drawn.min().y, body.min().y) << "the hand in the desk";
}

TEST_F(FrictionCardsBench, SlowPushesSpendTheFadingBudgetAndPushEvenOffTheBench) {
    Strength(2);
    block->currCountdownValue = 5;
    // Off the bench, Slow still pushes, at its own speed.
    Press("Canvas/ClassicSolidPanel/Slow");
    EXPECT_NEAR(block->rb->velocity().x, 47, 1e-3f);
    struct Case {
        float budgetAfter;
        bool fades;
    } cases[] = {{2, true}, {-1, true}, {-1, false}};
    for (const Case& c : cases) {
        world.RunFor(2.2f);
        EXPECT_FLOAT_EQ(block->currCountdownValue, c.budgetAfter);
        EXPECT_EQ(!Shown("ClassicSolid/WoodenBlock/WoodFrictionArrow"), c.fades);
        block->slider->interactable = true;
        Press("Canvas/ClassicSolidPanel/Slow");
    }
}

TEST_F(FrictionCardsBench, ResetBringsBackTheSmoothDeskAndTheCratesPlaces) {
    FrictionHandler* desk = FrictionHandler::instance.get();
    const engine::Vector3 crate = block->HundredKg1->transform()->localPosition;
    desk->VeryRoughSelected();
    block->HundredKg1->transform()->localPosition = crate + engine::Vector3{3, 0, 0};
    Strength(3);
    Press("Canvas/ClassicSolidPanel/Reset");
    EXPECT_EQ(TextOf("Canvas/ClassicSolidPanel/CardsSurfaceName"), "Smooth Surface");
    EXPECT_EQ(block->DeskSurface(), "smooth");
    EXPECT_EQ(block->HundredKg1->transform()->localPosition, crate);
    EXPECT_FLOAT_EQ(block->slider->value(), 0);
    EXPECT_EQ(block->clickedCount, 1);
}

TEST_F(FrictionCardsBench, TheOlderMediumButtonsAndTheCards) {
    AppConfig* app = AppConfig::instance.get();
    Press("Canvas/Air");
    EXPECT_TRUE(Shown("ClassicAir"));
    EXPECT_FALSE(Shown("ClassicSolid"));
    EXPECT_TRUE(app->complitePlayerControler->enabled());
    // A button of another name changes nothing.
    app->OnClick(engine::testkit::Any("Canvas/StartCards")->GetComponent<engine::Button>());
    EXPECT_TRUE(Shown("ClassicAir"));
    world.RunFor(1.f);  // the camera rides beside the chamber with the feather
    Press("Canvas/Solid");
    EXPECT_TRUE(Shown("ClassicSolid"));
    EXPECT_FALSE(app->complitePlayerControler->enabled());
    // Back on the solid set-up the camera looks at the desk again: the block is in the picture.
    world.RunFor(0.1f);
    engine::Camera* cam = engine::Camera::main();
    const engine::Vector3 at =
        cam->WorldToScreenPoint(engine::testkit::Any("ClassicSolid/WoodenBlock")->transform()->position());
    EXPECT_GT(at.z, 0) << "in front of the camera";
    EXPECT_GT(at.x, 0);
    EXPECT_LT(at.x, cam->pixelWidth());
    EXPECT_GT(at.y, 0);
    EXPECT_LT(at.y, cam->pixelHeight());

    InstructionsController* cards = InstructionsController::instance.get();
    Press("Canvas/StartCards");
    EXPECT_TRUE(AppConfig::isInstruction);
    // One way out of the cards in sight, the one of the set-up shown.
    EXPECT_TRUE(Shown("Canvas/ClassicSolidPanel/ExitCards"));
    EXPECT_FALSE(Shown("Canvas/ClassicAirPanel/ExitCardsAir"));
    EXPECT_FALSE(block->Reset->enabled());
    EXPECT_FALSE(engine::testkit::Any("Canvas/Air")->GetComponent<engine::Button>()->enabled());
    // Card 5 places the block, card 6 sets strength 2, card 7 pushes it.
    for (int i = 1; i <= 4; ++i) cards->OnClick(cards->cardButtons[i - 1].get());
    EXPECT_TRUE(Shown("Canvas/CardsSurfaceList"));
    cards->OnClick(cards->cardButtons[4].get());
    EXPECT_EQ(block->clickedCount, 2);
    world.RunFor(1.5f);
    cards->OnClick(cards->cardButtons[5].get());
    EXPECT_FLOAT_EQ(block->slider->value(), 2);
    cards->OnClick(cards->cardButtons[6].get());
    EXPECT_EQ(block->clickedCount, 3);
    EXPECT_TRUE(Shown("Canvas/_Instructions/_8"));
    for (int i : {8, 9, 10, 17, 11, 12}) cards->OnClick(cards->cardButtons[i - 1].get());
    EXPECT_TRUE(Shown("ClassicAir"));
    EXPECT_FLOAT_EQ(GravitationalHandler::instance->airBarSlider->value(), 1);
    for (int i : {13, 14, 15, 16}) cards->OnClick(cards->cardButtons[i - 1].get());
    EXPECT_FALSE(AppConfig::isInstruction);
    EXPECT_TRUE(block->Reset->enabled());
}

TEST_F(FrictionCardsBench, EveryFadingCaptionWritesTheOneSharedText) {
    auto* wood = engine::testkit::Any("ClassicSolid/WoodenBlock")->GetComponent<DisplayUi>();
    auto* hand = engine::testkit::Any("ClassicSolid/CardsTenKgCrate")->GetComponent<Fade>();
    ASSERT_NE(wood, nullptr);
    ASSERT_NE(hand, nullptr);
    engine::Text* text = wood->myText.get();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text, hand->myText.get());
    EXPECT_FLOAT_EQ(text->color.a, 0);
    wood->displayInfo = true;
    world.RunFor(0.2f);
    EXPECT_EQ(text->text, wood->myString);
    const float a = text->color.a;
    EXPECT_GT(a, 0);
    wood->displayInfo = false;
    hand->displayInfo = true;
    world.Step();
    EXPECT_EQ(text->text, hand->myString);  // the text changes at once, the fade goes on from there
    EXPECT_GE(text->color.a, a * 0.5f);
    hand->displayInfo = false;
    world.RunFor(3);
    EXPECT_EQ(text->text, hand->myString);
    EXPECT_LT(text->color.a, 0.05f);
}

TEST_F(FrictionCardsBench, HoldingTheControlShowsThePushArrowAndItsPicture) {
    engine::GameObject* hold = engine::testkit::Any("Canvas/ClassicSolidPanel/HoldToShow");
    auto* over = hold->GetComponent<MouseOver>();
    auto* longPress = hold->GetComponent<OnLongClickPressed>();
    engine::PointerEventData e;
    over->OnPointerEnter(e);
    world.Step();
    EXPECT_TRUE(Shown("Canvas/HoldInfo"));
    longPress->OnPointerDown(e);
    world.RunFor(0.5f);
    EXPECT_TRUE(Shown("ClassicSolid/WoodenBlock/WoodPushArrow"));
    longPress->OnPointerUp(e);
    world.RunFor(0.6f);
    EXPECT_FALSE(Shown("ClassicSolid/WoodenBlock/WoodPushArrow"));
    over->OnPointerExit(e);
    world.Step();
    EXPECT_FALSE(Shown("Canvas/HoldInfo"));
}

TEST_F(FrictionCardsBench, TheLightSwitchFinishesInAQuarterSecondAndLightsTheDesk) {
    auto* lamp =
        engine::testkit::Any("Canvas/ClassicSolidPanel/LightSwitch")->GetComponent<ToggleController>();
    ASSERT_NE(lamp, nullptr);
    EXPECT_FALSE(lamp->isOn);
    EXPECT_FALSE(Shown("ClassicSolid/SpotLight"));
    Press("Canvas/ClassicSolidPanel/LightSwitch");
    world.RunFor(0.2f);
    EXPECT_FALSE(lamp->isOn);
    world.RunFor(0.1f);
    EXPECT_TRUE(lamp->isOn);
    EXPECT_TRUE(Shown("ClassicSolid/SpotLight"));
    EXPECT_TRUE(Shown("ClassicSolid/DustParticles"));
    // A lamp to see, the light from its bulb, and the dust in its beam over the desk, not in mid-air.
    ASSERT_TRUE(Shown("ClassicSolid/CardsLamp/LampBulb"));
    const engine::Vector3 bulb =
        engine::testkit::Any("ClassicSolid/CardsLamp/LampBulb")->transform()->position();
    engine::GameObject* spot = engine::testkit::Any("ClassicSolid/SpotLight");
    EXPECT_LT((spot->transform()->position() - bulb).magnitude(), 0.5f);
    const engine::Vector3 beam = spot->transform()->forward(),
                          dust = engine::testkit::Any("ClassicSolid/DustParticles")->transform()->position();
    EXPECT_LT(beam.y, -0.99f) << "the light shines down";
    EXPECT_LT(dust.y, bulb.y);
    EXPECT_GT(dust.y, engine::testkit::Any("ClassicSolid/CardsDesk")->transform()->position().y);
    const float half = spot->GetComponent<engine::Light>()->spotAngle / 2 * engine::Mathf::Deg2Rad;
    EXPECT_LT(std::hypot(dust.x - bulb.x, dust.z - bulb.z), (bulb.y - dust.y) * std::tan(half))
        << "in the beam";
    // Lights cast no shadows: a floor that took the lamp's light would show its beam under the desk,
    // as if through it. The floor gives its own colour and takes none.
    auto* floor = engine::testkit::Any("ClassicSolid/CardsFloor")->GetComponent<engine::Renderer>();
    const engine::Color taken = floor->GetDrawnColor("_Color"), own = floor->GetDrawnColor("_EmissionColor");
    EXPECT_LT(taken.r + taken.g + taken.b, 1e-3f) << "the floor takes light";
    EXPECT_GT(own.r + own.g + own.b, 1.5f) << "the floor is not its light grey";
}

}  // namespace
