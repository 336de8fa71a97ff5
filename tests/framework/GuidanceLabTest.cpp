/*
 * Drives the guidance system through its public calls and checks what a student would see, which
 * step counter results and which preferences are written. Each test gets a fresh lab scene from
 * the fixture, usually signs on, reports steps as done, then advances simulated time in slices
 * placed just before or after a wait ends. The expected values thus depend on waits set in the
 * scene data, such as the 1 s before step 0. Reloads matter as much as time: a reload replaces the
 * scene's objects, while saved preferences carry progress, resets and the game plan across it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/OutlineAnimation.h"
#include "engine/render/OutlineEffect.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorFillEffect.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "framework/guidance/ContextualHelpSystem.h"
#include "framework/guidance/GamePlanWindow.h"
#include "framework/guidance/GuidanceSideHintWindow.h"
#include "framework/guidance/InferenceWindow.h"

using engine::GameObject;
using engine::Prefs;
using engine::SceneManager;
using engine::testkit::PressShown;
using framework::ContextualHelpSystem;

namespace {

// Built from a source directory that the build must define as a string literal, so the scene is
// found whatever directory the tests run from.
const std::string kLab = std::string(QUILLET_SOURCE_DIR) + "/tests/fixtures/framework/GuidanceLab.json";

// GoogleTest builds a new fixture for each test, so a new world is constructed before SetUp loads
// the scene into it. The accessors look everything up again on each call instead of caching it,
// which lets the same helpers work after a reload has replaced the objects.
struct GuidanceLab : ::testing::Test {
    void SetUp() override {
        SceneManager::AddBuildScene("GuidanceLab", kLab);
        // A fatal failure here makes GoogleTest skip the test body, so the help() calls there do
        // not run on a scene that failed to load.
        ASSERT_TRUE(SceneManager::LoadSceneNow("GuidanceLab").ok);
        world.Step();
    }
    // Dereferences the static instance unchecked, so a scene holding the system must be loaded. A
    // reference kept across a reload would still mean the old system.
    ContextualHelpSystem& help() { return *ContextualHelpSystem::instance; }
    framework::GuidanceSideHintWindow& hint() { return *help().sideHintWindow; }
    std::string HintText() { return engine::testkit::ShownTextOf("HintText"); }
    // Tells whether the mesh outline component is present, which is how a highlighted scene object
    // is recognised. The named object must exist, since the result of Find is dereferenced
    // unchecked.
    bool Outlined(const char* name) {
        return GameObject::Find(name)->GetComponent<engine::MeshOutline>() != nullptr;
    }
    // Counterpart of Outlined for UI targets such as BurnerButton, whose highlight is a different
    // component. Asking the wrong one of the two gives false even while the target is highlighted.
    bool UiOutlined(const char* name) {
        return GameObject::Find(name)->GetComponent<engine::Outline>() != nullptr;
    }
    // The state the animation controller of object `name` is in.
    std::string State(const char* name) {
        return GameObject::Find(name)->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).name;
    }
    // Takes two steps after the load request, where SetUp needs one after its immediate load.
    // Time-based checks that follow a Reload start counting after these frames.
    void Reload() {
        SceneManager::LoadScene("GuidanceLab");
        world.Step();
        world.Step();
    }
    // Signs on and closes the game plan if it shows.
    void StartGuidance() {
        // The sign-on may or may not bring up the game plan, depending on the saved preference, so
        // the close button is pressed only when the window is active. Step 0 then still has its 1
        // s wait ahead, which is why many tests run 1.2 s next.
        help().OnSSOAuthValidated();
        if (help().gamePlanWindow->gameObject()->activeSelf()) PressShown("CloseGamePlan");
    }
    engine::testkit::TestWorld world;
};

TEST_F(GuidanceLab, NothingShowsBeforeTheSignOn) {
    // Two seconds is longer than step 0's 1 s wait, so a guidance that started without the sign-on
    // would have shown its hint by now.
    world.RunFor(2);
    EXPECT_FALSE(hint().isAppeared);
    EXPECT_FALSE(help().gamePlanWindow->gameObject()->activeSelf());
    // Four steps means valid indices 0 to 3; other tests rely on this when they report 3 as the
    // last step or use 9 as an index outside the list.
    EXPECT_EQ(help().StepCount(), 4);
    EXPECT_EQ(help().highlightingData_List[2]->name, "2. Thermometer");
}

TEST_F(GuidanceLab, FirstEntryShowsTheGamePlanThenStepZeroAfterItsWait) {
    help().OnSSOAuthValidated();
    EXPECT_TRUE(help().gamePlanWindow->gameObject()->activeSelf());
    EXPECT_EQ(help().gamePlanWindow->lastPlayedAnimClip, "GamePlanAppear");
    // The fallback -5 differs from the expected 0, so the check fails if the key was never
    // written. Opening the plan is what stores the 0.
    EXPECT_EQ(Prefs::GetInt("showOrNotGamPlanWindow", -5), 0);

    PressShown("CloseGamePlan");
    EXPECT_EQ(help().gamePlanWindow->lastPlayedAnimClip, "GamePlanDisappear");
    EXPECT_EQ(help().indexCounter, 0);
    world.RunFor(0.5f);
    EXPECT_FALSE(hint().isAppeared) << "step 0 waits 1 s";
    // Brings the time since closing the plan to 0.5 + 0.7 = 1.2 s, just past the 1 s wait.
    world.RunFor(0.7f);
    EXPECT_TRUE(hint().isAppeared);
    EXPECT_EQ(HintText(), "Pick up the beaker");
    EXPECT_EQ(hint().lastPlayedAnimClip, "SideHintWindow_Appear_TopLeft");
    // The previous line reads the clip name the window recorded; this one reads the animator's
    // actual state, so a clip that was recorded but never played would be caught.
    EXPECT_EQ(State("SideHint"), "SideHintWindow_Appear_TopLeft");
    EXPECT_TRUE(Outlined("Beaker"));
    help().StopIfShowingAndMoveToShowNext(0);
    EXPECT_EQ(State("SideHint"), "SideHintWindow_Disappear_TopLeft") << "it leaves by its own corner";
}

TEST_F(GuidanceLab, OutlineSetupEquipsTheMainCamera) {
    auto* cam = engine::Camera::main();
    // Fatal on purpose, because the camera is dereferenced below; the same goes for the effect.
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(help().mainCam.get(), cam);
    auto* effect = cam->gameObject()->GetComponent<engine::OutlineEffect>();
    ASSERT_NE(effect, nullptr);
    EXPECT_NE(cam->gameObject()->GetComponent<engine::OutlineAnimation>(), nullptr);
    EXPECT_FLOAT_EQ(effect->fillAmount, 0.3f);
    EXPECT_FLOAT_EQ(effect->lineIntensity, 1);
}

TEST_F(GuidanceLab, ReportsFollowTheCounterRule) {
    StartGuidance();
    world.RunFor(1.2f);
    struct Case {
        int report;
        int counterAfter;
    };
    // From counter 0: on time, late, repeated, early.
    const Case cases[] = {{0, 1}, {0, 1}, {-1, 1}, {3, 4}, {1, 4}, {2, 4}};
    // The cases share one counter, so their order matters. The results fit max(counter, report +
    // 1): from 1, report 3 gives max(1, 4) = 4, and then report 1 gives max(4, 2) = 4. A counter
    // therefore never moves back on a report.
    for (const auto& c : cases) {
        help().StopIfShowingAndMoveToShowNext(c.report);
        EXPECT_EQ(help().indexCounter, c.counterAfter) << "report " << c.report;
    }
    world.RunFor(0.1f);
    EXPECT_FALSE(hint().isAppeared) << "past the last step nothing is shown";
}

TEST_F(GuidanceLab, FinishedStepClearsItsOutlineAndTheNextShows) {
    StartGuidance();
    world.RunFor(1.2f);
    help().StopIfShowingAndMoveToShowNext(0);
    EXPECT_FALSE(Outlined("Beaker"));
    // Unlike step 0, step 1 comes up within 0.1 s of the report before it.
    world.RunFor(0.1f);
    EXPECT_TRUE(UiOutlined("BurnerButton"));
    EXPECT_EQ(HintText(), "Light the burner");
    auto* effect = GameObject::Find("BurnerButton")->GetComponent<engine::Outline>();
    EXPECT_EQ(effect->effectDistance.x, 15);
    EXPECT_EQ(effect->effectDistance.y, 15);
    auto* fill = GameObject::Find("BurnerButton")->GetComponent<engine::ColorFillEffect>();
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->colorFactor, 0) << "not a black step";
    // A late report finishes the shown step 1 with its own flags: its inference holds the guidance.
    help().StopIfShowingAndMoveToShowNext(0);
    EXPECT_FALSE(UiOutlined("BurnerButton"));
    world.RunFor(0.1f);
    EXPECT_FALSE(UiOutlined("BurnerButton"));
    EXPECT_EQ(help().indexCounter, 1);
}

TEST_F(GuidanceLab, LateReportShowsTheCurrentStepAgainFromItsWait) {
    StartGuidance();
    // Jumps straight to step 2, so the report of 0 below is behind the counter: it leaves the
    // counter at 2 and makes the same step show again.
    help().StopAndShowByTabButtons(2);
    world.RunFor(0.1f);
    EXPECT_EQ(HintText(), "Read the thermometer");
    EXPECT_TRUE(hint().isAppeared);
    help().StopIfShowingAndMoveToShowNext(0);
    EXPECT_FALSE(hint().isAppeared) << "the hint goes at once";
    EXPECT_EQ(help().indexCounter, 2);
    world.RunFor(0.1f);
    EXPECT_TRUE(hint().isAppeared);
    EXPECT_EQ(HintText(), "Read the thermometer");
}

TEST_F(GuidanceLab, InferenceAppearsAfterItsDelayAndHoldsTheGuidance) {
    StartGuidance();
    world.RunFor(1.2f);
    help().StopIfShowingAndMoveToShowNext(0);
    // Step 1 must come up before it is reported, because its inference flag is taken over when its
    // highlight appears.
    world.RunFor(0.1f);
    help().StopIfShowingAndMoveToShowNext(1);
    EXPECT_EQ(help().indexCounter, 2);
    // Together with the 0.7 s below, this brackets the inference delay: not yet there at 1.5 s,
    // there by 2.2 s.
    world.RunFor(1.5f);
    EXPECT_FALSE(help().inferenceWindow->trueAppearedFalseDisappeared);
    world.RunFor(0.7f);
    EXPECT_TRUE(help().inferenceWindow->trueAppearedFalseDisappeared);
    EXPECT_EQ(GameObject::Find("Heading")->GetComponent<engine::Text>()->text, "<b>Inference</b>");
    EXPECT_EQ(GameObject::Find("Body")->GetComponent<engine::Text>()->text, "Hot water rises");
    EXPECT_FALSE(hint().isAppeared) << "step 2 waits for the next report";
}

TEST_F(GuidanceLab, AReportBeforeTheStepShowsUsesTheFlagsHeldThen) {
    StartGuidance();
    world.RunFor(1.2f);
    help().StopIfShowingAndMoveToShowNext(0);
    // Step 1 carries an inference, but it is reported before its highlight (and flags) came up.
    help().StopIfShowingAndMoveToShowNext(1);
    // Longer than the 2.2 s by which step 1's inference would have appeared. With no inference to
    // hold the guidance, step 2 shows by itself.
    world.RunFor(3);
    EXPECT_FALSE(help().inferenceWindow->trueAppearedFalseDisappeared);
    EXPECT_EQ(HintText(), "Read the thermometer");
}

TEST_F(GuidanceLab, DelayedToastIsCancelledByAReport) {
    StartGuidance();
    // The arguments are delay, text and duration: due at 5 s, to stay for 3 s. The report comes at
    // 1 s and the check at 6 s, after the toast would have come up.
    help().ShowToastMessage(5, "Well done", 3);
    world.RunFor(1);
    help().StopIfShowingAndMoveToShowNext(0);
    world.RunFor(5);
    EXPECT_NE(GameObject::Find("ToastText")->GetComponent<engine::Text>()->text, "Well done");
}

TEST_F(GuidanceLab, ToastGoesAfterItsDurationInRealTime) {
    help().ShowToastMessage(0, "Hello", 2.5f);
    world.RunFor(0.1f);
    EXPECT_EQ(GameObject::Find("ToastText")->GetComponent<engine::Text>()->text, "Hello");
    EXPECT_EQ(State("Toast"), "ToastAppear");
    // Stops scaled time, so only a countdown in real time can end the toast: 0.1 + 2.6 = 2.7 s
    // exceeds its 2.5 s. The scale is global, hence it is set back to 1 before the checks.
    engine::Time::timeScale = 0;
    world.RunFor(2.6f);
    engine::Time::timeScale = 1;
    EXPECT_TRUE(world.log().Contains("ToastDisappear"));
    EXPECT_EQ(State("Toast"), "ToastDisappear");
}

TEST_F(GuidanceLab, SeparateInferenceShowsOncePerSceneLoad) {
    help().ShowInference_Separately("First", 0.5f);
    world.RunFor(1);
    EXPECT_EQ(GameObject::Find("Body")->GetComponent<engine::Text>()->text, "First");
    // Hides the first inference so that the flag checked below can be true only if the second one
    // really appeared.
    help().HideInference_Separately();
    help().ShowInference_Separately("Second", 0.5f);
    world.RunFor(1);
    EXPECT_FALSE(help().inferenceWindow->trueAppearedFalseDisappeared);
    Reload();
    help().ShowInference_Separately("Third", 0.5f);
    world.RunFor(1);
    EXPECT_EQ(GameObject::Find("Body")->GetComponent<engine::Text>()->text, "Third");
}

// A scene whose benches each end with their own inference: the next one comes once the last has
// shown, or been withdrawn while it waited; a call while one waits is dropped, not queued.
TEST_F(GuidanceLab, SeparateInferenceEachRunShowsEveryRunsOwn) {
    help().separateInferenceEachRun = true;
    auto body = [] { return GameObject::Find("Body")->GetComponent<engine::Text>()->text; };
    help().ShowInference_Separately("First", 0.5f);
    // Its 0.1 s delay is shorter than the 0.5 s of the one already waiting, yet the waiting one is
    // what shows.
    help().ShowInference_Separately("While waiting", 0.1f);
    world.RunFor(1);
    EXPECT_EQ(body(), "First");
    help().HideInference_Separately();
    help().ShowInference_Separately("Second", 0.5f);
    world.RunFor(1);
    EXPECT_TRUE(help().inferenceWindow->trueAppearedFalseDisappeared);
    EXPECT_EQ(body(), "Second");
    // Withdrawn before its 0.5 s is over, so it never shows; the call after it must still be
    // accepted, which proves that withdrawing frees the slot.
    help().ShowInference_Separately("Withdrawn", 0.5f);
    help().HideInference_Separately();
    help().ShowInference_Separately("Third", 0.5f);
    world.RunFor(1);
    EXPECT_EQ(body(), "Third");
}

TEST_F(GuidanceLab, SwitchingOffStopsAndSwitchingOnReloadsAfterThreeSeconds) {
    StartGuidance();
    world.RunFor(1.2f);
    help().ToggleShowContextualHelp();
    EXPECT_FALSE(help().isShowContextualHelp);
    EXPECT_FALSE(Outlined("Beaker"));
    EXPECT_EQ(
        GameObject::Find("ToastText")->GetComponent<engine::Text>()->text,
        "Contextual Help is turned OFF \u2013 You will not see any step-by-step guidance going forward");
    // Kept for comparing addresses while the same scene is loaded. After the reload the pointer
    // must not be dereferenced, so the id is read beforehand.
    auto* first = &help();
    // By instance id after the reload: the new system may sit where the old one's memory was.
    const auto firstId = first->GetInstanceID();
    // Outlasts the 3 s restart delay that switching on uses, so a reload wrongly triggered by
    // switching off would show here.
    world.RunFor(3.5f);
    EXPECT_EQ(&help(), first) << "switching off does not reload";
    help().StopIfShowingAndMoveToShowNext(0);
    EXPECT_EQ(help().indexCounter, 1) << "reports still move the counter";
    world.RunFor(1.5f);
    EXPECT_FALSE(hint().isAppeared);

    help().ToggleShowContextualHelp();
    EXPECT_EQ(GameObject::Find("ToastText")->GetComponent<engine::Text>()->text,
              "Contextual Help is turned ON \u2013 We are restarting the experience");
    // 2.5 s is still before the 3 s restart; the 0.7 s that follows brings it to 3.2 s, just
    // after.
    world.RunFor(2.5f);
    EXPECT_EQ(&help(), first);
    world.RunFor(0.7f);
    ASSERT_TRUE(ContextualHelpSystem::instance);
    EXPECT_NE(ContextualHelpSystem::instance->GetInstanceID(), firstId) << "the scene was reloaded";
    EXPECT_TRUE(help().isShowContextualHelp);
}

TEST_F(GuidanceLab, SavedProgressResumesAfterARealReloadAndTheBackButtonReArmsTheGamePlan) {
    StartGuidance();
    world.RunFor(1.2f);
    help().StopIfShowingAndMoveToShowNext(0);
    help().StopIfShowingAndMoveToShowNext(1);
    // Called without an argument, it saves the present progress. The counter is 2 here and 3 after
    // the reload, so guidance resumes one step further on.
    help().SaveLastIndexIfSceneGointgToRestart();
    Reload();
    EXPECT_EQ(help().indexCounter, 3) << "resumed on the first frame, before the sign-on";
    // The stored index is used up by the resume and set back to -1, so a later load does not
    // resume from it again.
    EXPECT_EQ(Prefs::GetInt("ContinueWhereLeftFromSceneRestart", 0), -1);
    world.RunFor(0.1f);
    EXPECT_EQ(HintText(), "Add the ice");
    help().OnSSOAuthValidated();
    EXPECT_FALSE(help().gamePlanWindow->gameObject()->activeSelf()) << "no game plan after a reload";
    EXPECT_EQ(help().indexCounter, 3);

    // Leaving by the back button writes three preferences that make the next load a first entry:
    // plan owed, help on, no saved step.
    PressShown("BackButton");
    EXPECT_EQ(Prefs::GetInt("showOrNotGamPlanWindow", 0), 1);
    EXPECT_EQ(Prefs::GetInt("ShowContextualOnSceneReload", 0), 1);
    EXPECT_EQ(Prefs::GetInt("LastIndexCounterBeforeRestart", 0), -1);
    Reload();
    help().OnSSOAuthValidated();
    EXPECT_TRUE(help().gamePlanWindow->gameObject()->activeSelf()) << "the next entry shows the game plan";
}

TEST_F(GuidanceLab, SavingMinusOneRestartsFromStepZero) {
    StartGuidance();
    help().StopIfShowingAndMoveToShowNext(2);
    // The explicit -1 overrides the counter, which stands at 3 after the report of 2, and resuming
    // from -1 lands on step 0.
    help().SaveLastIndexIfSceneGointgToRestart(-1);
    Reload();
    EXPECT_EQ(help().indexCounter, 0);
}

TEST_F(GuidanceLab, ResetButtonReturnsToTheSavedStepWithNothingShown) {
    StartGuidance();
    // With false the reset happens within the loaded scene: the button press returns to step 2
    // without a reload. The report of 3 first moves the counter to 4, so the return is visible.
    help().OnClick_ResetButton_SaveStatusBeforeReset(2, false);
    help().StopIfShowingAndMoveToShowNext(3);
    PressShown("ResetButton");
    EXPECT_EQ(help().indexCounter, 2);
    // Step 2 normally shows within 0.1 s of a jump, so half a second without a hint shows that the
    // reset moves the counter only.
    world.RunFor(0.5f);
    EXPECT_FALSE(hint().isAppeared);
}

TEST_F(GuidanceLab, ResetThatReloadsJumpsOnEveryLaterStart) {
    // With true the saved step is applied when the scene starts, so Reload alone triggers the
    // jump, with neither a button press nor a sign-on.
    help().OnClick_ResetButton_SaveStatusBeforeReset(2, true);
    Reload();
    EXPECT_EQ(help().indexCounter, 2);
    Reload();
    EXPECT_EQ(help().indexCounter, 2) << "the flag stays until the next reset-status save";
}

TEST_F(GuidanceLab, CaseButtonIsPressedAgainAfterTheNextStart) {
    int presses = 0;
    help().SetIndexToBeRestartedFromHere(0);
    Reload();
    // Added after the reload, because the reload replaces the button and its listeners. The press
    // comes later than Reload's two steps, so the listener is in place in time.
    GameObject::Find("CaseButton0")->GetComponent<engine::Button>()->onClick.AddListener([&] { ++presses; });
    world.RunFor(0.2f);
    EXPECT_EQ(presses, 1);
    help().SetIndexToBeRestartedFromHere(5);  // no such case button: nothing is pressed
    Reload();
    world.RunFor(0.2f);
}

TEST_F(GuidanceLab, JumpCancelsAPendingInference) {
    StartGuidance();
    world.RunFor(1.2f);
    help().StopIfShowingAndMoveToShowNext(0);
    world.RunFor(0.1f);
    help().StopIfShowingAndMoveToShowNext(1);
    // A jump to 100 is not clamped to the four steps. It comes right after the report that started
    // step 1's inference delay, so the 3 s run covers the whole delay.
    help().StopAndShowByTabButtons(100);
    world.RunFor(3);
    EXPECT_EQ(help().indexCounter, 100);
    EXPECT_FALSE(help().inferenceWindow->trueAppearedFalseDisappeared);
}

TEST_F(GuidanceLab, TargetOutsideTheStepListIsRefusedWithADiagnostic) {
    help().SetHighlightObjectDetailContextualItemDetail(9, GameObject::Find("BurnerButton")->transform(),
                                                        nullptr);
    EXPECT_TRUE(world.log().Contains("is not in the step list"));
}

}  // namespace

namespace {

// A guided tour takes the lead: the guidance's hint, highlight, inferences and game plan stand aside
// (one card at a time), the steps done meanwhile still count, and the lead given back shows the step
// the student has got to.
TEST_F(GuidanceLab, UnderATourNothingOfTheGuidanceShowsAndTheLeadComesBackAtTheStepReached) {
    StartGuidance();
    world.RunFor(1.2f);
    ASSERT_TRUE(hint().isAppeared);
    ASSERT_TRUE(Outlined("Beaker"));
    // From here the system tracks steps without displaying them; both the card and the outline
    // must go in the same call, before time advances.
    help().StandAsideForTour();
    EXPECT_FALSE(hint().isAppeared) << "the guidance's card goes as the tour starts";
    EXPECT_FALSE(Outlined("Beaker"));
    // Steps done in the tour move the counter without a card of their own; step 1's inference, which
    // concludes what the student did, still comes.
    help().StopIfShowingAndMoveToShowNext(0);
    // Gives step 1 time to become current and pass on its inference flag although its highlight
    // stays hidden. Without this run, reporting it would bring no inference.
    world.RunFor(0.1f);
    EXPECT_FALSE(UiOutlined("BurnerButton"));
    EXPECT_FALSE(hint().isAppeared);
    help().StopIfShowingAndMoveToShowNext(1);
    world.RunFor(2.5f);
    EXPECT_EQ(help().indexCounter, 2);
    EXPECT_TRUE(help().inferenceWindow->trueAppearedFalseDisappeared);
    help().ShowGuidanceText_Separately("A text of its own", framework::AppearHintWindowType::TopLeft);
    world.RunFor(1);
    EXPECT_FALSE(hint().isAppeared) << "no separate guidance text beside the tour's card either";
    // Giving the lead back shows step 2 at once, although step 1's inference would otherwise hold
    // the guidance until another report.
    help().TakeBackFromTour();
    world.RunFor(0.1f);
    EXPECT_TRUE(hint().isAppeared);
    EXPECT_EQ(HintText(), "Read the thermometer");
}

TEST_F(GuidanceLab, ATourEnteredBeforeTheSignOnKeepsTheGamePlanForALoadWithoutIt) {
    help().StandAsideForTour();
    help().OnSSOAuthValidated();
    world.RunFor(2);
    EXPECT_FALSE(help().gamePlanWindow->gameObject()->activeSelf());
    EXPECT_FALSE(hint().isAppeared);
    // The fallback equals the expected 1, so an unwritten key also counts as owed. What must not
    // have happened is the 0 that showing the plan writes.
    EXPECT_EQ(Prefs::GetInt("showOrNotGamPlanWindow", 1), 1) << "the plan is still owed";
    help().TakeBackFromTour();
    // No plan has to be closed here: the guidance starts directly with step 0 and its 1 s wait.
    world.RunFor(1.2f);
    EXPECT_TRUE(hint().isAppeared);
}

}  // namespace
