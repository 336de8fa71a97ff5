// The laws of motion bench on its own scene, headless at a fixed step: the tab table cut to the
// experiments the bench holds, the flick's outcome by its strength, and the cardboard and coin
// walked as a student clicks it (the order of the parts, the flick panel, one flick an opening,
// the inference, reset).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "experiments/physics/laws_of_motion/CoinFlick.h"
#include "experiments/physics/laws_of_motion/FlickModel.h"
#include "experiments/physics/laws_of_motion/LabFrame.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/physics/laws_of_motion/Bench.h"

namespace {

using engine::GameObject;
using namespace LawsOfMotion;
namespace tk = engine::testkit;

const std::string kBench = "Main/Cardboard & Coin/CoinBench(Clone)/";
const std::string kPanel = kBench + "CoinCanvas/FlickPanel";

TEST(LawsOfMotionTabs, TheTabsAndTheTourHoldOnlyTheExperimentsTheBenchHas) {
    auto tabs = BuiltTabs();
    ASSERT_FALSE(tabs.empty());
    for (const auto& [tab, experiments] : tabs) {
        EXPECT_FALSE(experiments.empty()) << tab;
        for (const auto& e : experiments)
            EXPECT_NE(std::find(kBuiltExperiments.begin(), kBuiltExperiments.end(), e), kBuiltExperiments.end()) << e;
    }
    // The tour walks them in the table's order.
    std::vector<std::string> inTableOrder;
    for (const auto& [tab, experiments] : kTabs)
        for (const auto& e : experiments)
            if (std::find(kBuiltExperiments.begin(), kBuiltExperiments.end(), e) != kBuiltExperiments.end())
                inTableOrder.push_back(e);
    EXPECT_EQ(TourSequence(), inTableOrder);
    EXPECT_NE(BuiltTabTree().find("\"First Law\""), std::string::npos);
}

// The flick's outcome by the card's speed: slow pushes carry the coin with the card, quick flicks
// leave it to drop into the tumbler.
TEST(FlickModel, ASlowPushCarriesTheCoinAndAQuickFlickDropsItIntoTheTumbler) {
    struct Case {
        float speed;
        FlickModel::Coin coin;
        bool cardLeftTheTumbler;
    };
    const Case cases[] = {{0.0f, FlickModel::Coin::OnCard, false},
                          {0.3f, FlickModel::Coin::OnCard, false},
                          {0.9f, FlickModel::Coin::OnCard, true},
                          {1.4f, FlickModel::Coin::InTumbler, true},
                          {2.0f, FlickModel::Coin::InTumbler, true},
                          {4.0f, FlickModel::Coin::InTumbler, true}};
    for (const Case& c : cases) {
        FlickModel m;
        m.Place();
        m.Flick(c.speed);
        m.Run(5, 0.02f);
        EXPECT_TRUE(m.Settled()) << c.speed;
        EXPECT_EQ(m.coinState, c.coin) << c.speed;
        EXPECT_EQ(m.cardState != FlickModel::Card::OnTumbler, c.cardLeftTheTumbler) << c.speed;
        if (c.coin == FlickModel::Coin::InTumbler) {
            EXPECT_LT(std::fabs(m.coin.x), m.floorRadius) << c.speed;
            EXPECT_NEAR(m.coin.y, m.glassFloor + m.coinThick / 2, 1e-4f) << c.speed;
        } else {
            // Carried: the coin is still on the card.
            EXPECT_LT(std::fabs(m.coin.x - m.card.x), m.cardHalf) << c.speed;
        }
    }
}

struct CardboardCoin : ::testing::Test {
    engine::testkit::TestWorld world;
    void SetUp() override { lom_test::Open(world, "First Law", kCardboardCoin, 0.5f); }
    GameObject* Part(const std::string& name) { return tk::Obj(kBench + name); }
    void PlaceCardAndCoin() {
        tk::PressPart(world, kBench + "CardBoard");
        world.RunFor(2);
        tk::PressPart(world, kBench + "Coin");
        world.RunFor(2);
    }
    void Flick(float strength) {
        tk::SetSlider(kPanel + "/FlickSlider", strength);
        tk::PressInteractable(kPanel + "/FlickButton");
        world.RunFor(4);
    }
};

TEST_F(CardboardCoin, TheCardThenTheCoinThenTheFlickPanel) {
    ASSERT_NE(Part("CardBoard"), nullptr);
    EXPECT_TRUE(tk::Shown("PhysicsLab"));
    const engine::Vector3 coinStart = Part("Coin")->transform()->position();
    // The coin before the card: nothing moves.
    tk::PressPart(world, kBench + "Coin");
    world.RunFor(2);
    EXPECT_EQ(Part("Coin")->transform()->position(), coinStart);
    EXPECT_FALSE(tk::Shown(kPanel));
    tk::PressPart(world, kBench + "CardBoard");
    world.RunFor(2);
    EXPECT_TRUE(CheckStatusScene::bCardboard);
    EXPECT_TRUE(CheckStatusScene::bGlass);
    EXPECT_FALSE(tk::Shown(kPanel));  // the coin is not on it yet
    tk::PressPart(world, kBench + "Coin");
    world.RunFor(0.5f);
    EXPECT_FALSE(tk::Shown(kPanel));  // the coin is still on its way
    world.RunFor(1.5f);
    EXPECT_TRUE(tk::Shown(kPanel));
    EXPECT_TRUE(tk::Shown(kBench + "Finger"));
    // The coin lies on the card, over the tumbler's mouth.
    const engine::Vector3 coin = Part("Coin")->transform()->localPosition;
    EXPECT_NEAR(coin.x, 0, 1e-3f);
    EXPECT_GT(coin.y, 0.11f);
}

TEST_F(CardboardCoin, AQuickFlickDropsTheCoinIntoTheTumblerAndTheInferenceSaysWhy) {
    PlaceCardAndCoin();
    Flick(1);
    const engine::Vector3 coin = Part("Coin")->transform()->localPosition;
    EXPECT_LT(std::fabs(coin.x), 0.03f);
    EXPECT_LT(coin.y, 0.02f);  // on the tumbler's floor
    EXPECT_GT(Part("CardBoard")->transform()->localPosition.x, 0.1f);  // the card flew off
    EXPECT_NE(tk::ShownTextOf("Canvas/InferencePanel/Tray/Message").find("inertia of rest"), std::string::npos);
    // One flick an opening: the panel has gone.
    EXPECT_FALSE(tk::Shown(kPanel));
    // Reset (a click, which also lowers the panel) lays the card and the coin out again.
    tk::Click(world, "Canvas/ResetButton");
    world.RunFor(0.5f);
    EXPECT_NEAR(Part("CardBoard")->transform()->localPosition.x, -0.17f, 1e-3f);
    EXPECT_FALSE(tk::Shown("Canvas/InferencePanel/Tray"));
}

TEST_F(CardboardCoin, ASlowPushCarriesTheCoinAndNoStrengthStillTellsTheInference) {
    PlaceCardAndCoin();
    Flick(0.15f);
    const engine::Vector3 card = Part("CardBoard")->transform()->localPosition;
    const engine::Vector3 coin = Part("Coin")->transform()->localPosition;
    EXPECT_GT(card.x, 0.001f);
    EXPECT_NEAR(coin.x, card.x, 1e-3f);
    EXPECT_GT(coin.y, 0.11f);
    tk::Press("Canvas/ResetButton");
    world.RunFor(0.5f);
    PlaceCardAndCoin();
    Flick(0);
    EXPECT_NEAR(Part("CardBoard")->transform()->localPosition.x, 0, 1e-4f);
    EXPECT_NE(tk::ShownTextOf("Canvas/InferencePanel/Tray/Message").find("inertia of rest"), std::string::npos);
}

}  // namespace

namespace {
TEST_F(CardboardCoin, ResetWhileTheCardMovesLaysTheBenchOutAfresh) {
    tk::PressPart(world, kBench + "CardBoard");
    world.RunFor(0.5f);
    tk::Click(world, "Canvas/ResetButton");
    world.RunFor(0.5f);
    EXPECT_NEAR(Part("CardBoard")->transform()->localPosition.x, -0.17f, 1e-3f);
    PlaceCardAndCoin();
    const engine::Vector3 coin = Part("Coin")->transform()->localPosition;
    EXPECT_NEAR(coin.x, 0, 1e-3f);
    EXPECT_GT(coin.y, 0.11f);
    EXPECT_TRUE(tk::Shown(kPanel));
}
// Every view of the coin's bench looks at the laboratory it stands in: through any point of the
// screen's upper part the camera meets the room (a wall, the floor, the table), never the sky beyond.
TEST_F(CardboardCoin, EveryViewOfTheBenchLooksAtTheRoomNotTheSky) {
    for (const char* view : {"FrontViewButton", "LeftViewButton", "RightViewButton"}) {
        SCOPED_TRACE(view);
        tk::Click(world, std::string("Canvas/CamViewButtons/") + view);
        world.RunFor(1.5f);
        engine::Camera* cam = engine::Camera::main();
        ASSERT_NE(cam, nullptr);
        const auto parts = tk::Obj("PhysicsLab")->GetComponentsInChildren<engine::Renderer>();
        for (float fx : {0.02f, 0.25f, 0.5f, 0.75f, 0.98f})
            for (float fy : {0.6f, 0.8f, 0.98f}) {
                const engine::Ray ray =
                    cam->ScreenPointToRay({fx * engine::Screen::width(), fy * engine::Screen::height(), 0});
                bool room = false;
                for (const engine::Renderer* r : parts)
                    room = room || on_screen::EntersBox(ray, r->bounds()) >= 0;
                EXPECT_TRUE(room) << "sky at " << fx << ", " << fy << " of the screen";
            }
    }
}

// The idle hint of the card belongs to this experiment: opening another one, or Reset, takes it off
// the screen at once, rather than leaving "Click the cardboard" over the car on its road.
TEST_F(CardboardCoin, TheIdleHintLeavesWithTheExperiment) {
    struct Leave {
        const char* what;
        const char* law;
        const char* experiment;
    };
    for (const Leave& leave :
         {Leave{"Reset", "", ""}, Leave{"another experiment opened", "First Law", "Driving a car"},
          Leave{"another law's experiment", "Second Law", "Car & Seat-Belt"}}) {
        SCOPED_TRACE(leave.what);
        lom_test::Open(world, "First Law", kCardboardCoin, 0.5f);
        world.RunFor(ObjectClick::kIdleSeconds + 1.5f);
        GameObject* box = UIManager::instance->customMessageBox.get();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(tk::TextOf(box), "Click the cardboard to lay it over the tumbler.");
        EXPECT_NEAR(box->GetComponent<engine::RectTransform>()->anchoredPosition.x, ObjectClick::kBoxIn.x, 1);
        if (std::string(leave.law).empty()) {
            tk::Click(world, "Canvas/ResetButton");
        } else {
            tk::Press(std::string("Canvas/TabBar/") + leave.law);
            world.RunFor(0.2f);
            tk::Press(std::string("Canvas/TabBar/") + leave.law + "/subTab_" + leave.law + "/" +
                      leave.experiment);
        }
        world.RunFor(0.1f);
        EXPECT_NEAR(box->GetComponent<engine::RectTransform>()->anchoredPosition.x, ObjectClick::kBoxOut.x,
                    1);
    }
}
}  // namespace

namespace {
// The tour: the camera lesson, the law's tab, the experiment, the bubbles on the card and on the
// coin, the hint on Flick; the flick ends the experiment and the reset prompt leads to the next one.
// The tour entered from an experiment outdoors: its camera lesson pictures the coin's apparatus in
// the laboratory it stands in, not over the road, the ground or the lake of the experiment closed.
TEST(LawsOfMotionTour, EnteredFromAnOutdoorExperimentTheLessonStandsInTheLaboratory) {
    struct Case {
        const char* law;
        const char* experiment;
        const char* scenery;
    } cases[] = {{"First Law", kDrivingCar, "OutDoors"},
                 {"Second Law", kVelocityTimeGraph, "Ground"},
                 {"Third Law", kBoatJump, "BoatWater"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.experiment);
        engine::testkit::TestWorld world;
        lom_test::Open(world, c.law, c.experiment);
        ASSERT_TRUE(tk::Shown(c.scenery)) << "the experiment's own scenery while it is open";
        tk::Press("Canvas/TourButton");
        world.RunFor(1.5f);
        ASSERT_TRUE(tk::Shown("Canvas/ObjectivePanel"));
        EXPECT_TRUE(tk::Shown("StillBench")) << "the lesson's still picture of the coin's apparatus";
        EXPECT_TRUE(tk::Shown("PhysicsLab"));
        for (const char* other : {"OutDoors", "Ground", "BoatWater"}) EXPECT_FALSE(tk::Shown(other)) << other;
    }
}

TEST_F(CardboardCoin, TheTourWalksTheCardTheCoinAndTheFlickInOrder) {
    const std::string bubble = "Canvas/ExperimentInstructions/WorldSpaceInstruction(Clone)";
    tk::Press("Canvas/TourButton");
    world.RunFor(1);
    EXPECT_FALSE(tk::Obj(kBench + "CardBoard"));  // entering the tour closes every experiment
    for (const char* b : {"Canvas/ObjectivePanel/ObjectiveNext", "Canvas/CamViewButtons/LeftViewButton",
                          "Canvas/CamViewButtons/FrontViewButton", "Canvas/camZoomClickI/ZoomHintButton",
                          "Canvas/camOrbitClickI/OrbitHintButton"}) {
        tk::PressShown(b);
        world.RunFor(1.5f);
    }
    ASSERT_TRUE(tk::Shown("Canvas/TabBar/First Law/TabHint"));
    tk::PressShown("Canvas/TabBar/First Law/TabHint/TabHintActions/TabHintStart");
    world.RunFor(0.5f);
    const std::string expHint = "Canvas/TabBar/First Law/subTab_First Law/Cardboard & Coin/TabHint";
    ASSERT_TRUE(tk::Shown(expHint));
    tk::PressShown(expHint + "/TabHintActions/TabHintStart");
    world.RunFor(1.5f);
    EXPECT_EQ(tk::ShownTextOf(bubble + "/Panel/BubbleText"), "Click the cardboard to lay it over the tumbler.");
    tk::PressShown(bubble + "/BubbleActions/BubbleButton");
    world.RunFor(2.5f);
    EXPECT_EQ(tk::ShownTextOf(bubble + "/Panel/BubbleText"), "Click the coin to place it on the cardboard.");
    tk::PressShown(bubble + "/BubbleActions/BubbleButton");
    world.RunFor(2.5f);
    const std::string flick = kPanel + "/FlickButton";
    EXPECT_TRUE(tk::Shown(flick + "/FlickHint"));
    // No idle hint box in the tour: the bubbles and the hint say what to do.
    EXPECT_EQ(tk::ShownTextOf("Canvas/CustomMessageBox/CustomMessageText"), "");
    tk::SetSlider(kPanel + "/FlickSlider", 1);
    tk::PressInteractable(flick);
    world.RunFor(2);
    EXPECT_TRUE(tk::Shown("Canvas/ResetButton/NextExperimentHint"));
    tk::PressShown("Canvas/ResetButton/NextExperimentHint/NextExperimentHintActions/NextExperimentHintStart");
    world.RunFor(1);
    // The next experiment in the table's order, by its law's tab and its button.
    EXPECT_EQ(UIManager::instance->experimentSequence.front(), TourSequence().at(1));
    EXPECT_TRUE(tk::Shown("Canvas/TabBar/First Law/TabHint"));
}
}  // namespace

namespace {

// The inference tray's notch ("^") in each of the six views: at the foot of the screen, under the
// tray, not standing alone over the bench (the water of the boat, the road of the cars); with the
// tray up after the coin's flick, the tray and its heading stand above it.
TEST(InferenceTray, TheNotchSitsAtTheScreensFootUnderTheTrayInEachView) {
    struct View {
        const char* law;
        const char* experiment;
    } views[] = {{"First Law", kCardboardCoin},      {"First Law", kDrivingCar},    {"Second Law", kCarSeatBelt},
                 {"Second Law", kVelocityTimeGraph}, {"Third Law", kRecoilOfGun}, {"Third Law", kBoatJump}};
    const std::string notch = "Canvas/InferencePanel/Notch", tray = "Canvas/InferencePanel/Tray",
                      plate = "Canvas/InferencePanel/HeadingPlate";
    for (const View& v : views) {
        engine::testkit::TestWorld world;
        lom_test::Open(world, v.law, v.experiment);
        EXPECT_FALSE(tk::Shown(notch)) << "no inference to bring back yet in " << v.experiment;
        const engine::Rect n = engine::RectTransformUtility::ScreenRect(tk::Any(notch)->transform());
        const engine::Rect t = engine::RectTransformUtility::ScreenRect(tk::Any(tray)->transform());
        const engine::Rect h = engine::RectTransformUtility::ScreenRect(tk::Any(plate)->transform());
        EXPECT_LE(n.y + n.height, 60) << "the notch's top, from the screen's foot, in " << v.experiment;
        EXPECT_GE(t.y, n.y + n.height) << "the tray above the notch in " << v.experiment;
        EXPECT_GE(h.y, t.y + t.height) << "the heading above the tray in " << v.experiment;
        // The graph's panels at either side stand clear above the tray's top.
        if (std::string(v.experiment) == kVelocityTimeGraph)
            for (const char* side : {"GraphInputs", "GraphPanel"}) {
                const engine::Rect g = engine::RectTransformUtility::ScreenRect(tk::AnyNamed(side)->transform());
                EXPECT_GE(g.y, t.y + t.height) << side << " over the tray";
            }
    }
}

// The tour's next-experiment card and the free bench's reset card, shown at each experiment's end,
// stand clear of that experiment's panels (drawn over the shell's canvas, they would cover the card
// and cut its caption) and of the inference tray and its heading, which are up by then.
TEST(NextExperimentCard, StandsClearOfEachExperimentsPanelsAndTheInference) {
    struct View {
        const char* law;
        const char* experiment;
    } views[] = {{"First Law", kCardboardCoin}, {"First Law", kDrivingCar},
                 {"Second Law", kCarSeatBelt},  {"Second Law", kVelocityTimeGraph},
                 {"Third Law", kRecoilOfGun},   {"Third Law", kBoatJump}};
    auto rectOf = [](const engine::Transform* t) { return engine::RectTransformUtility::ScreenRect(t); };
    auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    for (const View& v : views) {
        for (const char* shown : {"Canvas/ResetButton/NextExperimentHint", "Canvas/ResetButton/ResetHint"}) {
            SCOPED_TRACE(std::string(v.experiment) + ": " + shown);
            engine::testkit::TestWorld world;
            lom_test::Open(world, v.law, v.experiment);
            GameObject* card = tk::Any(shown);
            ASSERT_NE(card, nullptr);
            card->SetActive(true);
            world.Step();
            const engine::Rect c = rectOf(card->transform());
            EXPECT_GE(c.x, 0);
            EXPECT_LE(c.x + c.width, engine::Screen::width());
            for (const char* part : {"Canvas/InferencePanel/Tray", "Canvas/InferencePanel/HeadingPlate"})
                EXPECT_FALSE(overlap(c, rectOf(tk::Any(part)->transform()))) << part;
            for (const engine::Image* panel : tk::Obj("Main")->GetComponentsInChildren<engine::Image>()) {
                if (!panel->gameObject()->activeInHierarchy()) continue;
                EXPECT_FALSE(overlap(c, rectOf(panel->transform())))
                    << panel->gameObject()->name << " over the card";
            }
        }
    }
}

}  // namespace
