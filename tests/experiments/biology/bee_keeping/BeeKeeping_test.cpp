// The bee keeping game, headless on its own scene, by the student's clicks: what whole games score
// (productivity alone on the screen, the health summed unseen), what they leave standing in the
// apiary, and the guided tour of the camera in its order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/Probes.h"
#include "experiments/biology/bee_keeping/LabFrame.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/kit/farming/FarmGameScene.h"

namespace {

using namespace BeeKeeping;
using engine::testkit::Any;
using engine::testkit::Shown;
using engine::testkit::ShownTextOf;
using engine::testkit::TextOf;

class BeeKeepingGame : public farmtest::FarmGameScene {
  protected:
    BeeKeepingGame() : FarmGameScene("/experiments/biology/bee_keeping/scenes/BeeKeeping.json") {}
};

struct Game {
    std::vector<int> cards;
    const char* productivity;
    int health;  // summed, never shown
    std::vector<const char*> standing;
};

TEST_F(BeeKeepingGame, WholeGamesScoreProductivityAndKeepTheHealthUnseen) {
    const Game games[] = {
        {{0, 3, 7, 8}, "20/20", 14, {"MelliferaColony", "LangstrothHives", "ManyFlowerGarden", "HoneyTable"}},
        {{0, 4, 7, 8}, "20/20", 14, {"MelliferaColony", "WarreHive", "ManyFlowerGarden", "HoneyTable"}},
        {{1, 5, 6, 9}, "14/20", 17, {"FloreaColony", "NaturalHive", "TwoFlowerGarden", "WaxTable"}},
    };
    for (const Game& g : games) {
        SCOPED_TRACE(g.productivity);
        Play(g.cards);
        EXPECT_EQ(ShownTextOf("Canvas/ScorePanel/Board/BoardTotals/ProductivityBoardTotal"), g.productivity);
        EXPECT_EQ(GameManager::instance->HealthValue, g.health);
        EXPECT_EQ(Any("Canvas/ScorePanel/Board/BoardTotals/HealthBoardTotal"), nullptr);
        // Each row shows its label and its productivity score only.
        auto* rows = Any("Canvas/ScorePanel/Board/Rows")->transform();
        ASSERT_EQ(rows->childCount(), 4);
        EXPECT_EQ(rows->GetChild(0)->childCount(), 2);
        for (const char* part : g.standing) EXPECT_TRUE(Shown(part)) << part;
        for (const char* land : {"Apiary", "FrameRack", "Hedge", "Harvest"}) EXPECT_TRUE(Shown(land)) << land;
        // The harvest's pail holds the honey taken, not nothing.
        EXPECT_TRUE(Shown("Harvest/HoneyPail/HoneyPailFill"));
        PlayAgain();
    }
}

TEST_F(BeeKeepingGame, AFirstSpeciesChangesNoLandAndTheWalkThroughZeroesTheTotal) {
    Click("Canvas/OpeningPanel/StartButton");
    Choose(0, 0);
    Proceed(0);
    EXPECT_EQ(ShownTextOf("Canvas/CommonTopBottomDetails/Totals/ProductivityTotal"), "5");
    EXPECT_FALSE(Shown("FrameRack"));
    WalkThrough(2);
    EXPECT_EQ(GameManager::instance->HealthValue, 0);
    EXPECT_EQ(TextOf("Canvas/CommonTopBottomDetails/Totals/ProductivityTotal"), "0");
}

// The score board alone on the screen: the closing panel under it would show through its words.
// Closed, the closing panel is back with its button; by the walk-through's press too.
TEST_F(BeeKeepingGame, TheScoreBoardShowsAloneAndItsCloseBringsTheClosingPanelBack) {
    Play({0, 4, 7, 8});
    EXPECT_TRUE(Shown("Canvas/ScorePanel"));
    EXPECT_FALSE(Shown("Canvas/ClosingPanel"));
    Click("Canvas/ScorePanel/CloseBoardButton");
    EXPECT_FALSE(Shown("Canvas/ScorePanel"));
    EXPECT_TRUE(Shown("Canvas/ClosingPanel/ScoreBoardButton"));
    Click("Canvas/ClosingPanel/ScoreBoardButton");
    EXPECT_FALSE(Shown("Canvas/ClosingPanel"));
    PlayAgain();
    WalkThrough(13);
    EXPECT_TRUE(Shown("Canvas/ScorePanel"));
    EXPECT_FALSE(Shown("Canvas/ClosingPanel")) << "the walk-through's board";
}

// Every card's scene stands in the camera's view where the game puts it (the proceed's pose).
TEST_F(BeeKeepingGame, EveryCardsSceneStandsInSight) {
    const on_screen::LaptopScreen resolution;
    world.RunFor(0.1f);  // laid out again at that size
    ExpectEachCardsSceneInSight({{0, 0, "MelliferaColony"},
                                 {0, 1, "FloreaColony"},
                                 {0, 2, "CeranaColony"},
                                 {1, 3, "LangstrothHives"},
                                 {1, 4, "WarreHive"},
                                 {1, 5, "NaturalHive"},
                                 {2, 6, "TwoFlowerGarden"},
                                 {2, 7, "ManyFlowerGarden"},
                                 {3, 8, "HoneyTable"},
                                 {3, 9, "WaxTable"}});
}

// After the product the keeper stands in the apiary, whole on a 1366 x 768 screen and clear of the
// closing panel, the view buttons and the totals, as the camera sees the finished apiary.
TEST_F(BeeKeepingGame, TheKeeperStandsWholeOnTheScreenClearOfItsControls) {
    const on_screen::LaptopScreen resolution;
    world.RunFor(0.1f);
    Play({0, 4, 7, 8});
    Click("Canvas/ScorePanel/CloseBoardButton");
    world.RunFor(2.f);  // the camera's glide to the apiary
    ASSERT_TRUE(Shown("Harvest/BeeKeeper"));
    const engine::Rect keeper = on_screen::Drawn("Harvest/BeeKeeper");
    const engine::Rect screen{0, 0, 1366, 768};
    EXPECT_TRUE(screen.Contains({keeper.x, keeper.y}) &&
                screen.Contains({keeper.x + keeper.width, keeper.y + keeper.height}))
        << "keeper at " << keeper.x << ", " << keeper.y << " size " << keeper.width << " x " << keeper.height;
    for (const char* control :
         {"Canvas/ClosingPanel", "Canvas/CamViewButtons", "Canvas/CommonTopBottomDetails/Totals"})
        EXPECT_FALSE(keeper.Overlaps(on_screen::Laid(control))) << control;
}

// A student knows a bee keeper by his dress: a white suit, and a dark veil hanging from a white hat
// round his head (in a farmer's blue shirt and straw hat he read as any farmer).
TEST_F(BeeKeepingGame, TheKeeperWearsABeeSuitAndAVeil) {
    Play({0, 4, 7, 8});
    Click("Canvas/ScorePanel/CloseBoardButton");
    world.RunFor(2.f);
    const std::string figure = "Harvest/BeeKeeper/BeeKeeper/BeeKeeperFigure/BeeKeeper";
    struct Worn {
        const char* part;
        bool white;  // else dark
    } const dress[] = {{"FigureTorso", true},
                       {"FigureLeftArm", true},
                       {"FigureRightLeg", true},
                       {"Hat", true},
                       {"Veil", false}};
    for (const Worn& w : dress) {
        SCOPED_TRACE(w.part);
        auto* go = engine::testkit::Obj(figure + w.part);
        ASSERT_TRUE(go);
        const auto* r = go->GetComponent<engine::MeshRenderer>();
        ASSERT_TRUE(r && r->sharedMaterial());
        const engine::Color c = r->sharedMaterial()->GetColor("_Color");
        if (w.white)
            EXPECT_GT(std::min({c.r, c.g, c.b}), 0.85f);
        else
            EXPECT_LT(std::max({c.r, c.g, c.b}), 0.2f);
    }
    // The hat over the crown, the veil from its brim round the rest of the head.
    const engine::Rect hat = on_screen::Drawn(figure + "Hat"), veil = on_screen::Drawn(figure + "Veil"),
                       head = on_screen::Drawn(figure + "FigureHead");
    const float left = std::min(hat.x, veil.x), bottom = std::min(hat.y, veil.y),
                right = std::max(hat.x + hat.width, veil.x + veil.width),
                top = std::max(hat.y + hat.height, veil.y + veil.height);
    EXPECT_TRUE(head.x >= left && head.y >= bottom && head.x + head.width <= right &&
                head.y + head.height <= top)
        << "head " << head.x << ", " << head.y << " size " << head.width << " x " << head.height
        << "; veil and hat " << left << ", " << bottom << " to " << right << ", " << top;
}

TEST_F(BeeKeepingGame, TheTourTeachesTheViewsZoomAndOrbitInTurn) {
    WalkTheCameraTour();
    EXPECT_TRUE(InstructionDataScript::instance->isscrollInstruction);
    EXPECT_TRUE(InstructionDataScript::instance->isOrbitInstruction);
}

}  // namespace
