/*
 * Drives the excretory panel, where a click on the model turns between the whole person and the
 * single kidney, and the play button replaces the still kidney with the animated one. The
 * animation's events send their texts to the same kind of player panel the heart uses, and clip
 * stepping and the opening state come from the circulatory code's helpers. ExcretorySyst brings
 * everything back to the person, relying on KidneySelection to reset its view and its flag
 * together.
 */
#include "experiments/biology/transportation/Excretory.h"

#include "engine/core/ComponentQueries.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "experiments/biology/transportation/Cameras.h"
#include "experiments/biology/transportation/Circulatory.h"
#include "experiments/biology/transportation/Frame.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"

namespace TransportationInAnimalsAndPlants {

// --- KidneySelection -----------------------------------------------------------------------------

void KidneySelection::Start() {
    isOnFullModel = true;
    kit::Show(fullHumanoidModel, true);
}

void KidneySelection::OnMouseDown() {
    // The flag says which view is up, so clicks alternate: the first shows the kidney, the second
    // the person, the third the kidney again. Only the turn to the kidney reports a step.
    if (isOnFullModel) {
        ShowKidneySpecific();
        isOnFullModel = false;
        kit::ReportStep(kKidneyChosen);
        if (auto* ui = UI_Manager::instance.get()) ui->ShowNextInstructionIfInstActive();
    } else {
        ShowFullModelSpecific();
        isOnFullModel = true;
    }
}

// The model turned by a drag stands square again for each view.
void KidneySelection::Upright() {
    // Climbs from this object towards the root and squares the first one that carries a rotator,
    // since that is the one a drag turns. With none on the way, nothing changes.
    for (engine::Transform* t = transform(); t; t = t->parent())
        if (t->gameObject()->GetComponent<ObjectRotator>()) {
            // The namespace must be spelled out: inside this class the plain name finds the member
            // without parameters, which hides the free function.
            TransportationInAnimalsAndPlants::Upright(t);
            return;
        }
}

void KidneySelection::ShowKidneySpecific() {
    kit::Show(fullHumanoidModel, false);
    kit::Show(clickPrompt, false);
    kit::Show(kidneyModel, true);
    kit::Show(kidneyPicWithParts, true);
    kit::Show(playButton, true);
    Upright();
}

void KidneySelection::ShowFullModelSpecific() {
    kit::Show(fullHumanoidModel, true);
    kit::Show(clickPrompt, true);
    kit::Show(labels, true);
    kit::Show(kidneyModel, false);
    kit::Show(kidneyPicWithParts, false);
    kit::Show(playButton, false);
    Upright();
}

void KidneySelection::ResetKidneySelect() {
    // Flag and view change together; a flag left at false would make the next click show the
    // person again instead of the kidney.
    isOnFullModel = true;
    ShowFullModelSpecific();
}

// --- KidnyAnimations -----------------------------------------------------------------------------

void KidnyAnimations::Start() {
    if (playAnim_Button) playAnim_Button->onClick.AddListener([this] { Button_StartPlayingAnimation(); });
}

// The animated kidney plays its own opening state as it appears: no clip is started here.
void KidnyAnimations::Button_StartPlayingAnimation() {
    // Unlike the heart's start, this leaves the model's turn and its rotator alone.
    if (auto* cams = GameController::instance.get()) cams->SwitchToCamera(false);
    kit::Show(nonAnimChild, false);
    kit::Show(animatorCompChild, true);
    kit::Show(playAnim_Button, false);
    kit::Show(animPlayPauseRelated, true);
    if (auto* ui = UI_Manager::instance.get()) ui->ToggleLabelButton(false);
    kit::Show(kidneyPartsPic, false);
    if (animPlayPauseRelated) animPlayPauseRelated->ActivatePauseButton();
    kit::ReportStep(kKidneyPlayed);
}

// The list is this component's own, whatever its name says. From counter 0, next plays index 1, if
// there is one.
void KidnyAnimations::Button_OnNextClicked() { StepClip(animatorCompChild.get(), circulatoryAnimationClips, counter, 1); }

// At counter 0 this asks for -1, so StepClip returns and the current clip plays on.
void KidnyAnimations::Button_OnPreviousClicked() {
    StepClip(animatorCompChild.get(), circulatoryAnimationClips, counter, -1);
}

// --- ShowKidneyAnimationsTexts -------------------------------------------------------------------

void ShowKidneyAnimationsTexts::Start() { PlayOpeningState(this, "the kidney's animator"); }

void ShowKidneyAnimationsTexts::ShowText(const std::string& text) {
    if (animPlayPauseTextRel) animPlayPauseTextRel->ShowText(text);
}

void ShowKidneyAnimationsTexts::Trigger_HideText() {
    if (animPlayPauseTextRel) animPlayPauseTextRel->HideText();
}

// --- ExcretorySyst -------------------------------------------------------------------------------

void ExcretorySyst::ResetExperiment() { SetDefaultsOfExretorySystem(); }

void ExcretorySyst::SetDefaultsOfExretorySystem() {
    if (animPlayPauseRel) {
        // Hidden before animationRelated goes off below, as the slide out needs an active panel.
        animPlayPauseRel->HideText();
        animPlayPauseRel->DeactivatePlayAndPauseButton();
    }
    Upright(transform());
    kit::Show(nonAnimRelated, true);
    if (kidneySelection) kidneySelection->ResetKidneySelect();
    kit::Show(animationRelated, false);
    if (auto* cams = GameController::instance.get()) cams->SwitchToCamera(true);
    if (auto* ui = UI_Manager::instance.get()) ui->ToggleLabelButton(true);
}

}  // namespace TransportationInAnimalsAndPlants
