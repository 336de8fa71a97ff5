// The farming games' walk-through and closing panel, headless on each game's own scene, as a student
// clicks them: while the walk-through runs its Next is the one next step on the screen (the game's
// Start and cards are locked, the walk presses them itself; the side hint stands aside), and the
// husbandry games' score board takes the closing panel's place. The first visit's game plan lies
// wholly over the opening panel or clear of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/HeadlessInput.h"
#include "engine/media/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/kit/farming/FarmGame.h"
#include "framework/guidance/GuidanceSideHintWindow.h"
#include "tests/experiments/OnScreen.h"

namespace {

using engine::testkit::Shown;

struct Game {
    const char* scene;  // under experiments/biology/
    const char* howToPlay;
    std::vector<std::string> nexts;  // the walk-through's first two Next buttons
    const char* card;                // a card of the first stage, or null (see the fish game below)
};

class FarmScreen : public ::testing::Test {
  protected:
    engine::testkit::TestWorld world;
    bool Load(const std::string& scene) {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(std::string(QUILLET_CONTENT_DIR) + "/experiments/biology/" + scene);
        EXPECT_TRUE(r.ok) << r.error;
        if (!r.ok) return false;
        world.RunFor(0.5f);
        if (Shown(kPlanClose)) Click(kPlanClose);
        world.RunFor(1.5f);
        return true;
    }
    void Click(const std::string& path) {
        engine::testkit::Click(world, path);
        world.Step();
    }
    static bool Usable(const std::string& path) {
        auto* go = engine::testkit::Any(path);
        auto* b = go ? go->GetComponent<engine::Button>() : nullptr;
        return b && b->IsInteractable() && go->activeInHierarchy();
    }
    // The side hint has slid in (it stays active as it slides out).
    static bool HintUp() {
        auto* go = engine::testkit::Any(kSideHint);
        auto* hint = go ? go->GetComponent<framework::GuidanceSideHintWindow>() : nullptr;
        return hint && go->activeInHierarchy() && hint->isAppeared;
    }
    static constexpr const char* kPlanClose = "ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan";
    static constexpr const char* kSideHint = "ContextualHelp/SideHint";
    static constexpr const char* kStart = "Canvas/OpeningPanel/StartButton";
};

TEST_F(FarmScreen, TheWalkThroughsNextIsTheOneNextStepOnTheScreen) {
    const std::vector<Game> games = {
        {"bee_keeping/scenes/BeeKeeping.json", "Canvas/HowToPlay/HowToPlayButton",
         {"Canvas/InformationPanel/WalkStep0/WalkNext", "Canvas/InformationPanel/WalkStep1/WalkNext"},
         "Canvas/StagePanel0/Card0"},
        {"cattle_farming/scenes/CattleFarming.json", "Canvas/HowToPlay/HowToPlayButton",
         {"Canvas/InformationPanel/WalkStep0/WalkNext", "Canvas/InformationPanel/WalkStep1/WalkNext"},
         "Canvas/StagePanel0/Card0"},
        {"poultry_farming/scenes/PoultryFarming.json", "Canvas/HowToPlay/HowToPlayButton",
         {"Canvas/InformationPanel/WalkStep0/WalkNext", "Canvas/InformationPanel/WalkStep1/WalkNext"},
         "Canvas/StagePanel0/Card0"},
        {"crop_management/scenes/CropManagement.json", "Canvas/OpeningPanel/InformationButton",
         {"Canvas/InformationPanel/Info1/InfoNext", "Canvas/InformationPanel/Info2/InfoNext"},
         "Canvas/Stage1Panel/AddWaterHumus"},
        // The fish game's guide frees its cards as it opens (its own choice: a fresh game's cards);
        // its Start is locked all the same.
        {"fish_farming/scenes/FishFarming.json", "Canvas/HowToPlayButton",
         {"Canvas/InformationPanel/InfoWelcome/NextButton", "Canvas/InformationPanel/InfoStages/NextButton"},
         nullptr},
    };
    for (const Game& g : games) {
        SCOPED_TRACE(g.scene);
        if (!Load(g.scene)) continue;
        ASSERT_TRUE(Usable(kStart)) << "the game itself starts by its Start";
        Click(g.howToPlay);
        world.RunFor(1.5f);
        // The opening panel the walk-through talks about shows, its Start left to the walk.
        EXPECT_TRUE(Shown(kStart));
        EXPECT_FALSE(Usable(kStart));
        EXPECT_TRUE(Usable(g.nexts[0]));
        EXPECT_FALSE(HintUp()) << "a second card beside the walk-through's";
        for (const std::string& next : g.nexts) {
            Click(next);
            world.RunFor(0.5f);
        }
        // The walk pressed Start itself: the first stage shows, its cards left to the walk too.
        EXPECT_FALSE(Shown("Canvas/OpeningPanel"));
        if (g.card) {
            EXPECT_TRUE(Shown(g.card));
            EXPECT_FALSE(Usable(g.card));
        }
        world.RunFor(2.f);
        EXPECT_FALSE(HintUp());
    }
}

// The crop game's side hint shows the game's first step outside the walk-through: standing aside is
// the walk-through's, not a hint that never came.
TEST_F(FarmScreen, TheCropGamesSideHintShowsUntilTheWalkThroughOpens) {
    ASSERT_TRUE(Load("crop_management/scenes/CropManagement.json"));
    ASSERT_TRUE(HintUp());
    EXPECT_NE(engine::testkit::TextOf("ContextualHelp/SideHint/SideHintBox/SideHintText").find("Press Start"),
              std::string::npos);
    Click("Canvas/OpeningPanel/InformationButton");
    world.RunFor(1.5f);
    EXPECT_FALSE(HintUp());
}

// The score board opens over the closing panel, which would show through its words: the panel
// steps aside while the board shows, and its close brings the panel and its button back.
TEST_F(FarmScreen, TheHusbandryScoreBoardsShowAloneAndTheirCloseBringsTheClosingPanelBack) {
    const std::vector<std::pair<const char*, std::vector<int>>> games = {
        {"bee_keeping/scenes/BeeKeeping.json", {0, 4, 7, 8}},
        {"cattle_farming/scenes/CattleFarming.json", {2, 5, 8, 9}},
        {"poultry_farming/scenes/PoultryFarming.json", {2, 4, 6, 11}}};
    for (const auto& [scene, cards] : games) {
        SCOPED_TRACE(scene);
        if (!Load(scene)) continue;
        Click(kStart);
        for (int s = 0; s < static_cast<int>(cards.size()); ++s) {
            const std::string panel = "Canvas/StagePanel" + std::to_string(s);
            Click(panel + "/Card" + std::to_string(cards[s]));
            world.RunFor(0.2f);
            Click(panel + "/Proceed" + std::to_string(s));
        }
        ASSERT_TRUE(Shown("Canvas/ClosingPanel/ScoreBoardButton"));
        Click("Canvas/ClosingPanel/ScoreBoardButton");
        EXPECT_TRUE(Shown("Canvas/ScorePanel"));
        EXPECT_FALSE(Shown("Canvas/ClosingPanel"));
        Click("Canvas/ScorePanel/CloseBoardButton");
        EXPECT_FALSE(Shown("Canvas/ScorePanel"));
        EXPECT_TRUE(Usable("Canvas/ClosingPanel/ScoreBoardButton"));
    }
}

// The stage bar shows the student where the game has got to: the stage entered turns green, the
// stages ahead keep their own colour, in each game from its first proceed (its Start) on.
TEST_F(FarmScreen, TheStageBarMarksTheStageEnteredGreen) {
    struct Bar {
        const char* scene;  // under experiments/biology/
        const char* start;
        const char* entered;  // the first stage's card in the bar
        const char* ahead;    // the second's
        const char* howToPlay;  // the walk-through's button mid-game (the crop game's is on its
                                // opening panel only)
    } const games[] = {
        {"bee_keeping/scenes/BeeKeeping.json", kStart, "StageCard0", "StageCard1",
         "Canvas/HowToPlay/HowToPlayButton"},
        {"cattle_farming/scenes/CattleFarming.json", kStart, "StageCard0", "StageCard1",
         "Canvas/HowToPlay/HowToPlayButton"},
        {"poultry_farming/scenes/PoultryFarming.json", kStart, "StageCard0", "StageCard1",
         "Canvas/HowToPlay/HowToPlayButton"},
        {"fish_farming/scenes/FishFarming.json", kStart, "StageCard1", "StageCard2",
         "Canvas/HowToPlayButton"},
        {"crop_management/scenes/CropManagement.json", kStart, "StageCard1", "StageCard2", nullptr},
    };
    // The colour a card is drawn in: its picture's middle tinted by its image's colour.
    auto drawn = [](const char* card) {
        engine::GameObject* go = engine::testkit::AnyNamed(card);
        auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
        if (!image) return engine::Color{};
        auto sprite = image->activeSprite();
        if (!sprite || !sprite->texture || sprite->texture->IsEmpty()) return image->color;
        const auto px = sprite->texture->GetPixel(sprite->texture->width / 2, sprite->texture->height / 2);
        return engine::Color{px[0] / 255.f * image->color.r, px[1] / 255.f * image->color.g,
                             px[2] / 255.f * image->color.b, image->color.a};
    };
    for (const Bar& g : games) {
        SCOPED_TRACE(g.scene);
        if (!Load(g.scene)) continue;
        Click(g.start);
        world.RunFor(0.2f);
        const engine::Color entered = drawn(g.entered), ahead = drawn(g.ahead);
        EXPECT_TRUE(entered.g > entered.r + 0.15f && entered.g > entered.b + 0.1f)
            << "entered stage drawn " << entered.r << ", " << entered.g << ", " << entered.b;
        EXPECT_FALSE(ahead.g > ahead.r + 0.15f && ahead.g > ahead.b + 0.1f) << "a stage ahead drawn green";
        if (!g.howToPlay) continue;
        // The walk-through opened mid-game starts the game again: no stage is entered yet.
        Click(g.howToPlay);
        world.RunFor(0.5f);
        const engine::Color again = drawn(g.entered);
        EXPECT_FALSE(again.g > again.r + 0.15f && again.g > again.b + 0.1f)
            << "a stage of the game left behind still drawn green";
    }
}

// A student who opens the guided tour and then "How to play" (or the other way round) would have the
// tour's card and the walk-through's over the farm at once: each guide takes the other's button away.
TEST_F(FarmScreen, TheTourAndTheWalkThroughRunOneAtATime) {
    const char* tour = "Canvas/TourButton";
    const char* howToPlay = "Canvas/HowToPlay/HowToPlayButton";
    for (const char* scene :
         {"bee_keeping/scenes/BeeKeeping.json", "cattle_farming/scenes/CattleFarming.json"}) {
        SCOPED_TRACE(scene);
        if (!Load(scene)) continue;
        ASSERT_TRUE(Usable(tour) && Usable(howToPlay));
        Click(tour);
        world.RunFor(0.5f);
        EXPECT_FALSE(Shown(howToPlay)) << "How to play offered beside the tour's objective";
        if (!Load(scene)) continue;
        Click(howToPlay);
        world.RunFor(0.5f);
        EXPECT_TRUE(Shown("Canvas/InformationPanel/WalkStep0"));
        EXPECT_FALSE(Shown(tour)) << "the guided tour offered beside the walk-through";
    }
}

// The camera tour's hints stand clear of the opening panel the tour leaves up, at 1366 x 768: each
// hint shown in turn, as the student walks the tour by its own buttons.
TEST_F(FarmScreen, TheCameraToursHintsStandClearOfTheOpeningPanel) {
    const on_screen::LaptopScreen resolution;
    struct Step {
        const char* hint;
        const char* press;  // what moves the tour on to the next hint
        float wait;
    };
    const std::vector<Step> steps = {{"Canvas/leftClickI", "Canvas/CamViewButtons/LeftViewButton", 1.2f},
                                     {"Canvas/frontClickI", "Canvas/CamViewButtons/FrontViewButton", 1.2f},
                                     {"Canvas/camZoomClickI", "Canvas/camZoomClickI/ZoomHintButton", 0.2f},
                                     {"Canvas/camOrbitClickI", "Canvas/camOrbitClickI/OrbitHintButton", 0.2f},
                                     {"Canvas/cubeClickI", nullptr, 0}};
    for (const char* scene : {"bee_keeping/scenes/BeeKeeping.json", "cattle_farming/scenes/CattleFarming.json"}) {
        SCOPED_TRACE(scene);
        if (!Load(scene)) continue;
        Click("Canvas/TourButton");
        world.RunFor(1.2f);
        Click("Canvas/TourScreen/ObjectiveSlider/ObjectivePanel/ObjectiveNext");
        world.RunFor(0.5f);
        const engine::Rect opening = on_screen::Laid("Canvas/OpeningPanel");
        for (const Step& s : steps) {
            ASSERT_TRUE(Shown(s.hint)) << s.hint;
            const engine::Rect hint = on_screen::Laid(s.hint);
            EXPECT_FALSE(hint.Overlaps(opening))
                << s.hint << " at " << hint.x << ", " << hint.y << " size " << hint.width << " x " << hint.height
                << "; the opening panel at " << opening.x << ", " << opening.y << " size " << opening.width << " x "
                << opening.height;
            if (s.press) Click(s.press);
            world.RunFor(s.wait);
        }
    }
}

// A student who has just finished wants to see the farm they made: the closing panel stands in a
// strip under the stage bar, clear of the middle of the screen and of the farm's centrepiece (a
// panel in the middle hid most of the finished farm), at both screen sizes.
TEST_F(FarmScreen, TheClosingPanelLeavesTheFinishedFarmInSight) {
    struct Finish {
        const char* scene;                // under experiments/biology/
        std::vector<std::string> clicks;  // from the opening panel to the closing panel
        const char* centrepiece;
    };
    const auto husbandry = [](std::vector<int> cards) {
        std::vector<std::string> clicks = {kStart};
        for (int s = 0; s < static_cast<int>(cards.size()); ++s) {
            const std::string panel = "Canvas/StagePanel" + std::to_string(s);
            clicks.push_back(panel + "/Card" + std::to_string(cards[s]));
            clicks.push_back(panel + "/Proceed" + std::to_string(s));
        }
        return clicks;
    };
    const auto staged = [](std::string start, std::vector<std::vector<std::string>> stages) {
        std::vector<std::string> clicks = {std::move(start)};
        for (const auto& stage : stages)
            for (size_t k = 1; k < stage.size(); ++k) clicks.push_back("Canvas/" + stage[0] + "/" + stage[k]);
        return clicks;
    };
    const Finish games[] = {
        {"bee_keeping/scenes/BeeKeeping.json", husbandry({0, 4, 7, 8}), "WarreHive"},
        {"poultry_farming/scenes/PoultryFarming.json", husbandry({2, 4, 6, 11}), "HenCoop"},
        {"fish_farming/scenes/FishFarming.json",
         staged(kStart, {{"Stage1Method", "IntensiveCard", "Proceed"},
                         {"Stage2Fishery", "EstuarineCard", "Proceed"},
                         {"Stage3Oxygen", "HighOxygenCard", "Proceed"},
                         {"Stage4Clarity", "TransparentCard", "Proceed"},
                         {"Stage5Hardness", "HardCard", "Proceed"}}),
         "FarmPond"},
        {"crop_management/scenes/CropManagement.json",
         staged(kStart, {{"Stage1Panel", "AddWaterHumus", "Proceed1"},
                         {"Stage2Panel", "CultivatorCard", "Proceed2"},
                         {"Stage3Panel", "ManuallyCard", "RandomButton", "Proceed3"},
                         {"Stage4Panel", "ManureCard", "Proceed4"},
                         {"Stage5Panel", "DripCard", "Proceed5"},
                         {"Stage6Panel", "WeedicideCard", "Proceed6"},
                         {"Stage7Panel", "HarvesterCard", "Proceed7"}}),
         "Land"},
    };
    for (const Finish& g : games) {
        SCOPED_TRACE(g.scene);
        if (!Load(g.scene)) continue;
        for (const std::string& c : g.clicks) {
            Click(c);
            world.RunFor(0.3f);
        }
        world.RunFor(2.f);  // the camera's glide to the finished farm
        ASSERT_TRUE(Shown("Canvas/ClosingPanel"));
        const char* centrepiece = g.centrepiece;
        on_screen::AtBothSizes(
            [centrepiece] {
                const engine::Rect panel = on_screen::Laid("Canvas/ClosingPanel");
                const float w = static_cast<float>(engine::Screen::width()),
                            h = static_cast<float>(engine::Screen::height());
                EXPECT_FALSE(panel.Contains({w / 2, h / 2})) << "the middle of the screen";
                EXPECT_LT(panel.width * panel.height, 0.15f * w * h) << "a strip, not a curtain";
                ASSERT_TRUE(engine::testkit::Any(centrepiece));
                EXPECT_FALSE(panel.Overlaps(on_screen::Drawn(engine::testkit::Any(centrepiece))))
                    << centrepiece;
            },
            [this] { world.RunFor(0.1f); });
    }
}

// The game plan of the first visit lies wholly over the opening panel or clear of it: half over it,
// the panel's words and edges showed round the plan's box, or its Start stood beside the plan's own
// (a press there began the game under the plan).
TEST_F(FarmScreen, TheGamePlanLiesWhollyOverTheOpeningPanelOrClearOfIt) {
    for (const char* scene : {"bee_keeping/scenes/BeeKeeping.json", "cattle_farming/scenes/CattleFarming.json",
                              "poultry_farming/scenes/PoultryFarming.json", "fish_farming/scenes/FishFarming.json",
                              "crop_management/scenes/CropManagement.json"}) {
        SCOPED_TRACE(scene);
        engine::Time::timeScale = 1;
        engine::Prefs::DeleteKey("showOrNotGamPlanWindow");  // each game a first visit, as from its tile
        auto r = world.LoadSceneFile(std::string(QUILLET_CONTENT_DIR) + "/experiments/biology/" + scene);
        ASSERT_TRUE(r.ok) << r.error;
        world.RunFor(1.f);
        ASSERT_TRUE(Shown("ContextualHelp/GamePlan/GamePlanBox"));
        ASSERT_TRUE(Shown("Canvas/OpeningPanel"));
        on_screen::AtBothSizes(
            [] {
                const engine::Rect plan = on_screen::Laid("ContextualHelp/GamePlan/GamePlanBox");
                const engine::Rect opening = on_screen::Laid("Canvas/OpeningPanel");
                const bool over = plan.Contains({opening.x, opening.y}) &&
                                  plan.Contains({opening.x + opening.width, opening.y + opening.height});
                EXPECT_TRUE(over || !plan.Overlaps(opening))
                    << "the plan at " << plan.x << "," << plan.y << " " << plan.width << "x" << plan.height
                    << ", the opening panel at " << opening.x << "," << opening.y << " " << opening.width << "x"
                    << opening.height;
            },
            [this] { world.RunFor(0.1f); });
    }
}

// A drag across the farm's ground turns the view round the yard and keeps it in sight, in the middle
// of a game as at its start: the game's own view control turned the camera to its limits beside the
// orbit, and a short drag left a screen of grass.
TEST_F(FarmScreen, ADragAcrossTheFarmKeepsTheYardInSight) {
    for (const char* scene : {"bee_keeping/scenes/BeeKeeping.json", "cattle_farming/scenes/CattleFarming.json",
                              "poultry_farming/scenes/PoultryFarming.json"}) {
        SCOPED_TRACE(scene);
        if (!Load(scene)) continue;
        Click(kStart);
        Click("Canvas/StagePanel0/Card0");
        world.RunFor(0.3f);
        engine::Camera* cam = engine::Camera::main();
        const engine::Vector3 yard = engine::testkit::Obj("Target")->transform()->position();
        const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
        for (const engine::Vector2 by : {engine::Vector2{0.1f * w, 0}, engine::Vector2{-0.2f * w, -0.05f * h},
                                         engine::Vector2{0, 0.1f * h}}) {
            SCOPED_TRACE(testing::Message() << "a drag by " << by.x << ", " << by.y);
            const engine::Vector2 from{0.6f * w, 0.25f * h};
            engine::HeadlessInput::Drag(from, {from.x + by.x, from.y + by.y}, 10);
            while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
            world.RunFor(0.2f);
            const engine::Vector3 at = cam->WorldToViewportPoint(yard);
            EXPECT_GT(at.z, 0.f) << "the yard behind the camera";
            EXPECT_TRUE(at.x > 0.15f && at.x < 0.85f && at.y > 0.15f && at.y < 0.85f)
                << "the yard's middle at " << at.x << ", " << at.y << " of the screen";
        }
    }
}

// The farm sounds once the game starts, each game's own scene: Start (the first proceed) plays its
// farmyard from the beginning, on a loop, until the game is left. No game had a sound at all.
TEST_F(FarmScreen, TheFarmSoundsOnceTheGameStarts) {
    // The sound comes from the app's resources, as in the app.
    struct AppResources {
        AppResources() { engine::Resources::SetFolder(std::string(QUILLET_CONTENT_DIR) + "/resources"); }
        ~AppResources() { engine::Resources::SetFolder(""); }
    } resources;
    for (const char* scene : {"bee_keeping/scenes/BeeKeeping.json", "cattle_farming/scenes/CattleFarming.json",
                              "poultry_farming/scenes/PoultryFarming.json", "fish_farming/scenes/FishFarming.json",
                              "crop_management/scenes/CropManagement.json"}) {
        SCOPED_TRACE(scene);
        if (!Load(scene)) continue;
        engine::GameObject* holder = engine::testkit::AnyNamed("GameManager");
        ASSERT_NE(holder, nullptr);
        auto* game = holder->GetComponent<kit::FarmGame>();
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(game->EnvironmentAudio) << "no sound of the farm";
        engine::AudioSource* farm = game->EnvironmentAudio.get();
        ASSERT_TRUE(farm->clip() && farm->clip()->HasSamples() && farm->clip()->length > 2.f)
            << "a farmyard to hear, not a blank";
        EXPECT_FALSE(farm->isPlaying()) << "quiet while the opening panel waits";
        Click(kStart);
        world.RunFor(farm->clip()->length + 1.f);
        EXPECT_TRUE(farm->isPlaying()) << "playing once started, and on past its end";
        EXPECT_TRUE(farm->loop);
        EXPECT_GT(farm->audibleVolume(), 0.f);
    }
}

}  // namespace
