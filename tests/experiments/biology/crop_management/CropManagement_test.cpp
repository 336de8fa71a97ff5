// The crop management game, headless on its own farm: the student's two farms scored on the board
// by the cards' buttons, the machines at work as their cards are chosen (the tractor leaving worked
// soil, the harvester's reel taking the wheat it meets, the sickle felling the wheat it reaches),
// the drag that looks round the farm and the one on a panel that does not, and the walk-through of
// the information panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/assets/Texture.h"
#include "engine/ui/Image.h"
#include "experiments/biology/crop_management/GameManager.h"
#include "tests/experiments/OnScreen.h"

namespace {

using namespace CropManagement;
using engine::GameObject;
using engine::testkit::Obj;
using engine::testkit::Shown;
using engine::testkit::TextOf;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/biology/crop_management/scenes/CropManagement.json";

class CropFarm : public ::testing::Test {
  protected:
    engine::testkit::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.RunFor(0.5f);
        // The game plan of a first visit, closed as the student closes it.
        if (Shown(kPlanClose)) engine::testkit::Click(world, kPlanClose);
    }
    static constexpr const char* kPlanClose = "ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan";
    void Click(const std::string& path) {
        engine::testkit::Click(world, "Canvas/" + path);
        world.Step();
    }
    void Stage(int k, const std::string& card) { Click("Stage" + std::to_string(k) + "Panel/" + card); }
    void Proceed(int k) {
        world.Step();
        Click("Stage" + std::to_string(k) + "Panel/Proceed" + std::to_string(k));
    }
    std::string Total(const std::string& which) {
        return TextOf("Canvas/ScorePanel/Board/TotalsRow/" + which);
    }
    engine::Vector3 At(const std::string& path) { return Obj(path)->transform()->position(); }
    // A drag by the pointer from a screen point, in pixels.
    void DragFrom(engine::Vector2 from, engine::Vector2 by) {
        engine::HeadlessInput::Drag(from, from + by, 10);
        while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
        world.Step();
    }
};

TEST_F(CropFarm, TheBestAndThePlainestFarmsScoreTheirTotalsOnTheBoard) {
    struct Farm {
        std::vector<std::string> cards;  // a card per stage; "Random" after the sowing card scatters
        float spacing;                   // the slider, when the card spaces its seeds
        const char *productivity, *health;
    };
    const Farm farms[] = {
        {{"AddWaterHumus", "CultivatorCard", "SeedDrillCard", "ManureCard", "DripCard", "WeedicideCard",
          "HarvesterCard"},
         6,
         "39/40",
         "40/40"},
        {{"NoHumusNoWater", "HoeCard", "ManuallyCard", "FertilizerCard", "TraditionalCard", "HandWeedingCard",
          "SickleCard"},
         -1,
         "29/40",
         "27/40"},
    };
    for (const Farm& f : farms) {
        SetUp();
        Click("OpeningPanel/StartButton");
        for (int k = 1; k <= 7; ++k) {
            Stage(k, f.cards[k - 1]);
            if (k == 3) {
                if (f.spacing >= 0)
                    engine::testkit::SetSlider("Canvas/Stage3Panel/SliderFrame/Equidistant", f.spacing);
                else
                    Stage(3, "RandomButton");
            }
            Proceed(k);
        }
        ASSERT_TRUE(Shown("Canvas/ClosingPanel"));
        // "Your crop is harvested!" over a field cut to its stubble, not over the ripe crop.
        EXPECT_TRUE(Shown("Land/HarvestedField"));
        EXPECT_FALSE(Shown("Land/RipeCrop"));
        Click("ClosingPanel/ScoreBoardButton");
        EXPECT_EQ(Total("ProductivityTotal"), f.productivity);
        EXPECT_EQ(Total("HealthTotal"), f.health);
    }
}

// A student who proceeds at once through the stages never reads a hint about a stage already left:
// the side hint names no earlier stage's work.
TEST_F(CropFarm, TheSideHintNeverAsksForAStageAlreadyLeft) {
    const std::vector<std::pair<std::string, std::string>> stages = {
        {"AddWaterHumus", "prepare the soil"}, {"CultivatorCard", "till"},     {"SeedDrillCard", "sow"},
        {"ManureCard", "feed the soil"},       {"DripCard", "water the crop"}, {"WeedicideCard", "weeds"},
        {"HarvesterCard", "harvest the crop"}};
    Click("OpeningPanel/StartButton");
    for (int k = 1; k <= 7; ++k) {
        for (int phase = 0; phase < 2; ++phase) {  // the stage's panel shown, then its card chosen
            if (phase == 1) Stage(k, stages[k - 1].first);
            if (phase == 1 && k == 3)
                engine::testkit::SetSlider("Canvas/Stage3Panel/SliderFrame/Equidistant", 6);
            world.RunFor(1.f);
            const std::string hint = Shown("ContextualHelp/SideHint")
                                         ? TextOf("ContextualHelp/SideHint/SideHintBox/SideHintText")
                                         : "";
            for (int left = 0; left < k - 1; ++left)
                EXPECT_EQ(hint.find(stages[left].second), std::string::npos)
                    << "stage " << k << " shows \"" << hint << "\"";
        }
        Proceed(k);
    }
}

// The first stage's timed hints ("choose a card", then "press Proceed") are about that stage: a
// student who proceeds while one is up does not find it still up in the next stage.
TEST_F(CropFarm, AStagesTimedHintGoesWhenTheStageIsLeft) {
    const struct {
        float seconds;     // in the first stage before its card and its proceed
        const char* hint;  // the hint up by then
    } cases[] = {{1, "Choose a card"}, {7, "Press Proceed"}};
    auto side = [&] {
        return Shown("ContextualHelp/SideHint") ? TextOf("ContextualHelp/SideHint/SideHintBox/SideHintText")
                                                : "";
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hint);
        SetUp();
        Click("OpeningPanel/StartButton");
        world.RunFor(c.seconds);
        ASSERT_NE(side().find(c.hint), std::string::npos) << "shows \"" << side() << "\"";
        Stage(1, "AddWaterHumus");
        Proceed(1);
        world.RunFor(0.5f);
        ASSERT_TRUE(Shown("Canvas/Stage2Panel"));
        EXPECT_EQ(side().find(c.hint), std::string::npos) << "the second stage shows \"" << side() << "\"";
    }
}

TEST_F(CropFarm, TheTractorLeavesWorkedSoilBehindItAndStartsAfreshWhenChosenAgain) {
    Click("OpeningPanel/StartButton");
    Stage(1, "AddWaterHumus");
    Proceed(1);
    Stage(2, "PloughCard");
    const engine::Vector3 start = At("Cards/Plough/PloughTractor");
    world.RunFor(5);
    const engine::Vector3 on = At("Cards/Plough/PloughTractor");
    EXPECT_NEAR(on.z - start.z, 5, 0.2f) << "the tractor drives down the field";
    EXPECT_NEAR(Obj("Cards/Plough/PloughSetting/PloughWorked")->transform()->localScale.z, 5, 0.2f)
        << "the ploughed strip reaches the tractor";
    // The camera rides along with it.
    EXPECT_NEAR(engine::Camera::main()->transform()->position().z, At("CameraPoses/TillingPose").z + 5, 0.2f);
    Stage(2, "HoeCard");
    Stage(2, "PloughCard");
    EXPECT_NEAR(At("Cards/Plough/PloughTractor").z, start.z, 1e-3f) << "a fresh pass from the field's end";
}

// Pause stops the tractor where it is and the button shows it: its face turns to the play arrow
// while the farm stands, and back to the two bars when a second press sets it going again.
TEST_F(CropFarm, PauseStopsTheFarmAndItsButtonShowsWhichWayItWillGo) {
    Click("OpeningPanel/StartButton");
    Stage(1, "AddWaterHumus");
    Proceed(1);
    Stage(2, "PloughCard");
    world.RunFor(1);
    auto face = [] {
        auto* image = Obj("Canvas/PauseButton")->GetComponent<engine::Image>();
        auto sprite = image ? image->activeSprite() : nullptr;
        return sprite && sprite->texture && !sprite->texture->IsEmpty() ? sprite->name
                                                                        : std::string("<no picture>");
    };
    const std::string working = face();
    EXPECT_NE(working, "<no picture>");
    Click("PauseButton");
    const engine::Vector3 stood = At("Cards/Plough/PloughTractor");
    world.RunFor(2);
    EXPECT_EQ(At("Cards/Plough/PloughTractor"), stood) << "the tractor stands while paused";
    const std::string paused = face();
    EXPECT_NE(paused, "<no picture>");
    EXPECT_NE(paused, working) << "the button looks the same paused as working";
    Click("PauseButton");
    world.RunFor(1);
    EXPECT_GT(At("Cards/Plough/PloughTractor").z, stood.z + 0.5f) << "the tractor drives on";
    EXPECT_EQ(face(), working);
    // Paused, a Proceed starts the next stage: the farm runs again and the button says so (it stayed
    // on the play arrow over a stage that stood still).
    Click("PauseButton");
    ASSERT_EQ(engine::Time::timeScale, 0.f);
    Proceed(2);
    EXPECT_EQ(engine::Time::timeScale, 1.f) << "the next stage stands still";
    EXPECT_EQ(face(), working) << "the button still shows the farm paused";
    Stage(3, "ManuallyCard");
    world.RunFor(0.5f);
    EXPECT_EQ(engine::Time::timeScale, 1.f);
}

TEST_F(CropFarm, TheHarvesterTakesTheWheatItsReelMeetsAndTheSickleFellsTheRow) {
    Click("OpeningPanel/StartButton");
    for (auto [k, card] : std::vector<std::pair<int, std::string>>{
             {1, "AddWaterHumus"}, {2, "CultivatorCard"}, {3, "ManuallyCard"}}) {
        Stage(k, card);
        if (k == 3) Stage(3, "RandomButton");
        Proceed(k);
    }
    for (auto [k, card] :
         std::vector<std::pair<int, std::string>>{{4, "ManureCard"}, {5, "DripCard"}, {6, "WeedicideCard"}}) {
        Stage(k, card);
        Proceed(k);
    }
    auto shownWheat = [](const std::string& holder) {
        int n = 0;
        for (engine::Transform* t : Obj(holder)->transform()->children())
            if (auto* r = t->gameObject()->GetComponentInChildren<engine::Renderer>(); r && r->enabled()) ++n;
        return n;
    };
    Stage(7, "HarvesterCard");
    const int before = shownWheat("Land/RipeCrop");
    world.RunFor(12);
    const int after = shownWheat("Land/RipeCrop");
    EXPECT_GT(before, 0);
    EXPECT_LT(after, before) << "the reel takes the wheat it meets";
    EXPECT_GT(after, 0) << "the rows ahead still stand";

    Stage(7, "SickleCard");
    world.RunFor(10);
    int fallen = 0;
    for (engine::Transform* t : Obj("Cards/SickleHarvest/SickleHarvestSetting")->transform()->children())
        if (auto* a = t->gameObject()->GetComponent<engine::Animator>(); a && a->GetBool("Fall")) ++fallen;
    EXPECT_GT(fallen, 0) << "the sickle fells the wheat it reaches";
}

TEST_F(CropFarm, ADragAcrossTheFarmLooksRoundAndADragOnAPanelDoesNot) {
    Click("OpeningPanel/StartButton");
    engine::Transform* cam = engine::Camera::main()->transform();
    const engine::Quaternion before = cam->rotation();
    // On the stage panel: the view stays.
    ASSERT_TRUE(engine::UiTestDriver::DragUI(Obj("Canvas/Stage1Panel/Question"), {200, 0}, 10,
                                             [this] { world.Step(); }));
    world.Step();
    EXPECT_LT(engine::Quaternion::Angle(cam->rotation(), before), 0.5f);
    // Across the field, where the student sees it: the view turns.
    const engine::Vector3 field = engine::Camera::main()->WorldToScreenPoint(At("Land/BareLand/BareLandBed"));
    DragFrom({field.x, field.y}, {200, 0});
    EXPECT_GT(engine::Quaternion::Angle(cam->rotation(), before), 5.f);
}

// The sowing stage's spacing choice shows which way was chosen, as a chosen card does: the random
// button or the slider's frame turns to the chosen look and the other goes back. Without pictures of
// their own the two kept the unchosen look, and only the captions' tint changed.
TEST_F(CropFarm, TheSpacingChoiceShowsWhichWayWasChosen) {
    auto seen = [](const std::string& path) {
        auto* image = Obj(path)->GetComponent<engine::Image>();
        engine::Color c = image->color;
        if (auto sprite = image->activeSprite(); sprite && sprite->texture && !sprite->texture->IsEmpty()) {
            const auto px = sprite->texture->GetPixel(sprite->texture->width / 2, sprite->texture->height / 2);
            c = {c.r * px[0] / 255.f, c.g * px[1] / 255.f, c.b * px[2] / 255.f, c.a};
        }
        return c;
    };
    auto apart = [](engine::Color a, engine::Color b) {
        return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
    };
    const std::string random = "Canvas/Stage3Panel/RandomButton", frame = "Canvas/Stage3Panel/SliderFrame";
    const std::string unchosen = "Canvas/Stage3Panel/SeedDrillCard", chosen = "Canvas/Stage3Panel/ManuallyCard";
    Click("OpeningPanel/StartButton");
    Stage(1, "AddWaterHumus");
    Proceed(1);
    Stage(2, "CultivatorCard");
    Proceed(2);
    Stage(3, "ManuallyCard");
    EXPECT_LT(apart(seen(random), seen(unchosen)), 0.05f) << "the random button before it is pressed";
    Stage(3, "RandomButton");
    world.Step();
    EXPECT_LT(apart(seen(random), seen(chosen)), 0.05f) << "the random button pressed looks chosen";
    EXPECT_GT(apart(seen(random), seen(unchosen)), 0.2f);
    EXPECT_LT(apart(seen(frame), seen(unchosen)), 0.05f) << "the slider's frame not chosen";
    engine::testkit::SetSlider(frame + "/Equidistant", 12);
    world.Step();
    EXPECT_LT(apart(seen(frame), seen(chosen)), 0.05f) << "the slider's frame slid looks chosen";
    EXPECT_LT(apart(seen(random), seen(unchosen)), 0.05f) << "and the random button back";
}

TEST_F(CropFarm, TheWalkThroughPlaysTheBestFarmToItsBoard) {
    Click("OpeningPanel/InformationButton");
    ASSERT_TRUE(Shown("Canvas/InformationPanel/Info1"));
    for (int k = 1; k <= 21; ++k) {
        Click("InformationPanel/Info" + std::to_string(k) + "/InfoNext");
        world.Step();
    }
    EXPECT_TRUE(Shown("Canvas/ScorePanel"));
    EXPECT_EQ(Total("ProductivityTotal"), "39/40");
    EXPECT_EQ(Total("HealthTotal"), "40/40");
    EXPECT_FALSE(Shown("Canvas/ClosingPanel")) << "the closing strip would peek out beside the board";
    // The walk's card beside the board it opened leaves the board's scores whole, at both sizes.
    on_screen::AtBothSizes(
        [] {
            ASSERT_TRUE(Shown("Canvas/InformationPanel/Info22"));
            EXPECT_FALSE(on_screen::Laid("Canvas/InformationPanel/Info22")
                             .Overlaps(on_screen::Laid("Canvas/ScorePanel")));
        },
        [this] { world.RunFor(0.1f); });
}

}  // namespace
