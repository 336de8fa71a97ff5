#include "experiments/biology/transportation/Circulatory.h"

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
constexpr float kHeartAnimationSpeed = 0.5f;
constexpr char kAllStepsInOne[] = "AllStepsInOne";

void ShowButton(const engine::Ref<engine::Button>& b, bool on) {
    if (b) kit::Show(b->gameObject(), on);
}
void Upright(engine::Transform* t) { t->localRotation = engine::Quaternion::Euler({0, 0, 0}); }
void Rotator(engine::GameObject* go, bool on) {
    if (auto* r = go->GetComponent<ObjectRotator>()) {
        r->set_enabled(on);
        r->_isRotating = false;
    }
}
}  // namespace

// --- AnimPlayPauseTextRelated --------------------------------------------------------------------

void AnimPlayPauseTextRelated::Start() {
    if (playButton) playButton->onClick.AddListener([this] { Play(); });
    if (pauseButton) pauseButton->onClick.AddListener([this] { Pause(); });
    for (auto* b : {previousButton.get(), nextButton.get()}) {
        if (!b) continue;
        b->onClick.AddListener([this] {
            ShowButton(previousButton, false);
            ShowButton(nextButton, false);
            DisappearAfterFewSec();
        });
        kit::Show(b->gameObject(), false);
    }
}

void AnimPlayPauseTextRelated::Play() {
    ShowButton(playButton, false);
    ShowButton(pauseButton, true);
    engine::Time::timeScale = 1;
}

// Time stopped freezes the whole scene: the animation, its text events and every timed routine.
void AnimPlayPauseTextRelated::Pause() {
    ShowButton(playButton, true);
    ShowButton(pauseButton, false);
    engine::Time::timeScale = 0;
}

void AnimPlayPauseTextRelated::ShowText(const std::string& text) {
    kit::SetText(hintText.get(), text);
    if (textPanel) textPanel->Play(hintTextAppear_Clip, -1, 0);
    isShowingText = true;
}

void AnimPlayPauseTextRelated::HideText() {
    if (uiCanvas) transform()->SetParent(uiCanvas->transform(), false);
    if (isShowingText) {
        DisappearAfterFewSec();
        isShowingText = false;
    }
}

void AnimPlayPauseTextRelated::ActivatePreviousNextButton() {
    ShowButton(previousButton, true);
    ShowButton(nextButton, true);
}

void AnimPlayPauseTextRelated::ActivatePauseButton() {
    ShowButton(playButton, false);
    ShowButton(pauseButton, true);
}

void AnimPlayPauseTextRelated::DeactivatePlayAndPauseButton() {
    ShowButton(playButton, false);
    ShowButton(pauseButton, false);
}

void AnimPlayPauseTextRelated::DisappearAfterFewSec() {
    if (gameObject()->activeInHierarchy() && textPanel) textPanel->Play(hintTextDisppear_Clip, -1, 0);
}

// --- CirculatorySystemAnimations -----------------------------------------------------------------

void CirculatorySystemAnimations::Start() {
    if (playAnim_Button) playAnim_Button->onClick.AddListener([this] { Button_StartPlayingAnimation(); });
    if (circulatoryAnimationClips.empty()) kit::ReportMissing("the heart's animation clips", this);
}

void CirculatorySystemAnimations::Button_StartPlayingAnimation() {
    Upright(transform());
    if (auto* cams = GameController::instance.get()) cams->SwitchToCamera(false);
    kit::Show(nonAnimChild, false);
    if (animatorCompChild) kit::Show(animatorCompChild->gameObject(), true);
    ShowButton(playAnim_Button, false);
    if (animPlayPauseRelated) kit::Show(animPlayPauseRelated->gameObject(), true);
    PlayClip();
    Rotator(gameObject(), false);
    if (auto* ui = UI_Manager::instance.get()) ui->ToggleLabelButton(false);
    if (animPlayPauseRelated) animPlayPauseRelated->ActivatePauseButton();
}

void CirculatorySystemAnimations::Button_OnNextClicked() {
    if (counter >= static_cast<int>(circulatoryAnimationClips.size()) - 1) return;
    ++counter;
    PlayClip();
}

void CirculatorySystemAnimations::Button_OnPreviousClicked() {
    if (counter <= 0) return;
    --counter;
    PlayClip();
}

void CirculatorySystemAnimations::PlayClip() {
    if (!animatorCompChild || counter < 0 || counter >= static_cast<int>(circulatoryAnimationClips.size())) return;
    animatorCompChild->Play(circulatoryAnimationClips[counter]);
}

// --- CirculatorySystem ---------------------------------------------------------------------------

void CirculatorySystem::ResetCirculatorySystem() { SetDefaultsOfCirculatorySystem(); }

void CirculatorySystem::SetDefaultsOfCirculatorySystem() {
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

void ActivateHeart::ActivateHeartMethod() {
    kit::Show(humanModel, false);
    kit::Show(humanModelLabels, false);
    kit::Show(heartModel, true);
    kit::Show(heartModelLabels, true);
    kit::Show(playAnimationButton, true);
    kit::Show(clickOnHeart, false);
    kit::ReportStep(kHeartChosen);
}

// --- ShowHeartAnimationsTexts --------------------------------------------------------------------

void ShowHeartAnimationsTexts::Start() {
    if (auto* a = gameObject()->GetComponent<engine::Animator>()) {
        a->speed = kHeartAnimationSpeed;
        a->Play(kAllStepsInOne);
    } else {
        kit::ReportMissing("the heart's animator", this);
    }
}

void ShowHeartAnimationsTexts::ShowText(const std::string& text) {
    if (animPlayPauseTextRel) animPlayPauseTextRel->ShowText(text);
}

void ShowHeartAnimationsTexts::Trigger_HideText() {
    if (animPlayPauseTextRel) animPlayPauseTextRel->HideText();
}

}  // namespace TransportationInAnimalsAndPlants
