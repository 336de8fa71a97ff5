// The fish farming game, headless on its own scene at a fixed step, played by the clicks a student
// makes: the water readings and their scores, the oxygen stage's water bonus, the cards' looks of
// the pond water, and a stage scored once however the student presses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "experiments/biology/fish_farming/GameManager.h"
#include "experiments/kit/common/TextField.h"
#include "tests/experiments/LabScene.h"
#include "tests/experiments/OnScreen.h"

namespace {

using engine::testkit::Any;
using engine::testkit::Obj;
using namespace FishFarming;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/biology/fish_farming/scenes/FishFarming.json";
const std::string kPh = "Canvas/Stage3Oxygen/WaterReadings/PhSlider";
const std::string kSalt = "Canvas/Stage3Oxygen/WaterReadings/SalinitySlider";

struct Fish : lab_test::LabScene {
    GameManager* game = nullptr;
    void SetUp() override {
        LoadLab(kScene, 0.3f);
        game = GameManager::instance.get();
        ASSERT_NE(game, nullptr);
    }
    static std::string Text(const std::string& path) { return engine::testkit::TextOf(path); }
    int Health() const { return game->HealthValue; }
    int Productivity() const { return game->ProductivityValue; }
    // A card of a stage, then its Proceed (shown on the next frame).
    void Play(const std::string& stage, const std::string& card) {
        Click("Canvas/" + stage + "/" + card);
        Run(0.1f);
        Click("Canvas/" + stage + "/Proceed");
        Run(0.1f);
    }
    void Open() {
        Click("Canvas/OpeningPanel/StartButton");
        Run(0.1f);
    }
    void Water(float ph, float salt) {
        engine::testkit::SetSlider(kPh, ph);
        engine::testkit::SetSlider(kSalt, salt);
        world.Step();
    }
    static engine::Color WaterColour(const std::string& path) {
        engine::GameObject* go = Any(path);
        auto* r = go ? go->GetComponent<engine::Renderer>() : nullptr;
        EXPECT_TRUE(r && r->sharedMaterial()) << path << " has no water to look at";
        return r && r->sharedMaterial() ? r->sharedMaterial()->color() : engine::Color{};
    }
};

TEST_F(Fish, TheWaterReadingsAndTheirScoresFollowTheSliders) {
    const engine::Color start = WaterColour("Farm/FarmPond/Water");
    EXPECT_FLOAT_EQ(start.g, 0.55f) << "the pond's water is the scene's water material";
    EXPECT_FLOAT_EQ(start.a, 0.6f);
    Open();
    Play("Stage1Method", "ExtensiveCard");
    Play("Stage2Fishery", "EstuarineCard");
    EXPECT_EQ(Text("Canvas/Stage3Oxygen/WaterReadings/PhScore"), "5/5")
        << "the first frames show the scores of the readings, not 0/5";
    struct Case {
        float ph, salt;
        const char* phText;
        const char* saltText;
        const char* phScore;
        const char* saltScore;
    } cases[] = {
        {7.0f, 0.4f, "7.0", "40.0", "5/5", "5/5"},     {7.2f, 0.5f, "7.2", "50.0", "5/5", "5/5"},
        {6.8f, 0.3f, "6.8", "30.0", "5/5", "5/5"},     {7.21f, 0.51f, "7.2", "51.0", "3/5", "3/5"},
        {6.79f, 0.29f, "6.8", "29.0", "3/5", "3/5"},   {10.0f, 0.45f, "10.0", "45.0", "3/5", "5/5"},
        {0.0f, 1.0f, "0.0", "100.0", "3/5", "3/5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ph) + " " + std::to_string(c.salt));
        Water(c.ph, c.salt);
        EXPECT_EQ(Text("Canvas/Stage3Oxygen/WaterReadings/PhText"), c.phText);
        EXPECT_EQ(Text("Canvas/Stage3Oxygen/WaterReadings/SalinityText"), c.saltText);
        EXPECT_EQ(Text("Farm/PhMeter/Reading"), c.phText) << "the meter on the bank reads the same";
        EXPECT_EQ(Text("Farm/SalinityMeter/Reading"), c.saltText);
        EXPECT_EQ(Text("Canvas/Stage3Oxygen/WaterReadings/PhScore"), c.phScore);
        EXPECT_EQ(Text("Canvas/Stage3Oxygen/WaterReadings/SalinityScore"), c.saltScore);
        EXPECT_FLOAT_EQ(WaterColour("Farm/FarmPond/Water").b, c.salt) << "the pond's blue follows the salt";
    }
}

TEST_F(Fish, TheOxygenStageAddsTheWaterBonusToTheTotalsNotToItsRow) {
    struct Case {
        const char* card;
        float ph, salt;
        int health, productivity;  // what the oxygen stage adds
        const char* row;
    } cases[] = {
        {"HighOxygenCard", 7.0f, 0.4f, 15, 15, "5/5"},
        {"LowOxygenCard", 6.7f, 0.6f, 12, 8, "2/5"},
        {"HighOxygenCard", 7.2f, 0.51f, 15, 13, "5/5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        SetUp();
        Open();
        Play("Stage1Method", "ExtensiveCard");
        Play("Stage2Fishery", "MarineFisheriesCard");
        const int h = Health(), p = Productivity();
        EXPECT_EQ(h, 9);
        EXPECT_EQ(p, 8);
        Water(c.ph, c.salt);
        Play("Stage3Oxygen", c.card);
        EXPECT_EQ(Health() - h, c.health);
        EXPECT_EQ(Productivity() - p, c.productivity);
        ASSERT_EQ(game->ScoreRows().size(), 3u);
        EXPECT_EQ(game->ScoreRows()[2], (std::vector<std::string>{c.card == std::string("HighOxygenCard") ? "High" : "Low",
                                                                  c.row, c.row}));
        // The next stages score their cards alone.
        Play("Stage4Clarity", "TransparentCard");
        EXPECT_EQ(Health() - h, c.health + 5);
        Play("Stage5Hardness", "HardCard");
        EXPECT_EQ(Productivity() - p, c.productivity + 10);
    }
}

TEST_F(Fish, TheBestGameReachesTheTopOfTheBoard) {
    Water(7.0f, 0.4f);
    Open();
    Play("Stage1Method", "IntensiveCard");
    Play("Stage2Fishery", "EstuarineCard");
    Play("Stage3Oxygen", "HighOxygenCard");
    Play("Stage4Clarity", "TransparentCard");
    Click("Canvas/Stage5Hardness/SoftCard");
    Run(0.1f);
    EXPECT_TRUE(engine::testkit::Shown("Canvas/Stage5Hardness/Proceed")) << "soft water has no scene, yet proceeds";
    Click("Canvas/Stage5Hardness/HardCard");
    Run(0.1f);
    EXPECT_TRUE(engine::testkit::Shown("LimeSacks"));
    Click("Canvas/Stage5Hardness/Proceed");
    Run(0.1f);
    Click("Canvas/ClosingPanel/ScoreBoardButton");
    EXPECT_EQ(Text("Canvas/ScorePanel/Board/TotalsPair/ProductivityTotal"), "35/35");
    EXPECT_EQ(Text("Canvas/ScorePanel/Board/TotalsPair/HealthTotal"), "30/35");
    EXPECT_EQ(game->ScoreRows().size(), 5u);
}

// The board opens over the closing panel and beside the oxygen stage's water readings: neither may
// show through it or stand over its edge, and both are back when the board closes.
TEST_F(Fish, TheScoreBoardStandsClearOfThePanelsUnderIt) {
    Open();
    Play("Stage1Method", "IntensiveCard");
    Play("Stage2Fishery", "EstuarineCard");
    Play("Stage3Oxygen", "HighOxygenCard");
    Play("Stage4Clarity", "TransparentCard");
    Play("Stage5Hardness", "HardCard");
    const std::vector<std::string> under = {"Canvas/ClosingPanel", "Canvas/Stage3Oxygen/WaterReadings"};
    for (const std::string& path : under) ASSERT_TRUE(engine::testkit::Shown(path)) << path;
    Click("Canvas/ClosingPanel/ScoreBoardButton");
    Run(0.1f);
    ASSERT_TRUE(engine::testkit::Shown("Canvas/ScorePanel"));
    EXPECT_EQ(Any("Canvas/ScorePanel")->GetComponent<engine::Image>()->color.a, 1.f)
        << "the pond shows through";
    const engine::Rect board =
        engine::RectTransformUtility::ScreenRect(Any("Canvas/ScorePanel")->transform());
    for (const std::string& path : under) {
        SCOPED_TRACE(path);
        if (!engine::testkit::Shown(path)) continue;
        EXPECT_FALSE(board.Overlaps(engine::RectTransformUtility::ScreenRect(Any(path)->transform())))
            << "shown under the score board";
    }
    Click("Canvas/ScorePanel/CloseScoreBoard");
    Run(0.1f);
    for (const std::string& path : under)
        EXPECT_TRUE(engine::testkit::Shown(path)) << path << " after the board";
}

// What the student reads and looks at stands clear of each other at the laptop's size and at
// 1920 x 1080: the pond's sign of the pH meter's post, the water readings of the intensive tanks, the
// guide's card of the water readings; and the farm's ground (the sea, once chosen) reaches the view's
// top corners, where its edge and the end of the sea's strip showed.
TEST_F(Fish, TheFarmsPartsAndPanelsStandClearOfEachOther) {
    Open();
    Play("Stage1Method", "IntensiveCard");
    Play("Stage2Fishery", "MarineFisheriesCard");
    const auto under = [](const std::string& path) {
        engine::Camera* cam = engine::Camera::main();
        const float w = static_cast<float>(engine::Screen::width()),
                    h = static_cast<float>(engine::Screen::height());
        for (float x : {1.f, w - 1}) {
            const engine::Ray ray = cam->ScreenPointToRay({x, h - 1, 0});
            EXPECT_GE(on_screen::EntersBox(ray, Any(path)->GetComponent<engine::Renderer>()->bounds()), 0.f)
                << path << " is not under the top corner at x " << x;
        }
    };
    const auto clear = [](const engine::Rect& a, const engine::Rect& b, const std::string& what) {
        EXPECT_FALSE(a.Overlaps(b)) << what;
    };
    const auto ui = [](const std::string& path) {
        return engine::RectTransformUtility::ScreenRect(Any(path)->transform());
    };
    const std::string readings = "Canvas/Stage3Oxygen/WaterReadings";
    on_screen::AtBothSizes(
        [&] {
            under("Farm/Ground");
            under("MarineCage/Sea/SeaWater");
            clear(on_screen::Drawn("Land0Pond/PondSignBoard"), on_screen::Drawn("Farm/PhMeter/Post"),
                  "the pond's sign over the pH meter's post");
            for (const char* tank : {"IntensiveTanks/Tank0", "IntensiveTanks/Tank1"})
                clear(ui(readings), on_screen::Drawn(tank), std::string("the water readings over ") + tank);
        },
        [&] { Run(0.1f); });
    // The guide's card of the pH meter, with the readings up.
    Click("Canvas/HowToPlayButton");
    Run(0.2f);
    for (const char* card : {"InfoWelcome", "InfoStages", "InfoStarted", "InfoMethod", "InfoIntensive",
                             "InfoScored", "InfoEstuarine", "InfoOxygen", "InfoHighOxygen"}) {
        Click(std::string("Canvas/InformationPanel/") + card + "/NextButton");
        Run(0.3f);
    }
    ASSERT_TRUE(engine::testkit::Shown("Canvas/InformationPanel/InfoPhMeter"));
    ASSERT_TRUE(engine::testkit::Shown(readings));
    on_screen::AtBothSizes(
        [&] {
            clear(ui("Canvas/InformationPanel/InfoPhMeter"), ui(readings),
                  "the guide's card over the readings");
        },
        [&] { Run(0.1f); });
}

// The extensive method's big pond lies in sight beside the shed and the farm pond: behind the shed,
// the shed stood in the pond's water.
TEST_F(Fish, TheExtensivePondLiesInSightClearOfTheShed) {
    Open();
    Click("Canvas/Stage1Method/ExtensiveCard");
    Run(0.1f);
    ASSERT_TRUE(engine::testkit::Shown("ExtensivePond/BigPond"));
    on_screen::AtBothSizes(
        [] {
            const engine::Rect pond = on_screen::Drawn("ExtensivePond/BigPond");
            const engine::Rect screen{0, 0, static_cast<float>(engine::Screen::width()),
                                      static_cast<float>(engine::Screen::height())};
            const engine::Vector2 far{pond.x + pond.width, pond.y + pond.height};
            EXPECT_TRUE(screen.Contains({pond.x, pond.y}) && screen.Contains(far)) << "the big pond wholly on the screen";
            for (const char* part : {"Farm/Shed", "Farm/FarmPond"})
                EXPECT_FALSE(pond.Overlaps(on_screen::Drawn(part))) << "the big pond and " << part;
        },
        [&] { Run(0.1f); });
}

// Each card of the guide's walk-through stands clear of the part of the farm its words are about, at
// both screen sizes (its card stood over the intensive tanks it told of).
TEST_F(Fish, EachGuideCardLeavesThePartItTellsOfInSight) {
    struct Case {
        const char* card;
        const char* part;  // empty: the card tells of no one part
    };
    const Case walk[] = {
        {"Welcome", ""},
        {"Stages", ""},
        {"Started", ""},
        {"Method", ""},
        {"Intensive", "IntensiveTanks"},
        {"Scored", ""},
        {"Estuarine", "Estuary"},
        {"Oxygen", ""},
        {"HighOxygen", "OxygenHigh"},
        {"PhMeter", "Farm/PhMeter/Case"},
        {"Alkaline", "Farm/PhMeter/Case"},
        {"Salinity", "Farm/SalinityMeter/Case"},
        {"Bonus", ""},
        {"Clear", "ClearWater"},
        {"NextHard", ""},
        {"Hard", "LimeSacks"},
    };
    Click("Canvas/HowToPlayButton");
    Run(0.2f);
    for (const Case& c : walk) {
        const std::string card = std::string("Canvas/InformationPanel/Info") + c.card;
        SCOPED_TRACE(card);
        ASSERT_TRUE(engine::testkit::Shown(card));
        if (*c.part) {
            ASSERT_TRUE(engine::testkit::Shown(c.part)) << c.part << " is not there to see";
            on_screen::AtBothSizes(
                [&] {
                    EXPECT_FALSE(engine::RectTransformUtility::ScreenRect(Any(card)->transform())
                                     .Overlaps(on_screen::Drawn(c.part)))
                        << "the card stands over " << c.part;
                },
                [&] { Run(0.1f); });
        }
        Click(card + "/NextButton");
        Run(0.3f);
    }
}

// Once scored, a stage's caption of the card chosen stands at the panel's foot clear of every card,
// the third one of the fishery's too.
TEST_F(Fish, AStagesChosenCaptionLeavesItsCardsInSight) {
    Open();
    Play("Stage1Method", "IntensiveCard");
    Play("Stage2Fishery", "EstuarineCard");
    for (const char* stage : {"Stage1Method", "Stage2Fishery"}) {
        SCOPED_TRACE(stage);
        const std::string at = std::string("Canvas/") + stage + "/";
        ASSERT_TRUE(engine::testkit::Shown(at + "Chosen"));
        const engine::Rect chosen = engine::RectTransformUtility::ScreenRect(Any(at + "Chosen")->transform());
        for (auto* b : Any(at.substr(0, at.size() - 1))->GetComponentsInChildren<engine::Button>()) {
            if (b->gameObject()->name.find("Card") == std::string::npos) continue;
            const engine::Rect r = engine::RectTransformUtility::ScreenRect(b->transform());
            EXPECT_FALSE(chosen.Overlaps(r)) << "the caption covers " << b->gameObject()->name;
        }
    }
}

TEST_F(Fish, AStageIsScoredOnceHoweverItsButtonsArePressed) {
    Open();
    Click("Canvas/Stage1Method/ExtensiveCard");
    Run(0.1f);
    Click("Canvas/Stage1Method/IntensiveCard");
    Run(0.1f);
    Click("Canvas/Stage1Method/Proceed");
    Run(0.1f);
    EXPECT_EQ(Health(), 3) << "the last card chosen is the one scored";
    EXPECT_FALSE(engine::testkit::Shown("Canvas/Stage1Method/Proceed")) << "Proceed goes as it is pressed";
    for (const char* card : {"ExtensiveCard", "IntensiveCard"})
        EXPECT_FALSE(Any(std::string("Canvas/Stage1Method/") + card)->GetComponent<engine::Button>()->IsInteractable())
            << card << " of the scored stage is locked";
    EXPECT_EQ(Text("Canvas/Stage1Method/Chosen/Holder/ChosenText"), "Intensive");
    EXPECT_EQ(game->SceneManagerIndex, 2);
}

TEST_F(Fish, TheWaterCardsTintThePondAndTheirButtons) {
    Open();
    Play("Stage1Method", "ExtensiveCard");
    Play("Stage2Fishery", "InlandFisheriesCard");
    Play("Stage3Oxygen", "HighOxygenCard");
    EXPECT_FLOAT_EQ(WaterColour("Farm/FarmPond/Water").r, 0.8f);
    Click("Canvas/Stage4Clarity/TranslucentCard");
    EXPECT_FLOAT_EQ(WaterColour("Farm/FarmPond/Water").a, 0.6f) << "cloudy water";
    EXPECT_TRUE(engine::testkit::Shown("CloudyWater"));
    auto* chosen = Any("Canvas/Stage4Clarity/TranslucentCard")->GetComponent<engine::Image>();
    auto* other = Any("Canvas/Stage4Clarity/TransparentCard")->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(chosen->color.r, 0.2f) << "the chosen button darkens";
    EXPECT_NE(other->color.r, 0.2f);
    Click("Canvas/Stage4Clarity/TransparentCard");
    EXPECT_FLOAT_EQ(WaterColour("ExtensivePond/BigPond/Water").a, 0.4f) << "both waters clear";
    Run(0.1f);
    Click("Canvas/Stage4Clarity/Proceed");
    EXPECT_EQ(Health(), 4 + 3 + 15 + 5);
}

// The guide opened after the oxygen stage plays its own game from 0: the bonus of the student's
// oxygen card does not ride on the guide's first cards.
// Until the guide is opened a "New" tag sits on the corner of How to play (once a bare orange
// square beside it, read as a stray); the button's press takes it away with the guide's opening.
TEST_F(Fish, HowToPlayCarriesANewTagUntilTheGuideIsOpened) {
    engine::GameObject* tag = Any("Canvas/HowToPlayButton/InfoBadge");
    ASSERT_NE(tag, nullptr);
    EXPECT_TRUE(tag->activeInHierarchy());
    EXPECT_EQ(Text("Canvas/HowToPlayButton/InfoBadge/InfoBadgeText"), "New");
    const engine::Rect on = engine::RectTransformUtility::ScreenRect(tag->transform());
    const engine::Rect button = engine::RectTransformUtility::ScreenRect(Any("Canvas/HowToPlayButton")->transform());
    EXPECT_TRUE(button.Contains({on.x + on.width, on.y})) << "on the button's corner, not beside it";
    Click("Canvas/HowToPlayButton");
    Run(0.1f);
    EXPECT_FALSE(tag->activeInHierarchy());
    EXPECT_TRUE(Any("Canvas/InformationPanel/InfoWelcome")->activeInHierarchy());
}

TEST_F(Fish, TheGuideOpenedMidGamePlaysItsOwnGameFromZero) {
    Water(7.0f, 0.4f);
    Open();
    Play("Stage1Method", "ExtensiveCard");
    Play("Stage2Fishery", "MarineFisheriesCard");
    Play("Stage3Oxygen", "LowOxygenCard");
    ASSERT_EQ(game->a, 1);
    Click("Canvas/HowToPlayButton");
    EXPECT_EQ(Text("Canvas/Totals/HealthValue"), "0");
    EXPECT_TRUE(game->ScoreRows().empty());
    Run(0.1f);
    for (const char* stage : {"Stage1Method", "Stage2Fishery", "Stage3Oxygen"}) {
        EXPECT_FALSE(Any(std::string("Canvas/") + stage + "/Chosen")->activeSelf()) << stage << " shows no old choice";
        EXPECT_FALSE(Any(std::string("Canvas/") + stage + "/Proceed")->activeSelf()) << stage;
    }
    EXPECT_TRUE(Any("Canvas/Stage1Method/ExtensiveCard")->GetComponent<engine::Button>()->IsInteractable())
        << "the guide's game starts with its cards free";
    const std::vector<std::string> cards = {"Welcome", "Stages", "Started", "Method", "Intensive", "Scored"};
    for (const std::string& c : cards) {
        Click("Canvas/InformationPanel/Info" + c + "/NextButton");
        Run(0.1f);
    }
    EXPECT_EQ(Health(), 3) << "Intensive alone";
    EXPECT_EQ(Productivity(), 5);
}

// The feeder on the pond's bank stands whole: its hopper on the tops of its legs, under its lid (a
// hopper in the ground under a lid hanging in the air is no feeder a student knows).
TEST_F(Fish, TheFeedersHopperStandsOnItsLegsUnderItsLid) {
    auto bounds = [](const std::string& path) {
        return Obj(path)->GetComponent<engine::Renderer>()->bounds();
    };
    const engine::Bounds hopper = bounds("Farm/Feeder/Hopper"), lid = bounds("Farm/Feeder/Lid");
    float legs_top = 0;
    for (const char* leg : {"Farm/Feeder/Leg0", "Farm/Feeder/Leg1", "Farm/Feeder/Leg2"})
        legs_top = std::max(legs_top, bounds(leg).max().y);
    EXPECT_NEAR(hopper.min().y, legs_top, 0.08f) << "the hopper's foot is not on its legs";
    EXPECT_NEAR(hopper.max().y, lid.min().y, 0.05f) << "the lid is not on the hopper";
}

TEST_F(Fish, DraggingAWaterSliderLeavesTheFarmCameraStill) {
    Open();
    Play("Stage1Method", "ExtensiveCard");
    Play("Stage2Fishery", "EstuarineCard");
    engine::Transform* cam = Obj("Main Camera")->transform();
    const engine::Vector3 before = cam->position();
    // Down on the slider, off it to the right and beyond, then up.
    ASSERT_TRUE(engine::UiTestDriver::DragUI(Obj(kPh), {400, 120}, 10, [&] { world.Step(); }));
    EXPECT_EQ(Text("Canvas/Stage3Oxygen/WaterReadings/PhText"), "14.0");
    EXPECT_LT((cam->position() - before).magnitude(), 1e-4f) << "the camera orbited under a slider's drag";
}

}  // namespace
