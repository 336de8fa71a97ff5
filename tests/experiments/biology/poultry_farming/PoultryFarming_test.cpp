// The poultry farming game, headless on its own scene, by the student's clicks: what whole games
// score on the board, the health-care cards leaving only the egg harvest standing, the wheel that
// zooms a camera the game never moves, and the walk-through opened mid-game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "experiments/biology/poultry_farming/LabFrame.h"
#include "tests/experiments/kit/farming/FarmGameScene.h"

namespace {

using namespace PoultryFarming;
using engine::testkit::Any;
using engine::testkit::Shown;
using engine::testkit::ShownTextOf;

class PoultryFarmingGame : public farmtest::FarmGameScene {
  protected:
    PoultryFarmingGame() : FarmGameScene("/experiments/biology/poultry_farming/scenes/PoultryFarming.json") {}
};

struct Game {
    std::vector<int> cards;
    const char* productivity;
    const char* health;
};

TEST_F(PoultryFarmingGame, WholeGamesScoreTheirCards) {
    const Game games[] = {
        {{2, 4, 6, 11}, "16/20", "19/20"},   // Aseel, hen coop, protein and fat, vaccination
        {{1, 3, 7, 11}, "18/20", "15/20"},   // Leghorn, cages, calcium and vitamins, vaccination
        {{0, 5, 9, 12}, "14/20", "16/20"},   // cross breed, temperature-controlled shelter, steroid feed, none
        {{0, 4, 10, 12}, "16/20", "15/20"},  // cross breed, hen coop, grains, none
    };
    for (const Game& g : games) {
        SCOPED_TRACE(g.productivity + std::string(" ") + g.health);
        Play(g.cards);
        EXPECT_EQ(Board("ProductivityBoardTotal"), g.productivity);
        EXPECT_EQ(Board("HealthBoardTotal"), g.health);
        PlayAgain();
    }
}

TEST_F(PoultryFarmingGame, HealthCareLeavesOnlyTheEggHarvestAndTheCameraStays) {
    engine::Transform* cam = engine::Camera::main()->transform();
    const engine::Vector3 where = cam->position();
    const float fov = engine::Camera::main()->fieldOfView;
    Click("Canvas/OpeningPanel/StartButton");
    Choose(0, 1);
    Proceed(0);
    Choose(1, 4);
    Proceed(1);
    EXPECT_TRUE(Shown("NestBoxes"));
    Choose(2, 7);
    Proceed(2);
    EXPECT_TRUE(Shown("EggTrays"));
    EXPECT_TRUE(Shown("Yard"));
    Choose(3, 11);
    Proceed(3);
    for (const char* land : {"Yard", "NestBoxes", "EggTrays"}) EXPECT_FALSE(Shown(land)) << land;
    EXPECT_TRUE(Shown("EggHarvest"));
    // Neither the choices nor the proceeds moved the camera or its field of view.
    EXPECT_EQ(cam->position(), where);
    EXPECT_EQ(engine::Camera::main()->fieldOfView, fov);
    // The wheel narrows the view by 5 a notch.
    engine::HeadlessInput::Scroll(1.f);
    world.Step();
    EXPECT_FLOAT_EQ(engine::Camera::main()->fieldOfView, fov - 5);
}

// The game never moves the camera, so every card's scene and every change of the farm must stand
// in the camera's view from the start: a vet half outside the window is one a student never meets.
TEST_F(PoultryFarmingGame, EveryCardsSceneAndTheFarmsChangesStandInSight) {
    const on_screen::LaptopScreen resolution;
    world.RunFor(0.1f);  // laid out again at that size
    ExpectEachCardsSceneInSight({{0, 0, "CrossBreed"},
                                 {0, 1, "Leghorn"},
                                 {0, 2, "Aseel"},
                                 {1, 3, "Cages"},
                                 {1, 4, "HenCoop"},
                                 {1, 5, "CooledShelter"},
                                 {2, 6, "ProteinFeeder"},
                                 {2, 7, "CalciumFeeder"},
                                 {2, 8, "OatHullFeeder"},
                                 {2, 9, "SteroidFeeder"},
                                 {2, 10, "GrainFeeder"},
                                 {3, 12, "SickHen"},
                                 {3, 11, "Vet"}});
    Proceed(3);
    EXPECT_EQ(OutOfSight("EggHarvest"), std::vector<std::string>{});
}

// Feeds tried one after another all stay in the yard, so each feeder with its bottle or sack must
// stand clear of the others: a vitamin bottle standing in the oat hulls reads as oat hulls' own.
TEST_F(PoultryFarmingGame, FeedersTriedTogetherStandApart) {
    Click("Canvas/OpeningPanel/StartButton");
    Choose(0, 1);
    Proceed(0);
    Choose(1, 3);
    Proceed(1);
    const char* feeders[] = {"ProteinFeeder", "CalciumFeeder", "OatHullFeeder", "SteroidFeeder",
                             "GrainFeeder"};
    for (int card = 6; card <= 10; ++card) Choose(2, card);
    for (const char* a : feeders) {
        for (const char* b : feeders) {
            if (std::string(a) >= b) continue;
            for (auto* ra : Any(a)->GetComponentsInChildren<engine::Renderer>()) {
                for (auto* rb : Any(b)->GetComponentsInChildren<engine::Renderer>()) {
                    EXPECT_FALSE(ra->bounds().Intersects(rb->bounds()))
                        << ra->gameObject()->name << " inside " << rb->gameObject()->name;
                }
            }
        }
    }
}

TEST_F(PoultryFarmingGame, TheWalkThroughStartsAgainAndPlaysTheGameToTheBoard) {
    Click("Canvas/OpeningPanel/StartButton");
    Choose(0, 2);
    Proceed(0);
    WalkThrough(0);
    EXPECT_TRUE(Shown("Canvas/OpeningPanel"));
    EXPECT_EQ(Any("Canvas/ScorePanel/Board/Rows")->transform()->childCount(), 0);
    for (int k = 0; k < 12; ++k) Click("Canvas/InformationPanel/WalkStep" + std::to_string(k) + "/WalkNext");
    EXPECT_EQ(Board("ProductivityBoardTotal"), "20/20");
    EXPECT_EQ(Board("HealthBoardTotal"), "15/20");
    EXPECT_EQ(Any("Canvas/ScorePanel/Board/Rows")->transform()->childCount(), 4);
}

}  // namespace
