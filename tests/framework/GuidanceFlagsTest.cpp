// The step flags, jumps, separate texts, toasts, the bulb, the instruction buttons and the tab
// guidance window, on a lab whose steps each carry one flag.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/MeshOutline.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorFillEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/guidance/ButtonOnClickEvent.h"
#include "framework/guidance/ContextualHelpSystem.h"
#include "framework/guidance/GuidanceSideHintWindow.h"
#include "framework/guidance/HighligtingObjectsData.h"
#include "framework/guidance/InferenceWindow.h"
#include "framework/guidance/TabSpecificGuidance.h"
#include "framework/guidance/ToastMessage.h"

using engine::GameObject;
using engine::Prefs;
using engine::SceneManager;
using framework::AppearHintWindowType;
using framework::ContextualHelpSystem;

namespace {

const std::string kLab = std::string(QUILLET_SOURCE_DIR) + "/tests/fixtures/framework/GuidanceFlagsLab.json";

// Steps of the lab: 0 auto-advances after 4 s; 1 is a black screen outline without a side hint;
// 2 stops the guidance and auto-finishes after 4 s; 3 shows an inference and goes straight on;
// 4 shows an inference and waits; 5 is the last.
using engine::testkit::AnyNamed;
using engine::testkit::PressNamed;
using engine::testkit::TextOfNamed;

struct GuidanceFlags : ::testing::Test {
    // The lab is registered under a name so that Reload can load it again by that name. The step
    // lets the components start before a test touches the engine.
    void SetUp() override {
        SceneManager::AddBuildScene("GuidanceFlagsLab", kLab);
        ASSERT_TRUE(SceneManager::LoadSceneNow("GuidanceFlagsLab").ok);
        world.Step();
    }
    // The time scale is static and outlives the world. The toast test sets it to 0, which would
    // leave later tests paused.
    void TearDown() override { engine::Time::timeScale = 1; }
    // These accessors go through the static instance at each call, so after Reload they reach the
    // new scene's engine. A reference kept across a reload would point into the old scene.
    static ContextualHelpSystem& help() { return *ContextualHelpSystem::instance; }
    static framework::GuidanceSideHintWindow& hint() { return *help().sideHintWindow; }
    static framework::InferenceWindow& inference() { return *help().inferenceWindow; }
    // Checks the window's state as well as its label, because a text left in the label does not
    // prove that the window is up.
    static bool HintShows(const std::string& text) {
        return hint().isAppeared && TextOfNamed("HintText") == text;
    }
    // Highlighting adds an outline component and ending it removes the component, so presence
    // alone is the test.
    static bool BeakerOutlined() {
        return AnyNamed("Beaker")->GetComponent<engine::MeshOutline>() != nullptr;
    }
    // SetUp's LoadSceneNow is followed by one step, this LoadScene by two: one more frame for the
    // scene change itself.
    void Reload() {
        SceneManager::LoadScene("GuidanceFlagsLab");
        world.Step();
        world.Step();
    }
    // Signs on without the game plan: step 0 becomes current.
    void Start() {
        // The preference has to be written before the sign-on, which otherwise could open the game
        // plan instead of step 0.
        Prefs::SetInt("showOrNotGamPlanWindow", 0);
        help().OnSSOAuthValidated();
    }
    engine::testkit::TestWorld world;
};

// The checks bracket the 4 s: at 3.9 s after the sign-on the counter is still 0, at 4.1 s it is 1.
// The beaker's outline must be gone by then too.
TEST_F(GuidanceFlags, AutoAdvanceFinishesTheStepFourSecondsAfterItShows) {
    Start();
    world.RunFor(0.1f);
    EXPECT_TRUE(HintShows("Watch the beaker"));
    EXPECT_TRUE(BeakerOutlined());
    world.RunFor(3.8f);
    EXPECT_EQ(help().indexCounter, 0);
    world.RunFor(0.2f);
    EXPECT_EQ(help().indexCounter, 1) << "moved on by itself";
    EXPECT_FALSE(BeakerOutlined());
}

TEST_F(GuidanceFlags, BlackStepFillsItsElementAndKeepsItsHintBack) {
    // Jumps straight to a step without a sign-on; the later tests use the same call to reach the
    // step they need.
    help().StopAndShowByTabButtons(1);
    world.RunFor(0.1f);
    auto* panel = AnyNamed("Panel");
    auto* fill = panel->GetComponent<engine::ColorFillEffect>();
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->colorFactor, 1) << "isUIBlack draws a solid fill";
    auto* outline = panel->GetComponent<engine::Outline>();
    ASSERT_NE(outline, nullptr) << "dontShowContextualHelp keeps the outline";
    EXPECT_EQ(outline->effectDistance.x, 8);
    EXPECT_FALSE(hint().isAppeared) << "dontShowContextualHelp suppresses the side hint";
    // Its flags still apply: a report moves on to the next step.
    help().StopIfShowingAndMoveToShowNext(1);
    EXPECT_EQ(panel->GetComponent<engine::Outline>(), nullptr);
    world.RunFor(0.1f);
    EXPECT_TRUE(HintShows("Hold here"));
}

// Unlike step 0, whose automatic finish moves the counter on, this step takes its hint and outline
// down and leaves the counter at 2.
TEST_F(GuidanceFlags, StopStepAutoFinishClearsTheHighlightAndHoldsTheCounter) {
    help().StopAndShowByTabButtons(2);
    world.RunFor(0.1f);
    EXPECT_TRUE(HintShows("Hold here"));
    EXPECT_TRUE(BeakerOutlined());
    world.RunFor(4);
    EXPECT_FALSE(hint().isAppeared);
    EXPECT_FALSE(BeakerOutlined());
    EXPECT_EQ(help().indexCounter, 2);
    // 5 s is longer than the step's own 4 s, so a timer that had been started again would show up
    // here.
    world.RunFor(5);
    EXPECT_EQ(help().indexCounter, 2) << "nothing moves on afterwards";
    EXPECT_FALSE(hint().isAppeared);
}

// A report differs from the automatic finish of the same step: the counter does move, from 2 to 3,
// but step 3 is not shown until another report arrives.
TEST_F(GuidanceFlags, ReportedStopStepShowsNoInferenceAndNoNextStep) {
    help().StopAndShowByTabButtons(2);
    world.RunFor(0.1f);
    help().StopIfShowingAndMoveToShowNext(2);
    EXPECT_EQ(help().indexCounter, 3);
    // Long enough for the 4 s timer of step 2 to run out, had the report left it going.
    world.RunFor(6);
    EXPECT_FALSE(hint().isAppeared) << "step 3 waits for the next report";
    EXPECT_FALSE(inference().trueAppearedFalseDisappeared);
    // The stop flag was spent by that report: the next one shows step 4.
    help().StopIfShowingAndMoveToShowNext(3);
    world.RunFor(0.1f);
    EXPECT_TRUE(HintShows("Boil the water"));
}

// Two things overlap here: step 4's hint comes up at once while step 3's inference is still
// waiting. The inference must keep the text of the finished step although the current step has
// changed in the meantime.
TEST_F(GuidanceFlags, ContinueFlagShowsTheNextStepAtOnceAndItsOwnInferenceAfterItsDelay) {
    help().StopAndShowByTabButtons(3);
    world.RunFor(0.1f);
    EXPECT_TRUE(HintShows("Melt the ice"));
    help().StopIfShowingAndMoveToShowNext(3);
    world.RunFor(0.1f);
    EXPECT_TRUE(HintShows("Boil the water")) << "no wait for the inference";
    // Only 0.1 s after the report the inference is still pending; after 2 s more it is up.
    EXPECT_FALSE(inference().trueAppearedFalseDisappeared);
    world.RunFor(2);
    EXPECT_TRUE(inference().trueAppearedFalseDisappeared);
    EXPECT_EQ(TextOfNamed("Heading"), "<b>Inference</b>");
    // Step 4 (shown meanwhile) has an inference of its own; the finished step's text is the one shown.
    EXPECT_EQ(TextOfNamed("Body"), "Ice melts into water");
    EXPECT_TRUE(HintShows("Boil the water")) << "the next step stays up under the inference";
    // Step 4 keeps its own inference for its own finish.
    inference().DisappearInferenceWindow();
    help().StopIfShowingAndMoveToShowNext(4);
    world.RunFor(1.1f);
    EXPECT_TRUE(inference().trueAppearedFalseDisappeared);
    EXPECT_EQ(TextOfNamed("Body"), "Water boils");
}

// ShowInference and HideInference are swapped with the window's state: while it is open the hide
// button is active, while it is closed the show button is.
TEST_F(GuidanceFlags, InferenceButtonsCloseAndReopenTheLastInference) {
    help().StopAndShowByTabButtons(4);
    world.RunFor(0.1f);
    help().StopIfShowingAndMoveToShowNext(4);
    world.RunFor(1.1f);
    ASSERT_TRUE(inference().trueAppearedFalseDisappeared);
    EXPECT_FALSE(AnyNamed("ShowInference")->activeSelf());
    EXPECT_TRUE(AnyNamed("HideInference")->activeSelf());
    PressNamed("HideInference");
    EXPECT_FALSE(inference().trueAppearedFalseDisappeared);
    EXPECT_EQ(inference().lastPlayedAnimClip, "InferenceWindow_Out");
    EXPECT_TRUE(AnyNamed("ShowInference")->activeSelf());
    EXPECT_FALSE(AnyNamed("HideInference")->activeSelf());
    // Reopening needs no new report; the body still holds the text of the last inference.
    PressNamed("ShowInference");
    EXPECT_TRUE(inference().trueAppearedFalseDisappeared);
    EXPECT_EQ(TextOfNamed("Body"), "Water boils");
}

// The first argument is the step reported as done, the second the step to go to. Reporting 0 with
// target 3 sets the counter to 3, where a plain report would give 1.
TEST_F(GuidanceFlags, ReportWithATargetSetsTheCounterToIt) {
    Start();
    world.RunFor(0.1f);
    help().StopIfShowingAndMoveToShowNext_(0, 3);
    EXPECT_EQ(help().indexCounter, 3);
    world.RunFor(0.1f);
    EXPECT_TRUE(HintShows("Melt the ice"));
    // A late report leaves the counter, whatever its target, and shows the current step again.
    help().StopIfShowingAndMoveToShowNext_(0, 1);
    EXPECT_EQ(help().indexCounter, 3);
    // The hint is taken down inside the call and returns within the next 0.1 s, so the same step
    // is shown afresh.
    EXPECT_FALSE(hint().isAppeared);
    world.RunFor(0.1f);
    EXPECT_TRUE(HintShows("Melt the ice"));
}

TEST_F(GuidanceFlags, RestartFromTheBeginningShowsStepZeroEvenAfterAnInferenceStep) {
    help().StopAndShowByTabButtons(4);
    world.RunFor(0.1f);
    // The flag is loaded when the step is shown, not when it finishes. A restart therefore has to
    // discard it, or step 4's inference could appear over step 0.
    EXPECT_TRUE(help().tempIsToShowInference) << "step 4's own flag is loaded";
    help().ResetAndRestartFromBegining();
    EXPECT_EQ(help().indexCounter, 0);
    world.RunFor(0.1f);
    EXPECT_TRUE(HintShows("Watch the beaker"));
    EXPECT_TRUE(BeakerOutlined());
    // Longer than the 1.1 s within which step 4's inference appears in the other tests.
    world.RunFor(2);
    EXPECT_FALSE(inference().trueAppearedFalseDisappeared) << "step 4's inference is dropped";
}

TEST_F(GuidanceFlags, GuidanceTextWithACornerShowsOnlyWhileGuidanceIsOn) {
    // A delay of 0 still needs a moment of world time before the window counts as open.
    help().ShowInference_Separately("Earlier", 0);
    world.RunFor(0.1f);
    ASSERT_TRUE(inference().trueAppearedFalseDisappeared);
    help().ShowGuidanceText_Separately("Look at the flame", AppearHintWindowType::TopLeft);
    EXPECT_FALSE(inference().trueAppearedFalseDisappeared) << "the inference makes way";
    world.RunFor(0.05f);
    EXPECT_TRUE(HintShows("Look at the flame"));
    EXPECT_EQ(hint().lastPlayedAnimClip, "SideHintWindow_Appear_TopLeft");
    // The closing clip belongs to the corner the text was opened in, although the hide call is not
    // told which one.
    help().HideGuidanceText_Separately();
    EXPECT_EQ(hint().lastPlayedAnimClip, "SideHintWindow_Disappear_TopLeft");

    help().KillShowingContextualHelp();
    // With guidance switched off this overload does nothing at all: the window stays closed and
    // the label is not written either.
    help().ShowGuidanceText_Separately("Not while off", AppearHintWindowType::BottomRight);
    world.RunFor(0.05f);
    EXPECT_FALSE(hint().isAppeared);
    EXPECT_NE(TextOfNamed("HintText"), "Not while off");
}

// The overload that takes a record ignores the guidance switch, in contrast to the one taking a
// text and a corner. The record's first field decides instead: false shows the text, true shows
// nothing.
TEST_F(GuidanceFlags, GuidanceTextRecordShowsWhileGuidanceIsOffAndStopsAPendingInference) {
    // Requested with a delay of 1 s, so it is still waiting when the guidance text comes. The 1.5
    // s run further down goes past its due time.
    help().ShowInference_Separately("Pending", 1);
    help().KillShowingContextualHelp();
    help().ShowGuidanceText_Separately(
        framework::TovikGuidanceText{false, "Blinking part", AppearHintWindowType::BottomRight});
    world.RunFor(0.05f);
    EXPECT_TRUE(HintShows("Blinking part"));
    EXPECT_EQ(hint().lastPlayedAnimClip, "SideHintWindow_Appear_BottomRight");
    world.RunFor(1.5f);
    EXPECT_FALSE(inference().trueAppearedFalseDisappeared) << "the pending inference was stopped";

    // Closes the first text, so that the window found closed below shows the effect of the
    // record's flag.
    help().HideGuidanceText_Separately();
    help().ShowGuidanceText_Separately(
        framework::TovikGuidanceText{true, "Hidden one", AppearHintWindowType::TopRight});
    world.RunFor(0.05f);
    EXPECT_FALSE(hint().isAppeared) << "isHideGuidance shows nothing";
}

// The engine keeps pointers to the elements of this vector. The vector must therefore stay alive
// and must not reallocate while its steps are in use.
TEST_F(GuidanceFlags, HandedListReplacesTheTreeNamesOnlyTheDisplayEntriesAndShowsStepZero) {
    std::vector<framework::HighlightingData> list(2);
    list[0].objectName = "Tap";
    list[0].sideHintText = "Open the tap";
    // Deliberately different from the position 0, to show that the hand-over leaves the number
    // alone and does not order the steps by it.
    list[0].indexValue = 7;
    list[1].objectName = "Cup";
    list[1].sideHintText = "Fill the cup";
    help().AddHighlightingDataListAndStart(list);
    ASSERT_EQ(help().StepCount(), 2);
    EXPECT_EQ(help().highlightingData_List[0], &list[0]) << "the records themselves";
    ASSERT_EQ(help().highlightingDataDisplay_List.size(), 2u);
    // A display name is the position, a dot and the object name: position 1 with "Cup" gives "1.
    // Cup".
    EXPECT_EQ(help().highlightingDataDisplay_List[1].name, "1. Cup");
    EXPECT_EQ(list[1].name, "") << "the steps' own names are not written";
    EXPECT_EQ(list[0].indexValue, 7);
    EXPECT_EQ(help().indexCounter, 0);
    world.RunFor(0.1f);
    EXPECT_TRUE(HintShows("Open the tap"));
    // A change made to a record after the hand-over is seen by the engine.
    list[1].sideHintText = "Fill the cup to the line";
    help().StopIfShowingAndMoveToShowNext(0);
    world.RunFor(0.1f);
    EXPECT_TRUE(HintShows("Fill the cup to the line"));
}

TEST_F(GuidanceFlags, InstructionShowButtonSwitchesGuidanceOffForThisAndLaterLoads) {
    Start();
    world.RunFor(0.1f);
    auto* bulb = AnyNamed("Bulb")->GetComponent<framework::ButtonOnClickEvent>();
    auto* bulbImage = AnyNamed("Bulb")->GetComponent<engine::Image>();
    // Starts from the second sprite, so that the change to the first one is an effect of the
    // button press.
    bulbImage->sprite = bulb->secondSprite;
    PressNamed("ShowInstructions");
    EXPECT_FALSE(help().isShowContextualHelp);
    EXPECT_FALSE(BeakerOutlined());
    EXPECT_EQ(
        TextOfNamed("ToastText"),
        "Contextual Help is turned OFF \u2013 You will not see any step-by-step guidance going forward");
    // The default of -5 is a value that neither button stores, so a missing key cannot pass for 0
    // or -1.
    EXPECT_EQ(Prefs::GetInt("ShowContextualOnSceneReload", -5), 0);
    EXPECT_EQ(Prefs::GetInt("LastIndexCounterBeforeRestart", -5), -1);
    EXPECT_EQ(bulbImage->sprite, bulb->firstSprite);

    Reload();
    EXPECT_FALSE(help().isShowContextualHelp) << "the key holds at the next load";
    // Fetched again because the reload replaced the scene's objects; the earlier pointer belongs
    // to the old scene.
    bulb = AnyNamed("Bulb")->GetComponent<framework::ButtonOnClickEvent>();
    EXPECT_EQ(AnyNamed("Bulb")->GetComponent<engine::Image>()->sprite, bulb->firstSprite);
    // Signing on while guidance is off leaves the counter at 0 and shows no hint.
    Start();
    world.RunFor(0.5f);
    EXPECT_FALSE(hint().isAppeared);
    EXPECT_EQ(help().indexCounter, 0);

    // Showing and hiding are not symmetrical: the show button switches guidance off at once and
    // for later loads, the hide button writes just the stored key.
    PressNamed("HideInstructions");
    EXPECT_EQ(Prefs::GetInt("ShowContextualOnSceneReload", -5), 1);
    EXPECT_FALSE(help().isShowContextualHelp) << "the hide button acts at the next load";
    Reload();
    EXPECT_TRUE(help().isShowContextualHelp);
}

TEST_F(GuidanceFlags, BulbAlternatesItsEventsAndSpritesAndSwitchingBackInTimeCancelsTheReload) {
    auto* bulb = AnyNamed("Bulb")->GetComponent<framework::ButtonOnClickEvent>();
    auto* image = AnyNamed("Bulb")->GetComponent<engine::Image>();
    // Kept as an identity to compare with at the end, since a reload would put another engine into
    // instance.
    auto* first = &help();
    struct Click {
        bool guidanceOn;
        bool firstSprite;
    };
    // Guidance starts on, so the clicks switch it off, on and off. The second click, at 0.5 s,
    // would bring a reload at 3.5 s; the third, at 1 s, falls inside those 3 s and cancels it. The
    // run goes on to 4.5 s, past the due time.
    const Click clicks[] = {{false, true}, {true, false}, {false, true}};
    for (const auto& c : clicks) {
        PressNamed("Bulb");
        EXPECT_EQ(help().isShowContextualHelp, c.guidanceOn);
        EXPECT_EQ(image->sprite, c.firstSprite ? bulb->firstSprite : bulb->secondSprite);
        world.RunFor(0.5f);
    }
    world.RunFor(3);
    EXPECT_EQ(ContextualHelpSystem::instance.get(), first) << "switched off within 3 s: no reload";
}

// The callback is due after half the duration, 1.25 s, so it is missing at 1.1 s and has run at
// 1.3 s. The time scale stays 0 to the end of the test, which also proves the later timings to be
// in real time.
TEST_F(GuidanceFlags, ToastCallbackRunsAtHalfTimeInRealTimeAndALaterToastOwnsTheWindow) {
    auto* toast = help().toastMessage.get();
    std::vector<std::string> calls;
    help().ShowToastMessage(0, "First", 2.5f, [&] { calls.push_back("first"); });
    world.Step();
    engine::Time::timeScale = 0;
    world.RunFor(1.1f);
    EXPECT_TRUE(calls.empty());
    world.RunFor(0.2f);
    EXPECT_EQ(calls, std::vector<std::string>{"first"}) << "half of 2.5 s, while paused";

    // Cleared so that a ToastDisappear line left by the toast above is not counted for the next
    // two.
    world.log().Clear();
    // Counted from here, this toast would call back at 1.25 s and vanish at 2.5 s. The second one
    // starts at 1 s, so its callback is due at 2.25 s and its end at 3.5 s. The checks at 1.5,
    // 2.3, 2.6 and 3.6 s tell the two apart.
    toast->ShowToastMessage("First", 2.5f, [&] { calls.push_back("again"); });
    world.RunFor(1);
    toast->ShowToastMessage("Second", 2.5f, [&] { calls.push_back("second"); });
    EXPECT_EQ(TextOfNamed("ToastText"), "Second");
    world.RunFor(0.5f);
    EXPECT_EQ(calls.size(), 1u) << "the first timer no longer runs";
    world.RunFor(0.8f);
    EXPECT_EQ(calls.back(), "second");
    world.RunFor(0.3f);
    EXPECT_FALSE(world.log().Contains("ToastDisappear")) << "the second toast gets its whole duration";
    EXPECT_EQ(AnyNamed("Toast")->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).name,
              "ToastAppear");
    world.RunFor(1);
    EXPECT_TRUE(world.log().Contains("ToastDisappear"));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "second"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "again"), 0);
}

// Both requests wait at the same time. Showing the first one at 1 s drops the other, so at 6.1 s,
// past the 5 s mark, the label is unchanged.
TEST_F(GuidanceFlags, OfTwoDelayedToastsTheFirstToShowCancelsTheLaterRequest) {
    help().ShowToastMessage(1, "After one second", 3);
    help().ShowToastMessage(5, "After five seconds", 3);
    world.RunFor(1.1f);
    EXPECT_EQ(TextOfNamed("ToastText"), "After one second");
    world.RunFor(5);
    EXPECT_EQ(TextOfNamed("ToastText"), "After one second") << "the later request never shows";
}

TEST_F(GuidanceFlags, TabGuidanceWindowDeactivatesOneSecondAfterEachHiding) {
    auto* window = AnyNamed("TabGuide")->GetComponent<framework::TabSpecificGuidance>();
    int closed = 0;
    window->AppearGuidanceWindow("Car on the road", "Try each surface", [&] { ++closed; });
    EXPECT_TRUE(AnyNamed("TabGuide")->activeSelf());
    EXPECT_EQ(TextOfNamed("TabHeading"), "Car on the road");
    EXPECT_EQ(TextOfNamed("TabBody"), "Try each surface");
    EXPECT_EQ(window->lastPlayedAnimClip, "StartingGuidance_Appear");
    // Runs the closing callback and starts the disappearing clip inside the call; the object
    // itself stays active for another second.
    window->DisappearGuidanceWidow();
    EXPECT_EQ(window->lastPlayedAnimClip, "StartingGuidance_Disappear");
    EXPECT_EQ(closed, 1);
    world.RunFor(0.5f);
    // Shown again 0.5 s after the hiding. The deactivation from that hiding still falls due at 1
    // s, so the object is inactive at 1.1 s.
    window->AppearGuidanceWindow("Again", "Shown within the second", nullptr);
    world.RunFor(0.6f);
    EXPECT_FALSE(AnyNamed("TabGuide")->activeSelf()) << "showing again does not cancel the deactivation";

    window->AppearGuidanceWindow("Lift", "Ride up", [&] { ++closed; });
    window->DisappearGuidanceWidow();
    world.RunFor(0.6f);
    // The first hiding would deactivate the object at 1 s. This one, at 0.6 s, moves that to 1.6
    // s, so it is active at 1.2 s and inactive at 1.7 s.
    window->DisappearGuidanceWidow();
    EXPECT_EQ(closed, 3) << "the callback stays stored";
    world.RunFor(0.6f);
    EXPECT_TRUE(AnyNamed("TabGuide")->activeSelf()) << "a second hiding restarts the second";
    world.RunFor(0.5f);
    EXPECT_FALSE(AnyNamed("TabGuide")->activeSelf());
}

// ---- scene-fed step lists and listeners ----

std::string SceneFedLab() {
    // Builds six records, Part0 with hint S0 up to Part5 with S5; the comma goes before each
    // record except the first. The scene has no objects of these names, so the tests look at hints
    // and counters, not at outlines.
    std::string steps;
    for (int n = 0; n < 6; ++n)
        steps += std::string(n ? "," : "") + "{'objectName': 'Part" + std::to_string(n) +
                 "', 'sideHintText': 'S" + std::to_string(n) + "'}";
    // The tab tree holds one step and the Steps object six, so the step count tells which list is
    // in force. Repeat sets no index and thus runs with the listener's default.
    return R"({'objects': [
  {'id': 1, 'name': 'ContextualHelp', 'rect': {}, 'components': [{'type': 'Canvas'},
     {'type': 'ContextualHelpSystem', 'isStartBySSOAuth': true, 'mainTabs': [{'tabName': 'Tree',
       'tabSpecificData': {'highlightingData': [{'objectName': 'TreeStep', 'sideHintText': 'From the tree'}]}, 'childs': []}]}],
   'children': [
     {'id': 2, 'name': 'GamePlan', 'active': false, 'rect': {}, 'components': [{'type': 'GamePlanWindow'}]},
     {'id': 3, 'name': 'SideHint', 'rect': {}, 'components': [{'type': 'GuidanceSideHintWindow', 'hintText': {'ref': 4, 'component': 'Text'}}],
      'children': [{'id': 4, 'name': 'HintText', 'rect': {}, 'components': [{'type': 'Text'}]}]},
     {'id': 5, 'name': 'Inference', 'rect': {}, 'components': [{'type': 'InferenceWindow'}]},
     {'id': 6, 'name': 'Toast', 'rect': {}, 'components': [{'type': 'ToastMessage'}]}]},
  {'id': 10, 'name': 'Steps', 'components': [{'type': 'HighligtingObjectsData', 'highlightingData_List': [)" +
           steps + R"(]}]},
  {'id': 20, 'name': 'Bench', 'rect': {}, 'components': [{'type': 'Canvas'}], 'children': [
     {'id': 21, 'name': 'Repeat', 'rect': {}, 'components': [{'type': 'Image'}, {'type': 'Button'}, {'type': 'AddButtonListener'}]},
     {'id': 22, 'name': 'Four', 'rect': {}, 'components': [{'type': 'Image'}, {'type': 'Button'}, {'type': 'AddButtonListener', 'index': 4}]},
     {'id': 23, 'name': 'Dial', 'rect': {}, 'components': [{'type': 'Slider', 'minValue': 0, 'maxValue': 1},
        {'type': 'AddSliderListener', 'index': 2}]}]}]})";
}

struct SceneFedSteps : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneText(SceneFedLab()).ok);
        world.Step();
    }
    static ContextualHelpSystem& help() { return *ContextualHelpSystem::instance; }
    static bool HintShows(const std::string& text) {
        return help().sideHintWindow->isAppeared && TextOfNamed("HintText") == text;
    }
    engine::testkit::TestWorld world;
};

// The scene asks for a start by sign-on, yet no test here signs on: the hand-over alone starts the
// guidance.
TEST_F(SceneFedSteps, ListReplacesTheTreeOneSecondAfterTheStartWithoutTheSignOn) {
    // Just short of the one-second delay; the next run carries the time to about 1.1 s.
    world.RunFor(0.8f);
    EXPECT_EQ(help().StepCount(), 1) << "the tree until the hand-over";
    EXPECT_FALSE(help().sideHintWindow->isAppeared);
    world.RunFor(0.3f);
    ASSERT_EQ(help().StepCount(), 6);
    EXPECT_TRUE(world.log().Contains("highing object 4"));
    EXPECT_TRUE(world.log().Contains("ContextualHelpSystem.instance : ContextualHelp"));
    EXPECT_EQ(help().indexCounter, 0);
    auto& own = AnyNamed("Steps")->GetComponent<framework::HighligtingObjectsData>()->highlightingData_List;
    // Here the records' own names are written, unlike in a direct hand-over to the engine, where
    // just the display entries get them.
    EXPECT_EQ(own[3].name, "3. Part3");
    EXPECT_EQ(own[3].indexValue, 0) << "its numbers are not written";
    // The same addresses, not copies: the engine works on the records inside the component.
    EXPECT_EQ(help().highlightingData_List[3], &own[3]);
    world.RunFor(0.1f);
    EXPECT_TRUE(HintShows("S0"));
}

TEST_F(SceneFedSteps, ButtonAndSliderListenersReportTheirFixedStep) {
    // Past the hand-over at 1 s; before it the engine still holds the one-step tree.
    world.RunFor(1.2f);
    ASSERT_EQ(help().StepCount(), 6);

    PressNamed("Repeat");  // -10: the current step again
    EXPECT_EQ(help().indexCounter, 0);
    EXPECT_FALSE(help().sideHintWindow->isAppeared);
    world.RunFor(0.1f);
    EXPECT_TRUE(HintShows("S0"));

    help().StopAndShowByTabButtons(4);
    // Reports step 4 while it is current, so the counter goes to 5. The second press reports 4
    // again, now a late report, which shows step 5 anew and leaves the counter.
    PressNamed("Four");
    EXPECT_EQ(help().indexCounter, 5);
    world.RunFor(0.1f);
    EXPECT_TRUE(HintShows("S5"));
    PressNamed("Four");
    EXPECT_EQ(help().indexCounter, 5);
    world.RunFor(0.1f);
    EXPECT_TRUE(HintShows("S5"));

    help().StopAndShowByTabButtons(2);
    auto* dial = AnyNamed("Dial")->GetComponent<engine::Slider>();
    // Setting the value from code triggers the listener like a drag would. 0.3 reports step 2 and
    // moves the counter to 3; 0.6 reports step 2 once more and is late.
    dial->set_value(0.3f);
    EXPECT_EQ(help().indexCounter, 3);
    dial->set_value(0.6f);
    EXPECT_EQ(help().indexCounter, 3) << "later changes of the drag only show step 3 again";
    world.RunFor(0.1f);
    EXPECT_TRUE(HintShows("S3"));
}

// The scene has no guidance engine, so the delayed hand-over must cope with a missing instance:
// the second log line ends after its colon and the record keeps its empty name.
TEST(SceneFedStepsAlone, WithoutAnEngineTheHandOverOnlyWritesItsLines) {
    engine::testkit::TestWorld world;
    ASSERT_TRUE(
        world
            .LoadSceneText("{'objects': [{'id': 1, 'name': 'Steps', 'components': [{'type': "
                           "'HighligtingObjectsData', 'highlightingData_List': [{'objectName': 'A'}]}]}]}")
            .ok);
    world.RunFor(1.2f);
    EXPECT_TRUE(world.log().Contains("highing object 4"));
    EXPECT_TRUE(world.log().Contains("ContextualHelpSystem.instance : "));
    EXPECT_EQ(
        AnyNamed("Steps")->GetComponent<framework::HighligtingObjectsData>()->highlightingData_List[0].name,
        "")
        << "nothing was handed over, so nothing was named";
}

}  // namespace
