// The flame-test bench on its own scene, headless with a fixed step: each learn salt's flame colour
// and inference, the flame's growth and the wire put back, the guidance after a pick, what a press
// out of order does, Reset in the middle of a flame, and the quiz's ten questions and its scores.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ray.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextMesh.h"
#include "experiments/chemistry/flame_test/BunsenController.h"
#include "experiments/chemistry/flame_test/FlameType.h"
#include "experiments/chemistry/flame_test/LabFrame.h"
#include "experiments/chemistry/flame_test/MouseMovement.h"
#include "experiments/chemistry/flame_test/Plate.h"
#include "experiments/chemistry/flame_test/QuizManager.h"
#include "experiments/chemistry/flame_test/SaltController.h"
#include "experiments/chemistry/flame_test/WireController.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "tests/experiments/LabScene.h"
#include "tests/experiments/OnScreen.h"

namespace {

using namespace FlameTest;
using engine::GameObject;
using engine::testkit::Any;
using engine::testkit::Obj;
using engine::testkit::Shown;
using engine::testkit::ShownTextOf;
using engine::testkit::TextOf;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/chemistry/flame_test/scenes/FlameTest.json";

std::string Plate(int i) { return "Salts/Plate" + std::to_string(i); }

bool ColliderOn(const std::string& path) {
    GameObject* go = Any(path);
    auto* c = go ? go->GetComponent<engine::Collider>() : nullptr;
    return c && c->enabled();
}

struct FlameBench : lab_test::LabScene {
    void SetUp() override { LoadLab(kScene, 0.3f); }
    // A salt picked, the burner lit, the loop dipped: the wire holds the salt and waits for the flame.
    void DipIn(int plate, bool lightBurner = true) {
        Press(Plate(plate));
        if (lightBurner) {
            Press("BunsenBurner");
            Run(1.1f);
        }
        Press("WireRig/PlatinumWire");
        Run(2.2f);
    }
    // ... and held in the flame until the routine has ended.
    void TestSalt(int plate, bool lightBurner = true) {
        DipIn(plate, lightBurner);
        Click("Canvas/HoldInFlameButton");
        Run(9.7f);
    }
    static engine::Color FlameColour(int plate) {
        GameObject* cone =
            Any("Flames/Flame" + std::to_string(plate) + "/Flame" + std::to_string(plate) + "Cone");
        return cone->GetComponent<engine::MeshRenderer>()->material()->color();
    }
};

TEST_F(FlameBench, EachLearnSaltColoursTheFlameAndShowsItsInference) {
    struct Case {
        int plate;
        const char* inference;
        float r, g, b;
    } cases[] = {
        {0, "Sodium Salt: golden yellow flame", 1.0f, 0.78f, 0.08f},
        {1, "Calcium Salt: brick red flame", 0.9f, 0.3f, 0.12f},
        {2, "Potassium Salt: lilac flame", 0.75f, 0.55f, 0.95f},
        {3, "Copper Salt: blue-green flame", 0.1f, 0.8f, 0.65f},
        {4, "Barium Salt: apple green flame", 0.55f, 0.9f, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inference);
        DipIn(c.plate);
        EXPECT_TRUE(Shown("WireRig/PlatinumWire/SaltOnLoop")) << "the salt on the loop";
        Click("Canvas/HoldInFlameButton");
        Run(3.0f);
        const std::string flame = "Flames/Flame" + std::to_string(c.plate);
        ASSERT_TRUE(Shown(flame)) << "the salt's flame burns";
        engine::Color seen = FlameColour(c.plate);
        EXPECT_NEAR(seen.r, c.r, 1e-3f);
        EXPECT_NEAR(seen.g, c.g, 1e-3f);
        EXPECT_NEAR(seen.b, c.b, 1e-3f);
        Run(6.7f);
        EXPECT_FALSE(Shown(flame)) << "the colour lasts only while the salt burns off";
        EXPECT_NE(ShownTextOf("Canvas/Inference" + std::to_string(c.plate)).find(c.inference),
                  std::string::npos);
        EXPECT_TRUE(Shown("Canvas/ResetPopUp"));
        Click("Canvas/ResetButton");
        Run(1.2f);
        EXPECT_FALSE(Shown("Canvas/Inference" + std::to_string(c.plate)));
        EXPECT_TRUE(Shown("Canvas/SelectSaltHint"));
    }
}

TEST_F(FlameBench, TheFlameGrowsShrinksAndTheWireGoesBackToItsRest) {
    WireController* wire = WireController::instance.get();
    const engine::Vector3 rest = wire->transform()->localPosition;
    DipIn(0);
    EXPECT_NE(wire->transform()->localPosition, rest) << "the dip lifted the wire over the dish";
    Click("Canvas/HoldInFlameButton");
    EXPECT_EQ(wire->transform()->localPosition, WireController::kInFlamePosition);
    GameObject* flame = Any("Flames/Flame0");
    struct Stage {
        float after;
        engine::Vector3 scale;
    } stages[] = {
        {1, {0.2f, 0.2f, 0.2f}}, {2, {0.5f, 0.5f, 0.5f}}, {2, {0.8f, 1, 0.5f}}, {4, {0.5f, 0.5f, 0.5f}}};
    for (const Stage& s : stages) {
        Run(s.after);
        EXPECT_EQ(flame->transform()->localScale, s.scale);
    }
    Run(1.0f);
    EXPECT_FALSE(flame->activeSelf());
    EXPECT_FALSE(Shown("WireRig/PlatinumWire/SaltOnLoop")) << "the salt burnt off the loop";
    Run(0.5f);
    EXPECT_EQ(wire->transform()->localPosition, rest);
}

TEST_F(FlameBench, GuidanceWaitsOnTheBurnerForSodiumAndOnTheWholeTestForOtherSalts) {
    struct Case {
        int plate;
        const Lab::Step& step;
    } cases[] = {{0, kLightBurner}, {2, kOtherSaltBurner}, {3, kOtherSaltBurner}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plate);
        Press(Plate(c.plate));
        Run(1.2f);
        EXPECT_TRUE(kit::AtStep(c.step));
        Click("Canvas/ResetButton");
        Run(1.2f);
        EXPECT_TRUE(kit::AtStep(kSelectSalt));
    }
}

// One hint at a time at the bottom of the screen, from the first dish to the quiz's scores: the
// bench's own hints (the dish's, the burner's, the wire's, Reset under the inference) stand alone,
// the guidance's bar says only what none of them says (the button to press, the flame to watch),
// and once the flame has died down the inference, the quiz's question and its scores speak for
// themselves.
TEST_F(FlameBench, OneHintAtATimeAtTheBottomOfTheScreen) {
    struct Stage {
        const char* what;
        void (*act)(FlameBench&);
        const char* benchHint;  // the bench's own hint or panel then
        const char* bar;        // the guidance's words then ("": its bar is down)
    } stages[] = {
        {"the bench at its start", [](FlameBench&) {}, "Canvas/SelectSaltHint", ""},
        {"the sodium dish chosen", [](FlameBench& t) { t.Press(Plate(0)); }, "Canvas/TurnOnBurnerHint", ""},
        {"the burner lit", [](FlameBench& t) { t.Press("BunsenBurner"); }, "Canvas/ClickOnWireHint", ""},
        {"the loop dipped", [](FlameBench& t) { t.Press("WireRig/PlatinumWire"); },
         "Canvas/HoldInFlameButton", "Press Hold in flame to put the loop in the flame."},
        {"in the flame", [](FlameBench& t) { t.Click("Canvas/HoldInFlameButton"); }, "Flames/Flame0",
         "Watch the colour of the flame."},
        {"the flame died down", [](FlameBench& t) { t.Run(7); }, "Canvas/ResetPopUp", ""},
        {"the quiz's flame died down",
         [](FlameBench& t) {
             t.Click("Canvas/QuizButton");
             t.Run(1.2f);
             t.TestSalt(6);
         },
         "Canvas/QuizPanel", ""},
        {"the scores",
         [](FlameBench& t) {
             t.Click("Canvas/QuizPanel/Answers/Strontium Salt");
             t.Click("Canvas/QuizPanel/FinishButton");
         },
         "Canvas/ScorePanel", ""},
    };
    for (const Stage& s : stages) {
        SCOPED_TRACE(s.what);
        s.act(*this);
        Run(2.5f);  // past the guidance's wait and its bar's slide
        EXPECT_TRUE(Shown(s.benchHint));
        if (*s.bar)
            EXPECT_EQ(ShownTextOf("ContextualHelp/SideHint/SideHintBox/SideHintText"), s.bar);
        else
            EXPECT_FALSE(Shown("ContextualHelp/SideHint/SideHintBox"))
                << "the bar says " << TextOf("ContextualHelp/SideHint/SideHintBox/SideHintText");
    }
    EXPECT_TRUE(kit::AtStep(kFlameSeen));
}

// A side view looks across the table at the room: wherever the student looks on the screen there is
// the room (a wall with its window, the bench along it, the floor), not the open space beyond it.
TEST_F(FlameBench, TheSideViewsLookAtTheRoom) {
    const GameObject* room = Obj("Room");
    ASSERT_NE(room, nullptr);
    for (const char* view : {"Left", "Right"}) {
        SCOPED_TRACE(view);
        Click(std::string("Canvas/CameraButtons/") + view + "ViewButton");
        Run(6);
        engine::Camera* cam = engine::Camera::main();
        for (float fx : {0.02f, 0.25f, 0.5f, 0.75f, 0.98f})
            for (float fy : {0.02f, 0.25f, 0.5f, 0.75f, 0.98f}) {
                const engine::Ray ray =
                    cam->ScreenPointToRay({fx * static_cast<float>(engine::Screen::width()),
                                           fy * static_cast<float>(engine::Screen::height()), 0});
                bool seen = false;
                for (const engine::Renderer* shape : room->GetComponentsInChildren<engine::Renderer>()) {
                    const float at = on_screen::EntersBox(ray, shape->bounds());
                    seen = seen || (at >= 0 && at < 8);
                }
                EXPECT_TRUE(seen) << "nothing of the room at (" << fx << ", " << fy << ") of the screen";
            }
    }
}

// From each view the dishes' name cards face the camera (from the side views they stood edge-on),
// and each side wall's face has a light on it (the Left view looked at the right wall in shadow).
TEST_F(FlameBench, TheSideViewsReadTheCardsAndSeeLitWalls) {
    std::vector<engine::Transform*> cards;
    std::vector<const engine::Light*> lights;
    engine::World::CurrentOrNull()->ForEachObject(
        [&](GameObject* go) {
            if (go->GetComponent<NameCard>()) cards.push_back(go->transform());
            if (auto* l = go->GetComponent<engine::Light>(); l && l->type == engine::LightType::Directional)
                lights.push_back(l);
        },
        false);
    ASSERT_EQ(cards.size(), static_cast<size_t>(kLearnPlates)) << "a card for each dish on the bench";
    for (const char* view : {"Front", "Left", "Right"}) {
        SCOPED_TRACE(view);
        Click(std::string("Canvas/CameraButtons/") + view + "ViewButton");
        Run(6);
        const engine::Vector3 eye = engine::Camera::main()->transform()->position();
        for (engine::Transform* card : cards) {
            const engine::Vector3 away = (card->position() - eye).normalized();
            EXPECT_GT(engine::Vector3::Dot(card->forward(), away), 0.996f) << card->gameObject()->name;
        }
    }
    for (auto [wall, inward] : {std::pair{"LeftWall", 1.f}, std::pair{"RightWall", -1.f}}) {
        float lit = 0;
        for (const engine::Light* l : lights)
            if (l->isActiveAndEnabled())
                lit = std::max(lit, l->intensity * engine::Vector3::Dot(l->transform()->forward() * -1.f,
                                                                        engine::Vector3(inward, 0, 0)));
        EXPECT_GT(lit, 0.2f) << wall << "'s face has a light on it";
    }
}

// From each view, on a laptop's screen (768 px high), a line of every dish's name is drawn tall
// enough to be read, the far ones too (from the Left view the row runs away from the camera: the
// far cards' lines were 12 px).
TEST_F(FlameBench, EveryCardReadsFromEveryView) {
    for (const char* view : {"Front", "Left", "Right"}) {
        Click(std::string("Canvas/CameraButtons/") + view + "ViewButton");
        Run(6);
        const engine::Camera* eye = engine::Camera::main();
        for (int plate = 0; plate < kLearnPlates; ++plate) {
            SCOPED_TRACE(std::string(view) + ", plate " + std::to_string(plate));
            // A line of the name, up its own face, as the camera sees it.
            const GameObject* label = Obj(Plate(plate) + "/Label");
            ASSERT_NE(label, nullptr);
            const auto* mesh = label->GetComponent<engine::TextMesh>();
            ASSERT_NE(mesh, nullptr);
            const engine::Vector3 at = label->transform()->position();
            const engine::Vector3 up =
                label->transform()->TransformPoint({0, mesh->characterSize * mesh->fontSize / 10, 0});
            const float px = std::abs(eye->WorldToScreenPoint(up).y - eye->WorldToScreenPoint(at).y) * 768 /
                             eye->pixelHeight();
            EXPECT_GE(px, 15) << "a line of " << px << " px";
        }
    }
}

// From each view the row of name cards reads as a row of white cards: neighbours stand apart on the
// screen (from the front, turned to the camera, the potassium and copper cards met at a corner), and
// each card glows a little of itself, so that from the side views, lit from behind, it is not grey.
TEST_F(FlameBench, TheNameCardsStandApartAndWhiteFromEveryView) {
    for (int plate = 0; plate < kLearnPlates; ++plate) {
        SCOPED_TRACE("plate " + std::to_string(plate));
        const GameObject* card = Obj(Plate(plate) + "/Label/Card");
        ASSERT_NE(card, nullptr);
        auto* shape = card->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(shape, nullptr);
        const engine::Color glow = shape->GetDrawnColor("_EmissionColor");
        EXPECT_GE(std::min({glow.r, glow.g, glow.b}), 0.5f) << "the card's own glow";
    }
    for (const char* view : {"Front", "Left", "Right"}) {
        Click(std::string("Canvas/CameraButtons/") + view + "ViewButton");
        Run(6);
        for (int plate = 0; plate + 1 < kLearnPlates; ++plate) {
            SCOPED_TRACE(std::string(view) + ", plates " + std::to_string(plate) + " and " +
                         std::to_string(plate + 1));
            const float gap =
                on_screen::Apart(on_screen::FaceOnScreen(Obj(Plate(plate) + "/Label/Card")),
                                 on_screen::FaceOnScreen(Obj(Plate(plate + 1) + "/Label/Card")));
            EXPECT_GE(gap * 768 / engine::Camera::main()->pixelHeight(), 4) << "a gap of " << gap << " px";
        }
    }
}

// The chosen dish, moved beside the burner, keeps its name card at its side on the screen, clear of
// the dish (the card stood at the dish's back and covered it) and of the reset notice, at both
// screen sizes.
TEST_F(FlameBench, TheChosenDishsCardStandsClearOfTheDish) {
    for (const bool laptop : {false, true}) {
        std::optional<on_screen::LaptopScreen> screen;
        if (laptop) screen.emplace();
        for (int plate = 0; plate < kLearnPlates; ++plate) {
            SCOPED_TRACE(std::string(laptop ? "1366 x 768, plate " : "1920 x 1080, plate ") +
                         std::to_string(plate));
            Press(Plate(plate));
            Run(1.2f);
            const engine::Rect dish = on_screen::Drawn(Plate(plate) + "/Dish");
            const engine::Rect card = on_screen::Drawn(Plate(plate) + "/Label");
            EXPECT_GT(card.width, 0);
            EXPECT_FALSE(card.Overlaps(dish)) << "the card over its dish";
            EXPECT_GE(card.y, 0) << "off the screen's foot";
            EXPECT_FALSE(card.Overlaps(on_screen::Laid("Canvas/ResetPopUp"))) << "under the reset notice";
            Click("Canvas/ResetButton");
            Run(0.5f);
        }
    }
}

TEST_F(FlameBench, PressesOutOfOrderDoNothing) {
    Press("BunsenBurner");
    Run(1.2f);
    EXPECT_FALSE(Shown("Flames/BurnerFlame")) << "no salt chosen yet: the burner stays out";
    Press("WireRig/PlatinumWire");
    Run(2.2f);
    EXPECT_FALSE(Shown("Canvas/HoldInFlameButton")) << "the wire waits for the flame";
    Press(Plate(1));
    Press("WireRig/PlatinumWire");
    Run(2.2f);
    EXPECT_FALSE(Shown("Canvas/HoldInFlameButton")) << "the wire waits for the lit burner";
    Press("BunsenBurner");
    Run(1.1f);
    EXPECT_TRUE(Shown("Flames/BurnerFlame"));
    EXPECT_FALSE(ColliderOn("BunsenBurner")) << "a second press of the burner does nothing";
}

TEST_F(FlameBench, ResetInTheMiddleOfTheFlameStopsIt) {
    DipIn(3);
    Click("Canvas/HoldInFlameButton");
    Run(3.0f);
    Click("Canvas/ResetButton");
    Run(10.0f);
    EXPECT_FALSE(Shown("Flames/Flame3"));
    EXPECT_FALSE(Shown("Flames/BurnerFlame"));
    EXPECT_FALSE(Shown("Canvas/Inference3")) << "the stopped flame shows no inference";
    EXPECT_TRUE(Shown("Canvas/SelectSaltHint"));
    EXPECT_EQ(WireController::instance->transform()->localPosition, WireController::instance->wirePos);
    // The bench works again from the start.
    TestSalt(0);
    EXPECT_TRUE(Shown("Canvas/Inference0"));
}

// A mode button pressed in the middle of a flame stops it and lays the bench out for that mode.
TEST_F(FlameBench, AModeButtonInTheMiddleOfAFlameStopsIt) {
    struct Case {
        const char* button;
        bool quiz;
    } cases[] = {{"Canvas/LearnButton", false}, {"Canvas/QuizButton", true}, {"Canvas/LearnButton", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        TestSalt(1);
        Click("Canvas/ResetButton");
        Run(1.2f);
        DipIn(c.quiz ? 4 : 1);
        Click("Canvas/HoldInFlameButton");
        Run(2);
        Click(c.button);
        Run(9);
        EXPECT_FALSE(Shown("Flames/Flame1"));
        EXPECT_FALSE(Shown("Flames/Flame4"));
        EXPECT_FALSE(Shown("Canvas/QuizPanel")) << "no question for a stopped flame";
        EXPECT_FALSE(Shown("Canvas/ResetPopUp"));
        EXPECT_EQ(Shown(Plate(9)), c.quiz);
        EXPECT_TRUE(ColliderOn(Plate(4)));
    }
}

TEST(FlameQuizScore, ARightAnswerAddsTenToWhatTheScoreTextHolds) {
    struct Case {
        const char* text;
        bool right;
        int score;
    } cases[] = {{"0", true, 10}, {"20", true, 30}, {"20", false, 20}, {"", true, 10}, {"ten", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(QuizManager::ScoreAfter(c.text, c.right), c.score);
    }
}

struct FlameQuiz : FlameBench {
    void SetUp() override {
        FlameBench::SetUp();
        Click("Canvas/QuizButton");
        Run(1.2f);
    }
    // The salt of `plate` tested and answered with the toggle of `answer`.
    void Answer(int plate, const std::string& answer, bool first) {
        TestSalt(plate, first);
        ASSERT_TRUE(Shown("Canvas/QuizPanel")) << "the question follows the flame";
        Click("Canvas/QuizPanel/Answers/" + answer);
    }
};

TEST_F(FlameQuiz, ShowsAllTenSaltsUnlabelled) {
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(Shown(Plate(i)));
        EXPECT_FALSE(Shown(Plate(i) + "/Label"));
    }
    EXPECT_TRUE(Shown("Canvas/IdentifySaltText"));
    EXPECT_TRUE(Shown("Canvas/QuestionCount"));
}

// While the question is up the student still sees how many they have answered ("Answered: 1 of
// 10"), and the question's panel leaves every dish of the trays in sight, at both screen sizes: the
// count went with the panel up, and the panel lay over the trays' last dishes.
TEST_F(FlameQuiz, TheQuestionKeepsTheCountAndTheDishesInSight) {
    Answer(0, "Sodium Salt", true);
    Click("Canvas/QuizPanel/NextButton");
    Run(0.2f);
    TestSalt(6, false);
    ASSERT_TRUE(Shown("Canvas/QuizPanel"));
    EXPECT_TRUE(Shown("Canvas/QuestionCount")) << "the count went with the question up";
    EXPECT_EQ(ShownTextOf("Canvas/QuestionCount/QuestionCountText"), "1");
    on_screen::AtBothSizes(
        [&] {
            const engine::Rect panel = on_screen::Laid("Canvas/QuizPanel");
            for (int i = 0; i < 10; ++i) {
                if (i == 0 || i == 6) continue;  // the dishes tested: one put away, one beside the burner
                SCOPED_TRACE(i);
                const GameObject* dish = Obj(Plate(i));
                ASSERT_NE(dish, nullptr) << "a dish gone from the tray";
                const engine::Rect box = on_screen::Drawn(dish);
                EXPECT_FALSE(panel.Overlaps(box)) << "the question over a dish";
            }
            EXPECT_FALSE(panel.Overlaps(on_screen::Laid("Canvas/ResetButton")));
        },
        [&] { Run(0.1f); });
}

TEST_F(FlameQuiz, TenAnswersShowTheScoreTableAndLockTheBench) {
    const char* names[] = {"Sodium Salt",  "Calcium Salt",   "Potassium Salt", "Copper Salt",   "Barium Salt",
                           "Lithium Salt", "Strontium Salt", "Caesium Salt",   "Rubidium Salt", "Iron Salt"};
    int right = 0;
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        // Every third answer names the wrong salt.
        const bool wrong = i % 3 == 2;
        Answer(i, wrong ? names[(i + 1) % 10] : names[i], i == 0);
        if (i > 0) {
            EXPECT_FALSE(Shown("Canvas/TurnOnBurnerHint")) << "the burner stays lit after the first question";
        }
        right += wrong ? 0 : 1;
        Click("Canvas/QuizPanel/NextButton");
        Run(0.2f);
    }
    EXPECT_TRUE(Shown("Canvas/ScorePanel"));
    EXPECT_EQ(ShownTextOf("Canvas/ScorePanel/ScoreNum"), std::to_string(10 * right));
    EXPECT_EQ(ShownTextOf("Canvas/ScorePanel/AttemptedCount"), "10");
    EXPECT_EQ(ShownTextOf("Canvas/ScorePanel/CorrectCount"), std::to_string(right));
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(Shown("Canvas/ScorePanel/ScoreRow" + std::to_string(i)));
    EXPECT_EQ(ShownTextOf("Canvas/ScorePanel/ScoreRow2/ScoreRow2Cell1"), "Copper Salt");
    EXPECT_EQ(ShownTextOf("Canvas/ScorePanel/ScoreRow2/ScoreRow2Cell2"), "0");
    EXPECT_EQ(ShownTextOf("Canvas/ScorePanel/ScoreRow2/ScoreRow2Cell3"), "Potassium Salt(lilac)");
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(ColliderOn(Plate(i))) << "the quiz is over";
    // The quiz starts again from its first question.
    Click("Canvas/ScorePanel/QuizAgainButton");
    Run(1.2f);
    EXPECT_FALSE(Shown("Canvas/ScorePanel"));
    EXPECT_EQ(QuizManager::instance->count, 0);
    EXPECT_FALSE(Shown("Canvas/ScorePanel/ScoreRow0"));
    EXPECT_TRUE(ColliderOn(Plate(4)));
}

TEST_F(FlameQuiz, FinishAfterTheThirdQuestionScoresItAndShowsThreeRows) {
    Answer(5, "Lithium Salt", true);
    Click("Canvas/QuizPanel/NextButton");
    Answer(6, "Strontium Salt", false);
    Click("Canvas/QuizPanel/NextButton");
    Answer(7, "Iron Salt", false);
    Click("Canvas/QuizPanel/FinishButton");
    Run(0.2f);
    EXPECT_TRUE(Shown("Canvas/ScorePanel"));
    EXPECT_EQ(ShownTextOf("Canvas/ScorePanel/AttemptedCount"), "3");
    EXPECT_EQ(ShownTextOf("Canvas/ScorePanel/ScoreNum"), "20");
    EXPECT_TRUE(Shown("Canvas/ScorePanel/ScoreRow2"));
    EXPECT_FALSE(Shown("Canvas/ScorePanel/ScoreRow3"));
    EXPECT_EQ(ShownTextOf("Canvas/ScorePanel/ScoreRow2/ScoreRow2Cell3"), "Caesium Salt(blue-violet)");
}

TEST_F(FlameQuiz, GuidanceFollowsEachQuestionFromTheDishToTheFlame) {
    EXPECT_TRUE(kit::AtStep(kSelectSalt));
    Press(Plate(4));
    EXPECT_TRUE(kit::AtStep(kLightBurner)) << "the first question lights the burner";
    Press("BunsenBurner");
    Run(1.1f);
    EXPECT_TRUE(kit::AtStep(kDipWire));
    Press("WireRig/PlatinumWire");
    Run(2.2f);
    EXPECT_TRUE(kit::AtStep(kHoldInFlame));
    Click("Canvas/HoldInFlameButton");
    Run(9.7f);
    Click("Canvas/QuizPanel/Answers/Barium Salt");
    Click("Canvas/QuizPanel/NextButton");
    EXPECT_TRUE(kit::AtStep(kSelectSalt));
    Press(Plate(7));
    EXPECT_TRUE(kit::AtStep(kDipWire)) << "the burner still burns: straight to the wire";
}

TEST_F(FlameQuiz, NextAndFinishWaitForAnAnswer) {
    TestSalt(0);
    ASSERT_TRUE(Shown("Canvas/QuizPanel"));
    Click("Canvas/QuizPanel/NextButton");
    Click("Canvas/QuizPanel/FinishButton");
    EXPECT_EQ(QuizManager::instance->count, 0);
    EXPECT_TRUE(Shown("Canvas/QuizPanel"));
    EXPECT_TRUE(QuizManager::instance->resultLists.empty());
}

}  // namespace

namespace {

struct FlameTour : FlameBench {
    void SetUp() override {
        FlameBench::SetUp();
        Click("Canvas/TourButton");
        Run(0.2f);
    }
    // The one card of the tour on show (none: "").
    static std::string Card() {
        static const char* cards[] = {"CameraViewLeftInstruction",
                                      "CameraViewFrontInstruction",
                                      "ZoomI",
                                      "OrbitI",
                                      "SelectSaltInstruction",
                                      "ClickOnBurnerInstruction",
                                      "ClickonWireInstruction",
                                      "ClickOnImageInstruction",
                                      "ObserveInstruction",
                                      "ResetInstruction",
                                      "QuizModeInstruction",
                                      "SelectSaltQuizInstruction",
                                      "QuestionNextInstruction",
                                      "CongratsInstruction"};
        std::string shown;
        for (const char* c : cards)
            if (Shown(std::string("Canvas/") + c)) shown += (shown.empty() ? "" : "+") + std::string(c);
        return shown;
    }
};

// The tour walked by the gestures it asks for, one card at a time, in its order.
TEST_F(FlameTour, WalksTheCameraLessonOneLearnTestAndOneQuizQuestion) {
    EXPECT_TRUE(Shown("Canvas/ObjectivePanel"));
    EXPECT_TRUE(Shown("Canvas/ExitTourButton"));
    EXPECT_FALSE(Shown("Canvas/TourButton"));
    EXPECT_FALSE(ColliderOn(Plate(1))) << "the dishes wait for their card";
    EXPECT_FALSE(FlameType::instance->learnButton->interactable)
        << "Learn would reset the bench under the cards";
    EXPECT_FALSE(FlameType::instance->quizButton->interactable);
    Click("Canvas/ObjectivePanel/ObjectiveNext");
    EXPECT_EQ(Card(), "CameraViewLeftInstruction");
    // The cards alone guide: no hint asks for a dish while the card asks for a view.
    Run(1.5f);
    EXPECT_FALSE(Shown("ContextualHelp/SideHint/SideHintBox"));
    EXPECT_FALSE(Shown("Canvas/SelectSaltHint"));
    Click("Canvas/CameraButtons/LeftViewButton");
    EXPECT_EQ(Card(), "CameraViewFrontInstruction");
    Run(1.2f);
    Click("Canvas/CameraButtons/FrontViewButton");
    EXPECT_EQ(Card(), "ZoomI");
    Run(1.2f);
    Click("Canvas/ZoomI/ZoomINext");
    EXPECT_EQ(Card(), "OrbitI");
    Click("Canvas/OrbitI/OrbitINext");
    EXPECT_EQ(Card(), "SelectSaltInstruction");
    EXPECT_TRUE(Shown("Canvas/SelectSaltHint")) << "the dish's hint comes with its card";
    EXPECT_TRUE(ColliderOn(Plate(1)));
    EXPECT_FALSE(ColliderOn(Plate(0))) << "only the tour's calcium dish";
    Run(1.2f);
    Press(Plate(1));
    EXPECT_EQ(Card(), "ClickOnBurnerInstruction");
    Press("BunsenBurner");
    Run(1.1f);
    EXPECT_EQ(Card(), "ClickonWireInstruction");
    EXPECT_FALSE(Shown("ContextualHelp/SideHint/SideHintBox"))
        << "the bench's steps move no hint in the tour";
    Press("WireRig/PlatinumWire");
    Run(2.2f);
    EXPECT_EQ(Card(), "ClickOnImageInstruction");
    Click("Canvas/HoldInFlameButton");
    EXPECT_EQ(Card(), "ObserveInstruction");
    Run(3);
    EXPECT_TRUE(Shown("Flames/Flame1")) << "calcium's flame";
    Run(6.7f);
    EXPECT_EQ(Card(), "ResetInstruction");
    EXPECT_FALSE(Shown("Canvas/ResetPopUp")) << "the card asks for Reset instead";
    Click("Canvas/ResetButton");
    EXPECT_EQ(Card(), "QuizModeInstruction");
    Click("Canvas/QuizButton");
    Run(1.2f);
    EXPECT_EQ(Card(), "SelectSaltQuizInstruction");
    EXPECT_TRUE(ColliderOn(Plate(9)));
    EXPECT_FALSE(ColliderOn(Plate(5)));
    Press(Plate(9));
    EXPECT_FALSE(ColliderOn(Plate(9))) << "a second press of the dish under test does nothing";
    EXPECT_EQ(Card(), "ClickOnBurnerInstruction");
    Press("BunsenBurner");
    Run(1.1f);
    Press("WireRig/PlatinumWire");
    Run(2.2f);
    Click("Canvas/HoldInFlameButton");
    // The card over the question's flame names no salt: the learn pass's "calcium" would give a wrong
    // answer to a question on iron.
    EXPECT_EQ(Card(), "ObserveInstruction");
    EXPECT_EQ(ShownTextOf("Canvas/ObserveInstruction/ObserveInstructionText").find("calcium"),
              std::string::npos);
    Run(9.7f);
    ASSERT_TRUE(Shown("Canvas/QuizPanel"));
    Click("Canvas/QuizPanel/Answers/Iron Salt");
    EXPECT_EQ(Card(), "QuestionNextInstruction");
    Click("Canvas/QuestionNextInstruction/QuestionNextInstructionNext");
    EXPECT_EQ(Card(), "CongratsInstruction");
    EXPECT_EQ(QuizManager::instance->count, 1);
    EXPECT_EQ(QuizManager::instance->correctAnsCount, 1);
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(ColliderOn(Plate(i))) << "the tour ends after one question";
    EXPECT_FALSE(Shown("Canvas/SelectSaltHint")) << "no hint to choose a dish that cannot be chosen";
    Click("Canvas/ExitTourButton");
    Run(1.2f);
    EXPECT_EQ(Card(), "");
    EXPECT_TRUE(Shown("Canvas/TourButton"));
    EXPECT_TRUE(FlameType::instance->isLearnClicked);
    EXPECT_TRUE(ColliderOn(Plate(0)));
}

// Each card's Next does the step for the student.
TEST_F(FlameTour, TheNextButtonsDoEachStep) {
    const char* nexts[] = {"CameraViewLeftInstruction", "CameraViewFrontInstruction", "ZoomI", "OrbitI",
                           "SelectSaltInstruction",     "ClickOnBurnerInstruction"};
    Click("Canvas/ObjectivePanel/ObjectiveNext");
    for (const char* card : nexts) {
        SCOPED_TRACE(card);
        Click(std::string("Canvas/") + card + "/" + card + "Next");
        Run(1.2f);
    }
    EXPECT_EQ(Card(), "ClickonWireInstruction");
    EXPECT_TRUE(Shown("Flames/BurnerFlame"));
    Click("Canvas/ClickonWireInstruction/ClickonWireInstructionNext");
    Run(2.2f);
    Click("Canvas/ClickOnImageInstruction/ClickOnImageInstructionNext");
    Run(3);
    EXPECT_TRUE(Shown("Flames/Flame1"));
}

// Leaving the tour in the middle of a flame stops it and gives the bench back in learn mode.
TEST_F(FlameTour, ExitMidFlameStopsTheFlame) {
    Click("Canvas/ObjectivePanel/ObjectiveNext");
    for (const char* card : {"CameraViewLeftInstruction", "CameraViewFrontInstruction", "ZoomI", "OrbitI",
                             "SelectSaltInstruction", "ClickOnBurnerInstruction"}) {
        Click(std::string("Canvas/") + card + "/" + card + "Next");
        Run(1.2f);
    }
    Click("Canvas/ClickonWireInstruction/ClickonWireInstructionNext");
    Run(2.2f);
    Click("Canvas/HoldInFlameButton");
    Run(2);
    Click("Canvas/ExitTourButton");
    Run(9);
    EXPECT_FALSE(Shown("Flames/Flame1"));
    EXPECT_FALSE(Shown("Canvas/Inference1"));
    EXPECT_EQ(Card(), "");
    EXPECT_TRUE(Shown("Canvas/SelectSaltHint"));
    TestSalt(2);
    EXPECT_TRUE(Shown("Canvas/Inference2"));
}

}  // namespace

namespace {

// On a touch screen the end of a one-finger orbit under the orbit card moves the tour on, as its
// Next does.
TEST_F(FlameTour, AOneFingerOrbitOnATouchScreenEndsTheOrbitCard) {
    struct AsAndroid {
        engine::RuntimePlatform was = engine::Application::platform();
        AsAndroid() { engine::Application::SetPlatform(engine::RuntimePlatform::Android); }
        ~AsAndroid() { engine::Application::SetPlatform(was); }
    } android;
    Click("Canvas/ObjectivePanel/ObjectiveNext");
    for (const char* card : {"CameraViewLeftInstruction", "CameraViewFrontInstruction", "ZoomI"}) {
        Click(std::string("Canvas/") + card + "/" + card + "Next");
        Run(1.2f);
    }
    ASSERT_EQ(Card(), "OrbitI");
    engine::HeadlessInput::TouchDrag(0, {700, 500}, {820, 500}, 6);
    Run(0.3f);
    EXPECT_EQ(Card(), "SelectSaltInstruction");
    EXPECT_TRUE(MouseMovement::instance->isMouseOrbit);
}

}  // namespace
