#pragma once
// A husbandry game's own scene (the cattle, poultry and bee keeping games), headless, played by a
// student's clicks on its screen: the game plan closed, cards chosen and proceeded with, stage by
// stage, and the score board read. The games' scenes share the screen the scene library's
// husbandry pieces lay out (tools/scenes/livestock.py).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "tests/experiments/OnScreen.h"

namespace farmtest {

class FarmGameScene : public ::testing::Test {
  protected:
    explicit FarmGameScene(std::string scene) : scene_(std::move(scene)) {}
    engine::testkit::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(std::string(QUILLET_CONTENT_DIR) + scene_);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        Click("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
        world.RunFor(0.5f);
    }
    void Click(const std::string& path) { engine::testkit::Click(world, path); }
    // A card chosen in its stage's panel, its proceed button waited for.
    void Choose(int stage, int card) {
        Click("Canvas/StagePanel" + std::to_string(stage) + "/Card" + std::to_string(card));
        world.RunFor(0.2f);
    }
    void Proceed(int stage) { Click("Canvas/StagePanel" + std::to_string(stage) + "/Proceed" + std::to_string(stage)); }
    // A whole game, one card a stage, to the open score board.
    void Play(const std::vector<int>& cards) {
        Click("Canvas/OpeningPanel/StartButton");
        for (int s = 0; s < static_cast<int>(cards.size()); ++s) {
            Choose(s, cards[s]);
            Proceed(s);
        }
        Click("Canvas/ClosingPanel/ScoreBoardButton");
    }
    void PlayAgain() {
        Click("Canvas/ScorePanel/PlayAgainButton");
        world.RunFor(0.5f);
    }
    std::string Board(const std::string& total) {
        return engine::testkit::ShownTextOf("Canvas/ScorePanel/Board/BoardTotals/" + total);
    }
    // The walk-through opened, and its Next pressed on its first `steps` cards.
    void WalkThrough(int steps) {
        Click("Canvas/HowToPlay/HowToPlayButton");
        for (int k = 0; k < steps; ++k) Click("Canvas/InformationPanel/WalkStep" + std::to_string(k) + "/WalkNext");
    }
    static bool Usable(const std::string& path) {
        auto* go = engine::testkit::Any(path);
        auto* b = go ? go->GetComponent<engine::Button>() : nullptr;
        return b && b->interactable && go->activeInHierarchy();
    }
    // The guided tour of the camera, from its button to its last hint, checking its order: the
    // views locked, then each hint in turn (the left view, the front view, the zoom and orbit
    // lessons by their buttons).
    void WalkTheCameraTour() {
        using engine::testkit::Shown;
        const std::string views = "Canvas/CamViewButtons/";
        EXPECT_TRUE(Usable(views + "TopViewButton"));
        Click("Canvas/TourButton");
        world.RunFor(1.2f);
        for (const char* v : {"FrontViewButton", "LeftViewButton", "RightViewButton", "TopViewButton"})
            EXPECT_FALSE(Usable(views + v)) << v;
        // The tour's objective leaves the opening panel's words in sight, and the panel stays put
        // through the lesson.
        const engine::Rect opening = on_screen::Laid("Canvas/OpeningPanel");
        for (const char* words : {"OpeningTitle", "OpeningText"})
            EXPECT_FALSE(on_screen::Laid("Canvas/TourScreen/ObjectiveSlider/ObjectivePanel")
                             .Overlaps(on_screen::Laid(std::string("Canvas/OpeningPanel/") + words)))
                << "the objective over " << words;
        Click("Canvas/TourScreen/ObjectiveSlider/ObjectivePanel/ObjectiveNext");
        EXPECT_TRUE(Shown("Canvas/leftClickI"));
        EXPECT_TRUE(Usable(views + "LeftViewButton"));
        Click(views + "LeftViewButton");
        world.RunFor(1.2f);
        EXPECT_FALSE(Shown("Canvas/leftClickI"));
        EXPECT_TRUE(Shown("Canvas/frontClickI"));
        EXPECT_FALSE(Usable(views + "LeftViewButton"));
        Click(views + "FrontViewButton");
        world.RunFor(1.2f);
        EXPECT_TRUE(Shown("Canvas/camZoomClickI"));
        Click("Canvas/camZoomClickI/ZoomHintButton");
        EXPECT_TRUE(Shown("Canvas/camOrbitClickI"));
        Click("Canvas/camOrbitClickI/OrbitHintButton");
        EXPECT_FALSE(Shown("Canvas/camOrbitClickI"));
        const engine::Rect after = on_screen::Laid("Canvas/OpeningPanel");
        EXPECT_TRUE(after.x == opening.x && after.y == opening.y) << "the opening panel moved";
        EXPECT_TRUE(Shown("Canvas/cubeClickI"));
        // The game is not locked by the tour; its Start takes the last hint down.
        Click("Canvas/OpeningPanel/StartButton");
        EXPECT_FALSE(Shown("Canvas/cubeClickI"));
        EXPECT_TRUE(Shown("Canvas/StagePanel0"));
    }

    // A card of a stage and the scene object it brings to life.
    struct CardScene {
        int stage, card;
        const char* scene;
    };
    // From the opening panel, each card chosen in turn (proceeding when the next one is of a later
    // stage), its scene shown and wholly on the screen.
    void ExpectEachCardsSceneInSight(const std::vector<CardScene>& cards) {
        Click("Canvas/OpeningPanel/StartButton");
        world.RunFor(0.2f);
        int stage = 0;
        for (const CardScene& c : cards) {
            SCOPED_TRACE(c.scene);
            while (c.stage > stage) Proceed(stage++);
            Choose(c.stage, c.card);
            ASSERT_TRUE(engine::testkit::Shown(c.scene));
            EXPECT_EQ(OutOfSight(c.scene), std::vector<std::string>{});
        }
    }
    // The shown parts below `path` that stand wholly or partly off the screen, by name.
    static std::vector<std::string> OutOfSight(const std::string& path) {
        std::vector<std::string> out;
        engine::GameObject* go = engine::testkit::Any(path);
        if (!go) return {path + ": not in the scene"};
        const float w = static_cast<float>(engine::Screen::width()),
                    h = static_cast<float>(engine::Screen::height());
        for (auto* r : go->GetComponentsInChildren<engine::Renderer>()) {
            if (!r->gameObject()->activeInHierarchy() || !r->enabled()) continue;
            const engine::Rect b = on_screen::DrawnShape(*r);
            if (b.x < 0 || b.y < 0 || b.x + b.width > w || b.y + b.height > h)
                out.push_back(r->gameObject()->name);
        }
        return out;
    }

  private:
    std::string scene_;
};

}  // namespace farmtest
