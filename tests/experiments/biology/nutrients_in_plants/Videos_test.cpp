// The video screens on the lab's own scene: the start picture, play and pause (which freezes the
// screen), the caption sequences of the light and pitcher-plant screens, reset, and the panel
// shown again.
#include "experiments/biology/nutrients_in_plants/Videos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/OutlineEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "experiments/biology/nutrients_in_plants/Highlight.h"
#include "tests/experiments/biology/nutrients_in_plants/NutrientsInPlantsLab.h"

namespace {

using namespace nutrients_in_plants_test;

// Drives the video screens by their buttons, then reads back caption opacity, player state, time
// scale and the visible start pictures. A video screen's guidance panel has to be closed before
// play, because the play button is locked under it. Captions run on scaled time, so a pause that
// sets timeScale to 0 holds them along with the video. The last two tests leave the videos aside
// for the flashing: the outline is stepped by hand, the start picture's tint is watched on its
// screen.
const std::string kLight = "UICanvas/AutotrophicScreen/LightScreen/";
const std::string kWater = "UICanvas/AutotrophicScreen/WaterScreen/";
const std::string kHetero = "UICanvas/HeterotrophicScreen/HeteroScreen/";

// The caption on show (active and more than half opaque), or -1.
int CaptionShown(const std::string& screen, const char* prefix, int count) {
    // If two captions were past half at once, the higher number would win. For kLight, "Light" and
    // 0 the path ends in LightScreen/LightCaptionPanel/LightCaption0.
    int shown = -1;
    for (int k = 0; k < count; ++k) {
        auto* go =
            engine::testkit::Any(screen + prefix + "CaptionPanel/" + prefix + "Caption" + std::to_string(k));
        auto* t = go ? go->GetComponent<engine::Text>() : nullptr;
        if (t && go->activeInHierarchy() && t->color.a > 0.5f) shown = k;
    }
    return shown;
}

struct VideoLab : PlantsLab {
    void OpenLight() {
        Click("UICanvas/AutotrophicButton");
        Click("UICanvas/LightButton");
        // Closing the panel unlocks the play button that the tests click next.
        Click("UICanvas/GuidancePanel1/GuidanceClose1");
        Run(1);
    }
};

TEST_F(VideoLab, TheLightCaptionsComeOneAfterAnotherAndTheLastStays) {
    OpenLight();
    Click(kLight + "LightPlayButton");
    // The waits of the scene: 0.5, then 3 on show and 1 between; each fade takes 1 s.
    struct Case {
        float at;  // seconds after the play button
        int shown;
    };
    // The 3 s on show include the fade in, so caption k starts to appear at 0.5 + 4k seconds: 0.5,
    // 4.5, 8.5 and 12.5. It passes half opacity about 0.5 s later. Caption 0 starts to fade out at
    // 3.5 and is under half from about 4.0, so 4.35 falls in the gap and gives -1. At 20 s caption
    // 3 is still there, as the last one does not fade out.
    const Case cases[] = {{0.3f, -1}, {1.3f, 0},  {3.4f, 0},  {4.35f, -1},
                          {6.0f, 1},  {10.2f, 2}, {14.5f, 3}, {20, 3}};
    float now = 0;
    for (const Case& c : cases) {
        // The times in the table count from the play button, so only the difference is run: from
        // 1.3 to 3.4 that is 2.1 s. The rows must stay in rising order.
        Run(c.at - now);
        now = c.at;
        EXPECT_EQ(CaptionShown(kLight, "Light", 4), c.shown) << c.at << " s after play";
    }
}

TEST_F(VideoLab, APauseHoldsTheCaptionsAndTheVideoUntilPlayAgain) {
    OpenLight();
    Click(kLight + "LightPlayButton");
    Run(2);
    auto* player = engine::testkit::Any(kLight + "LightVideo")->GetComponent<engine::VideoPlayer>();
    Click(kLight + "LightPauseButton");
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_TRUE(player->isPaused());
    // Paused, it says it goes on, and not as the Play beside it, which starts from the beginning.
    EXPECT_EQ(engine::testkit::ShownTextOf(kLight + "LightPauseButton"), "Resume");
    EXPECT_NE(engine::testkit::ShownTextOf(kLight + "LightPauseButton"),
              engine::testkit::ShownTextOf(kLight + "LightPlayButton"));
    const int held = CaptionShown(kLight, "Light", 4);
    // Had the sequence gone on, it would stand at 2 + 8 = 10 s, which is caption 2, instead of the
    // caption held at 2 s.
    Run(8);
    EXPECT_EQ(CaptionShown(kLight, "Light", 4), held) << "the captions wait for the video";
    Click(kLight + "LightPauseButton");
    EXPECT_EQ(engine::Time::timeScale, 1);
    // With the 2 s before the pause this makes 15 s of playing, past the 13 s or so at which
    // caption 3 shows.
    Run(13);
    EXPECT_EQ(CaptionShown(kLight, "Light", 4), 3);
}

TEST_F(VideoLab, WhileTheGuidancePanelIsOpenPlayIsLockedAndPauseDoesNothing) {
    Click("UICanvas/AutotrophicButton");
    Click("UICanvas/LightButton");
    Run(1);
    EXPECT_FALSE(
        engine::testkit::Any(kLight + "LightPlayButton")->GetComponent<engine::Button>()->interactable);
    Screens().GuidanceFalse();
    Run(0.1f);
    EXPECT_TRUE(
        engine::testkit::Any(kLight + "LightPlayButton")->GetComponent<engine::Button>()->interactable);
    Click(kLight + "LightPlayButton");
    Screens().EnableSpecificGuidance(1);
    auto* vps = VideoPlayerScript::instance.get();
    // Called on the script and not through the button, so it is PausePlay itself that has to
    // refuse while the panel is open.
    vps->PausePlay();
    EXPECT_TRUE(vps->isPlaying) << "a pause under an open guidance panel is ignored";
    EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(VideoLab, APitcherResetDuringAWaitLeavesOnlyItsOpeningCaption) {
    Click("UICanvas/HeterotrophicButton");
    Click("UICanvas/GuidancePanel4/GuidanceClose4");
    Run(0.2f);
    EXPECT_EQ(CaptionShown(kHetero, "Hetero", 7), 0) << "the opening caption waits with the screen";
    Run(1);
    Click(kHetero + "HeteroPlayButton");
    Run(2);
    // The sequence must have left caption 0 first, or its return after the reset would prove
    // nothing.
    ASSERT_EQ(CaptionShown(kHetero, "Hetero", 7), 1);
    Click("UICanvas/ResetButton");
    Run(1.2f);
    EXPECT_EQ(CaptionShown(kHetero, "Hetero", 7), 0);
    // Long enough for a sequence still waiting to bring up its next caption over the opening one.
    Run(6);
    EXPECT_EQ(CaptionShown(kHetero, "Hetero", 7), 0) << "the sequence stopped";
    EXPECT_TRUE(Shown(kHetero + "HeteroStartPicture")) << "the start picture is back 0.9 s after the reset";
}

// A screen come back to, and one reset after its video played, show one set of words over the video:
// the start picture's. Its flashing face is see-through, and the start image's own words under it
// ran into its "Start the video".
TEST_F(VideoLab, OnlyTheStartPicturesWordsStandOverAVideoComeBackTo) {
    // Gathers visible words under the video object alone. The start picture is its sibling, so its
    // own words are not counted and an empty list is the wanted result.
    auto wordsOver = [](const std::string& screen, const std::string& name) {
        std::vector<std::string> words;
        for (auto* t : engine::testkit::Any(screen + name + "Video")->GetComponentsInChildren<engine::Text>())
            if (t->gameObject()->activeInHierarchy() && !t->text.empty()) words.push_back(t->text);
        return words;
    };
    const struct {
        const char* way;
        const char* open;
        const char* guidance;
        std::string screen;
        const char* name;
    } screens[] = {{"back", "WaterButton", "GuidancePanel0/GuidanceClose0", kWater, "Water"},
                   {"reset", "HeterotrophicButton", "GuidancePanel4/GuidanceClose4", kHetero, "Hetero"}};
    for (const auto& v : screens) {
        SCOPED_TRACE(v.way);
        Click("UICanvas/AutotrophicButton");
        Click(std::string("UICanvas/") + v.open);
        Click(std::string("UICanvas/") + v.guidance);
        Run(1);
        Click(v.screen + v.name + "StartPicture");
        Run(2);
        // Coming back, the guidance panel is not closed again, so the words are checked as the
        // screen first appears.
        if (std::string(v.way) == "back") {
            Click("UICanvas/PreviousScreenButton");
            Click("UICanvas/AutotrophicButton");
            Click(std::string("UICanvas/") + v.open);
        } else {
            Click("UICanvas/ResetButton");
        }
        Run(1.2f);
        ASSERT_TRUE(Shown(v.screen + v.name + "StartPicture"));
        EXPECT_TRUE(wordsOver(v.screen, v.name).empty());
        // Back to the menu, where the next row's clicks begin.
        Click("UICanvas/PreviousScreenButton");
    }
}

TEST_F(VideoLab, TheWaterVideoPlaysAgainWhenItsScreenComesBack) {
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        Click("UICanvas/AutotrophicButton");
        Click("UICanvas/WaterButton");
        Click("UICanvas/GuidancePanel0/GuidanceClose0");
        Run(1);
        if (visit == 1) {
            EXPECT_TRUE(Shown(kWater + "WaterVideo/WaterStartImage")) << "shown again, it waits";
        }
        Click(kWater + "WaterStartPicture");
        Run(1);
        auto* player = engine::testkit::Any(kWater + "WaterVideo")->GetComponent<engine::VideoPlayer>();
        EXPECT_TRUE(player->enabled());
        EXPECT_TRUE(player->isPlaying());
        EXPECT_FALSE(Shown(kWater + "WaterVideo/WaterStartImage"));
        Click("UICanvas/PreviousScreenButton");
        // The second visit depends on this: it has to find a stopped video waiting behind its
        // start image.
        EXPECT_FALSE(player->isPlaying()) << "leaving the screen stops the video";
    }
}

}  // namespace

namespace {

using namespace nutrients_in_plants_test;

TEST_F(PlantsLab, TheOutlineRisesToHalfFallsToNothingAndRisesAgain) {
    auto* flash = FlashOutline::instance.get();
    auto* effect = flash->outlineEffectScript.get();
    ASSERT_TRUE(flash && effect);
    // Switched off so that only the PulseStep calls below move the intensity. The 0.45 is set
    // after the switch, since the end of this test expects switching to leave the intensity at
    // minIntensity.
    flash->set_enabled(false);
    flash->flashingIn = false;
    effect->lineIntensity = 0.45f;
    // Steps of 0.01: up to 0.5, where it turns, down to 0, where it turns in the same step.
    float lo = 1, hi = 0;
    int turns = 0;
    bool was = flash->flashingIn;
    // A full sweep between 0 and 0.5 takes about 50 steps. From 0.45 the first turn comes after
    // about 5 steps going up or 45 going down, so 200 steps hold at least three turns either way.
    for (int i = 0; i < 200; ++i) {
        const float before = effect->lineIntensity;
        flash->PulseStep();
        EXPECT_LE(std::abs(effect->lineIntensity - before), 0.0101f) << "one step of 0.01 at most";
        lo = std::min(lo, effect->lineIntensity);
        hi = std::max(hi, effect->lineIntensity);
        // The comma keeps both actions under the if: a turn is counted once and becomes the new
        // direction to compare with.
        if (flash->flashingIn != was) ++turns, was = flash->flashingIn;
    }
    EXPECT_NEAR(hi, 0.5f, 0.011f);
    EXPECT_NEAR(lo, 0.0f, 0.011f);
    EXPECT_GE(turns, 3) << "up, down, up again";
    // Set to a known value so the check after switching on can tell that the direction was kept.
    flash->flashingIn = true;
    // Switched on again it starts from its rest intensity, its direction as it was.
    flash->set_enabled(true);
    EXPECT_NEAR(effect->lineIntensity, flash->minIntensity, 1e-6);
    EXPECT_TRUE(flash->flashingIn);
    flash->set_enabled(false);
    EXPECT_NEAR(effect->lineIntensity, flash->minIntensity, 1e-6);
}

TEST_F(PlantsLab, TheStartPictureFlashesWhileItWaitsAndTakesBackItsColourWhenGone) {
    Click("UICanvas/AutotrophicButton");
    Click("UICanvas/WaterButton");
    Click("UICanvas/GuidancePanel0/GuidanceClose0");
    Run(1.5f);
    auto* go = engine::testkit::Any(kWater + "WaterStartPicture");
    auto* flash = go->GetComponent<HighlightScriptIMG>();
    ASSERT_TRUE(flash && flash->enabled());
    // Blue alone is compared, as a channel the tint changes. It must differ here for the equality
    // after the click to mean anything.
    EXPECT_NE(flash->renderer->color.b, flash->color.b) << "it is tinted";
    Click(kWater + "WaterStartPicture");
    EXPECT_FALSE(go->activeInHierarchy());
    EXPECT_EQ(flash->renderer->color.b, flash->color.b) << "hidden, it has its own colour back";
}

}  // namespace
