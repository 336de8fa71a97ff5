/*
 * Runs the circulatory panel from the still models to the playing heart and back. A press in
 * ActivateHeart swaps the person for the heart, and the play button in CirculatorySystemAnimations
 * swaps that for the animated one. The animation's events then pass through
 * ShowHeartAnimationsTexts to the player panel, AnimPlayPauseTextRelated. CirculatorySystem undoes
 * all of this on a reset. Pausing works through the engine's global time scale, and the free
 * functions at the top also serve the kidney's animation.
 */
#include "experiments/biology/transportation/Circulatory.h"

#include "engine/core/ComponentQueries.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "experiments/biology/transportation/Cameras.h"
#include "experiments/biology/transportation/Frame.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"

namespace TransportationInAnimalsAndPlants {

namespace {
constexpr float kOpeningStateSpeed = 0.5f;
constexpr char kAllStepsInOne[] = "AllStepsInOne";

// Switches turning by drag on or off. The flag is cleared either way, so no turn still marked as
// running is carried over the switch.
void Rotator(engine::GameObject* go, bool on) {
    if (auto* r = go->GetComponent<ObjectRotator>()) {
        r->set_enabled(on);
        r->_isRotating = false;
    }
}
}  // namespace

void Upright(engine::Transform* t) { t->localRotation = engine::Quaternion::Euler({0, 0, 0}); }

// A null animator or an index outside the list plays nothing and reports nothing, so callers need
// not check first.
void PlayClipAt(engine::Animator* animator, const std::vector<std::string>& clips, int index) {
    if (animator && index >= 0 && index < static_cast<int>(clips.size())) animator->Play(clips[index]);
}

// Next (by 1) and previous (by -1) stop at the ends of the list.
void StepClip(engine::Animator* animator, const std::vector<std::string>& clips, int& counter, int by) {
    // With three clips and counter at 2, a step of 1 gives 3, which is past the last index 2, so
    // the counter stays. The cast to int matters for an empty list: the bound becomes -1 instead
    // of wrapping to a huge unsigned value.
    const int to = counter + by;
    if (to < 0 || to > static_cast<int>(clips.size()) - 1) return;
    // The counter moves even when the animator is null, as only PlayClipAt tests for that.
    counter = to;
    PlayClipAt(animator, clips, counter);
}

void PlayOpeningState(engine::Behaviour* model, const char* what) {
    if (auto* a = model->GetComponent<engine::Animator>()) {
        a->speed = kOpeningStateSpeed;
        a->Play(kAllStepsInOne);
    } else {
        kit::ReportMissing(what, model);
    }
}

// --- AnimPlayPauseTextRelated --------------------------------------------------------------------

void AnimPlayPauseTextRelated::Start() {
    if (playButton) playButton->onClick.AddListener([this] { Play(); });
    if (pauseButton) pauseButton->onClick.AddListener([this] { Pause(); });
    // Previous and next act alike here: a press on either hides both and slides the hint out. Both
    // start hidden until ActivatePreviousNextButton shows them.
    for (auto* b : {previousButton.get(), nextButton.get()}) {
        if (!b) continue;
        b->onClick.AddListener([this] {
            kit::Show(previousButton, false);
            kit::Show(nextButton, false);
            DisappearAfterFewSec();
        });
        kit::Show(b->gameObject(), false);
    }
}

void AnimPlayPauseTextRelated::Play() {
    kit::Show(playButton, false);
    kit::Show(pauseButton, true);
    engine::Time::timeScale = 1;
}

// Time stopped freezes the whole scene: the animation, its text events and every timed routine.
void AnimPlayPauseTextRelated::Pause() {
    kit::Show(playButton, true);
    kit::Show(pauseButton, false);
    engine::Time::timeScale = 0;
}

void AnimPlayPauseTextRelated::ShowText(const std::string& text) {
    kit::SetText(hintText.get(), text);
    // The start time of 0 runs the slide from its beginning, so a new text slides in again even
    // while an earlier one stands.
    if (textPanel) textPanel->Play(hintTextAppear_Clip, -1, 0);
    isShowingText = true;
}

void AnimPlayPauseTextRelated::HideText() {
    // The panel goes back under the canvas on each call, whether or not a text is up; false keeps
    // its local placement rather than its world one.
    if (uiCanvas) transform()->SetParent(uiCanvas->transform(), false);
    // A reset calls this whatever is on screen, so the flag keeps a panel without text from
    // playing its slide out.
    if (isShowingText) {
        DisappearAfterFewSec();
        isShowingText = false;
    }
}

void AnimPlayPauseTextRelated::ActivatePreviousNextButton() {
    kit::Show(previousButton, true);
    kit::Show(nextButton, true);
}

// Sets the buttons as for running time but leaves the time scale alone; Play is the one that
// restarts time.
void AnimPlayPauseTextRelated::ActivatePauseButton() {
    kit::Show(playButton, false);
    kit::Show(pauseButton, true);
}

void AnimPlayPauseTextRelated::DeactivatePlayAndPauseButton() {
    kit::Show(playButton, false);
    kit::Show(pauseButton, false);
}

void AnimPlayPauseTextRelated::DisappearAfterFewSec() {
    if (gameObject()->activeInHierarchy() && textPanel) textPanel->Play(hintTextDisppear_Clip, -1, 0);
}

// --- CirculatorySystemAnimations -----------------------------------------------------------------

void CirculatorySystemAnimations::Start() {
    if (playAnim_Button) playAnim_Button->onClick.AddListener([this] { Button_StartPlayingAnimation(); });
    // Reported once at the start, because PlayClipAt passes over an empty list silently.
    if (circulatoryAnimationClips.empty()) kit::ReportMissing("the heart's animation clips", this);
}

void CirculatorySystemAnimations::Button_StartPlayingAnimation() {
    Upright(transform());
    if (auto* cams = GameController::instance.get()) cams->SwitchToCamera(false);
    kit::Show(nonAnimChild, false);
    // The animated heart must be active before PlayClip below starts a clip on its animator.
    kit::Show(animatorCompChild, true);
    kit::Show(playAnim_Button, false);
    kit::Show(animPlayPauseRelated, true);
    PlayClip();
    // The rotator is off while the heart plays, so the view squared by Upright above holds; the
    // reset turns it on again.
    Rotator(gameObject(), false);
    if (auto* ui = UI_Manager::instance.get()) ui->ToggleLabelButton(false);
    if (animPlayPauseRelated) animPlayPauseRelated->ActivatePauseButton();
    // The step asking for Play is done: its hint would stand over the playing heart.
    kit::ReportStepAtGate(kCirculatoryLabels);
}

void CirculatorySystemAnimations::Button_OnNextClicked() {
    StepClip(animatorCompChild.get(), circulatoryAnimationClips, counter, 1);
}

void CirculatorySystemAnimations::Button_OnPreviousClicked() {
    StepClip(animatorCompChild.get(), circulatoryAnimationClips, counter, -1);
}

void CirculatorySystemAnimations::PlayClip() { PlayClipAt(animatorCompChild.get(), circulatoryAnimationClips, counter); }

// --- CirculatorySystem ---------------------------------------------------------------------------

void CirculatorySystem::ResetCirculatorySystem() { SetDefaultsOfCirculatorySystem(); }

void CirculatorySystem::SetDefaultsOfCirculatorySystem() {
    // The hint goes first, while the panel may still be active: DisappearAfterFewSec plays nothing
    // on an inactive object.
    if (animPlayPasueRel) {
        animPlayPasueRel->HideText();
        animPlayPasueRel->DeactivatePlayAndPauseButton();
    }
    kit::Show(nonAnimation, true);
    kit::Show(humanModel, true);
    kit::Show(theHeart, false);
    kit::Show(theHeartLabels, false);
    Rotator(gameObject(), true);
    if (auto* cams = GameController::instance.get()) cams->SwitchToCamera(true);
    kit::Show(animationRelated, false);
    Upright(transform());
    // A second reset within the same frame drops the first one's waiting routine, so just one is
    // left to show the labels.
    StopAllCoroutines();
    StartCoroutine(LabelsAfterAFrame());
    if (auto* ui = UI_Manager::instance.get()) ui->ToggleLabelButton(true);
}

// The labels come back one frame after the reset, once the model they point at stands again.
engine::Routine CirculatorySystem::LabelsAfterAFrame() {
    co_await engine::WaitForEndOfFrame{};
    kit::Show(humanLabels, true);
    co_await engine::WaitForEndOfFrame{};
}

// --- ActivateHeart -------------------------------------------------------------------------------

void ActivateHeart::OnMouseDown() { ActivateHeartMethod(); }

// This component sits on the human model, so hiding that model can switch off its own object; the
// rest of the method still runs to its end.
void ActivateHeart::ActivateHeartMethod() {
    kit::Show(humanModel, false);
    kit::Show(humanModelLabels, false);
    kit::Show(heartModel, true);
    kit::Show(heartModelLabels, true);
    kit::Show(playAnimationButton, true);
    kit::Show(clickOnHeart, false);
    // The step is reported before the next instruction is asked for, so the guidance already knows
    // the heart was chosen.
    kit::ReportStep(kHeartChosen);
    if (auto* ui = UI_Manager::instance.get()) ui->ShowNextInstructionIfInstActive();
}

// --- ShowHeartAnimationsTexts --------------------------------------------------------------------

void ShowHeartAnimationsTexts::Start() { PlayOpeningState(this, "the heart's animator"); }

void ShowHeartAnimationsTexts::ShowText(const std::string& text) {
    if (animPlayPauseTextRel) animPlayPauseTextRel->ShowText(text);
}

void ShowHeartAnimationsTexts::Trigger_HideText() {
    if (animPlayPauseTextRel) animPlayPauseTextRel->HideText();
}

}  // namespace TransportationInAnimalsAndPlants
