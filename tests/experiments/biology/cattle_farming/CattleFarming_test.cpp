// The cattle farming game, headless on its own scene, by the student's clicks: what whole games
// score on the board and leave standing in the yard, two cards tried in one stage, the
// walk-through opened mid-game, and the guided tour of the camera in its order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/testing/Probes.h"
#include "experiments/biology/cattle_farming/LabFrame.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/kit/farming/FarmGameScene.h"

namespace {

using namespace CattleFarming;
using engine::testkit::Any;
using engine::testkit::Shown;
using engine::testkit::ShownTextOf;
using engine::testkit::TextOf;

class CattleFarmingGame : public farmtest::FarmGameScene {
  protected:
    CattleFarmingGame() : FarmGameScene("/experiments/biology/cattle_farming/scenes/CattleFarming.json") {}
};

struct Game {
    std::vector<int> cards;
    const char* productivity;
    const char* health;
    std::vector<const char*> lands;  // the farm's changes standing at the end
};

TEST_F(CattleFarmingGame, WholeGamesScoreTheirCardsAndChangeTheFarm) {
    const Game games[] = {
        // Red sindhi, temperature-controlled stable, concentrates, vaccination.
        {{2, 5, 8, 9}, "16/20", "20/20", {"Yard", "StrawBedding", "Milking"}},
        // Jersey, temperature-controlled stable, fermented fodder, vaccination.
        {{1, 5, 6, 9}, "20/20", "17/20", {"Yard", "StrawBedding", "HayStore", "Milking"}},
        // Cross breed (no change to the yard), fence, cotton seed, no vaccination.
        {{0, 3, 7, 10}, "14/20", "14/20", {"Yard", "StrawBedding", "HayStore", "Milking"}},
    };
    for (const Game& g : games) {
        SCOPED_TRACE(g.productivity);
        Play(g.cards);
        EXPECT_EQ(Board("ProductivityBoardTotal"), g.productivity);
        EXPECT_EQ(Board("HealthBoardTotal"), g.health);
        EXPECT_EQ(Any("Canvas/ScorePanel/Board/Rows")->transform()->childCount(), 4);
        for (const char* land : g.lands) EXPECT_TRUE(Shown(land)) << land;
        // Play again: the scene comes back fresh.
        PlayAgain();
        EXPECT_TRUE(Shown("Canvas/OpeningPanel"));
        EXPECT_FALSE(Shown("StrawBedding"));
    }
}

TEST_F(CattleFarmingGame, TheLastCardOfAStageIsScoredAndEveryCardTriedStays) {
    Click("Canvas/OpeningPanel/StartButton");
    Choose(0, 0);
    EXPECT_TRUE(Shown("CrossBreedCow"));
    // The cross breed changes nothing of the yard yet; the proceed button waits for a card.
    Choose(0, 2);
    EXPECT_TRUE(Shown("CrossBreedCow"));
    EXPECT_TRUE(Shown("RedSindhiCow"));
    Proceed(0);
    EXPECT_FALSE(Shown("Canvas/StagePanel0"));
    EXPECT_TRUE(Shown("Canvas/StagePanel1"));
    EXPECT_FALSE(Shown("Canvas/StagePanel1/Proceed1"));
    EXPECT_EQ(ShownTextOf("Canvas/CommonTopBottomDetails/Totals/HealthTotal"), "5");
    EXPECT_EQ(ShownTextOf("Canvas/CommonTopBottomDetails/Totals/ProductivityTotal"), "3");
    Choose(1, 3);
    Choose(1, 4);
    EXPECT_TRUE(Shown("Fence"));
    EXPECT_TRUE(Shown("BasicStable"));
    Proceed(1);
    EXPECT_EQ(ShownTextOf("Canvas/CommonTopBottomDetails/Preview0/PreviewHolder/PreviewText"), "Red sindhi cow");
    EXPECT_EQ(ShownTextOf("Canvas/CommonTopBottomDetails/Totals/HealthTotal"), "9");
    Choose(2, 8);
    Proceed(2);
    // The concentrates bring the milking on, not the hay store the other feeds bring.
    EXPECT_TRUE(Shown("Milking"));
    EXPECT_FALSE(Shown("HayStore"));
    Choose(3, 10);
    Proceed(3);
    Click("Canvas/ClosingPanel/ScoreBoardButton");
    const std::vector<std::string> labels = {"Red sindhi cow", "Basic stable", "Concentrates", "No Vaccination"};
    auto* rows = Any("Canvas/ScorePanel/Board/Rows")->transform();
    ASSERT_EQ(rows->childCount(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(TextOf(rows->GetChild(i)->GetChild(0)->gameObject()), labels[i]);
    EXPECT_EQ(TextOf(rows->GetChild(0)->GetChild(1)->gameObject()), "3/5");
    EXPECT_EQ(TextOf(rows->GetChild(0)->GetChild(2)->gameObject()), "5/5");
}

// How much of the box `p` on the screen the box `q` covers, from 0 to 1.
float Covered(const engine::Rect& p, const engine::Rect& q) {
    const float w = std::min(p.x + p.width, q.x + q.width) - std::max(p.x, q.x),
                h = std::min(p.y + p.height, q.y + q.height) - std::max(p.y, q.y);
    return w > 0 && h > 0 ? w * h / (p.width * p.height) : 0.f;
}

// The three feeds tried in one stage, at 1366 x 768 from the game's view: each manger long side on to
// the camera, broad enough to make out with its feed, and a fifth of it at most covered by what stands
// nearer: another manger, the feeds' drum and sacks, the cow (end on behind the drum, a manger read as
// a box).
TEST_F(CattleFarmingGame, TheThreeFeedsMangersStandBroadAndInSight) {
    const on_screen::LaptopScreen resolution;
    world.RunFor(0.1f);
    Click("Canvas/OpeningPanel/StartButton");
    Choose(0, 1);
    Proceed(0);
    Choose(1, 4);
    Proceed(1);
    for (int card : {6, 7, 8}) Choose(2, card);
    world.RunFor(1.5f);
    const std::vector<std::string> mangers = {"FermentedFodder/SilageManger", "CottonSeeds/CottonManger",
                                              "Concentrates/PelletManger"};
    const std::vector<std::string> others = {"FermentedFodder/SilageDrum", "CottonSeeds/CottonSack",
                                             "Concentrates/FeedSack", "Concentrates/FeedSack2", "JerseyCow"};
    for (const std::string& m : mangers) {
        SCOPED_TRACE(m);
        ASSERT_TRUE(Shown(m));
        const engine::Rect box = on_screen::Drawn(m);
        EXPECT_GE(box.width, 70.f) << "a manger a student makes out";
        EXPECT_GT(box.width, 1.8f * box.height) << "long side on";
        auto far = [](const std::string& path) {
            return (Any(path)->transform()->position() - engine::Camera::main()->transform()->position())
                .magnitude();
        };
        std::vector<std::string> before = others;  // what may stand between it and the camera
        before.insert(before.end(), mangers.begin(), mangers.end());
        for (const std::string& other : before) {
            if (other != m && far(other) < far(m)) {
                EXPECT_LT(Covered(box, on_screen::Drawn(other)), 0.2f) << other;
            }
        }
    }
    // The cow eats at none of them: its head, drawn on a manger's end, reads as stuck in it; from the
    // game's view and from the side views, which look down the paddock's length past the cow, it stands
    // clearly apart from each, as it does on the ground (from the left, with the cotton and pellet
    // mangers close on either side of the cow's line, the gaps were some 15 px and read as touching).
    for (const char* view : {"", "LeftViewButton", "RightViewButton"}) {
        SCOPED_TRACE(*view ? view : "the game's view");
        if (*view) {
            Click(std::string("Canvas/CamViewButtons/") + view);
            world.RunFor(3);
        }
        const engine::Rect cow = on_screen::Drawn("JerseyCow");
        const engine::Rect roundCow{cow.x - 20, cow.y - 20, cow.width + 40, cow.height + 40};
        for (const std::string& m : mangers)
            EXPECT_FALSE(roundCow.Overlaps(on_screen::Drawn(m)))
                << "the Jersey cow touches " << m << " (" << cow.x << " to " << cow.x + cow.width << ", "
                << on_screen::Drawn(m).x << " to " << on_screen::Drawn(m).x + on_screen::Drawn(m).width
                << ")";
    }
}

// Every card's scene stands in the camera's view where the game puts it (the proceed's pose), and
// the three breeds tried in one stage stand apart: a cow drawn over another reads as one on its back.
TEST_F(CattleFarmingGame, EveryCardsSceneStandsInSightAndTheBreedsApart) {
    const on_screen::LaptopScreen resolution;
    world.RunFor(0.1f);  // laid out again at that size
    ExpectEachCardsSceneInSight({{0, 0, "CrossBreedCow"},
                                 {0, 1, "JerseyCow"},
                                 {0, 2, "RedSindhiCow"},
                                 {1, 3, "Fence"},
                                 {1, 4, "BasicStable"},
                                 {1, 5, "CooledStable"},
                                 {2, 6, "FermentedFodder"},
                                 {2, 7, "CottonSeeds"},
                                 {2, 8, "Concentrates"},
                                 {3, 10, "SickCow"},
                                 {3, 9, "Vet"}});
    // The boxes round the cows' shapes (horns and tails in them) may touch; none may cover a fifth
    // of another.
    const char* cows[] = {"CrossBreedCow", "JerseyCow", "RedSindhiCow"};
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b) {
            const engine::Rect p = on_screen::Drawn(cows[a]), q = on_screen::Drawn(cows[b]);
            EXPECT_LT(std::max(Covered(p, q), Covered(q, p)), 0.2f) << cows[a] << " and " << cows[b];
        }
}

TEST_F(CattleFarmingGame, AClickOnTheGameLeavesTheViewWhereItWas) {
    // The pointer jumps from the middle of the yard onto the cards: a click, not a turn. (Start
    // takes the camera to the game's overall pose first.)
    Click("Canvas/OpeningPanel/StartButton");
    engine::Transform* cam = engine::Camera::main()->transform();
    const engine::Quaternion looking = cam->rotation();
    const engine::Vector3 standing = cam->position();
    Choose(0, 1);
    Choose(0, 2);
    EXPECT_LT(engine::Quaternion::Angle(cam->rotation(), looking), 0.01f);
    EXPECT_LT((cam->position() - standing).magnitude(), 1e-3f);
}

TEST_F(CattleFarmingGame, TheWalkThroughStartsAgainAndPlaysTheGameToTheBoard) {
    Click("Canvas/OpeningPanel/StartButton");
    Choose(0, 1);
    Proceed(0);
    WalkThrough(0);
    EXPECT_TRUE(Shown("Canvas/OpeningPanel"));
    EXPECT_FALSE(Shown("Canvas/StagePanel1"));
    EXPECT_FALSE(Shown("JerseyCow"));
    for (int k = 0; k < 12; ++k) Click("Canvas/InformationPanel/WalkStep" + std::to_string(k) + "/WalkNext");
    EXPECT_TRUE(Shown("Canvas/ScorePanel"));
    EXPECT_EQ(Board("ProductivityBoardTotal"), "19/20");
    EXPECT_EQ(Board("HealthBoardTotal"), "16/20");
    EXPECT_TRUE(Shown("JerseyCow"));
    Click("Canvas/InformationPanel/WalkStep12/WalkNext");
    Click("Canvas/InformationPanel/WalkStep13/WalkClose");
    world.RunFor(0.5f);
    EXPECT_FALSE(Shown("Canvas/InformationPanel"));
    EXPECT_FALSE(Shown("JerseyCow"));
}

TEST_F(CattleFarmingGame, TheTourTeachesTheViewsZoomAndOrbitInTurn) {
    WalkTheCameraTour();
    EXPECT_TRUE(InstructionDataScript::instance->isInstructionClick);
    Click("Canvas/ExitTourButton");
    world.RunFor(0.5f);
    EXPECT_FALSE(InstructionDataScript::instance->isInstructionClick);
    EXPECT_TRUE(Shown("Canvas/TourButton"));
}

}  // namespace
