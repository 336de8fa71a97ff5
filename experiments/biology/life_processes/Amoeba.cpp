#include "experiments/biology/life_processes/Amoeba.h"

#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "experiments/biology/life_processes/Camera.h"
#include "experiments/biology/life_processes/Frame.h"
#include "experiments/biology/life_processes/LabFrame.h"

namespace LifeProcesses {

// --- the bench -------------------------------------------------------------------------------

void HetetrophicController::AmoebaSlideShow() {
    isMicroScopicView = true;
    kit::Show(microscopicView, true);
    kit::Show(heteroscopicModel, false);
    kit::Show(biologyLab, false);
    if (auto* a = AmoebaController::instance.get()) a->StartPlasmaCycle();
}

void HetetrophicController::HetrophicReset() {
    if (auto* ui = UIManegerLifeProcess::instance.get()) {
        ui->isPlayPause = true;
        ui->PlayPause();
    }
    if (auto* d = WaterDropperSelect::instance.get()) {
        d->isDropperSel = d->isSlideReady = false;
        kit::Show(d->waterDrop, false);
        SetBool(d->waterDropAnim, "IsDropperSet", false);
        SetBool(d->glassSlideAnim, "IsGlassSet", false);
    }
    if (auto* s = SlideClick::instance.get()) {
        s->isSlideClick = false;
        kit::Show(s->microScopicButton, false);
        SetBool(s->slideAnim, "IsGlassSet", false);
    }
    isMicroScopicView = false;
}

void HetetrophicController::ExitQuiz() { kit::Show(quizPanel, false); }

// A press that does nothing (the dropper again, the slide before its drop) moves no instruction card
// on: the card would ask for a step ahead of the bench.
void WaterDropperSelect::OnMouseDown() {
    if (!isDropperSel) {
        isDropperSel = true;
        kit::Show(objcetClickkMessg, false);
        SetBool(waterDropAnim, "IsDropperSet", true);
        NextCard();
    }
    kit::ReportStep(kDropperStep);
}

void WaterDropperSelect::EnableWaterDropSlide() { kit::Show(waterDrop, true); }

void WaterDropperSelect::PlaceGlassSlide() {
    isSlideReady = true;
    SetBool(glassSlideAnim, "IsGlassSet", true);
}

// The slide's step is done only when the slide goes to the stage: a press before the dropper has
// covered it moves nothing, and the hint stays on the dropper.
void SlideClick::OnMouseDown() {
    auto* dropper = WaterDropperSelect::instance.get();
    if (!isSlideClick && dropper && dropper->isSlideReady) {
        isSlideClick = true;
        SetBool(slideAnim, "IsGlassSet", true);
        kit::ReportStep(kSlideStep);
        NextCard();
    }
}

void SlideClick::EnableMichroScopicB() { kit::Show(microScopicButton, true); }

// --- the slide view --------------------------------------------------------------------------

void AmoebaController::Start() {
    if (auto* cam = CameraSwitch::instance.get()) cam->isMicroscopicView = false;
    plasmaGelTillingC = 2;
    StartPlasmaCycle();
}

// One cycle at a time: a cycle added at every opening of the slide view would step the texture
// faster after each reset.
void AmoebaController::StartPlasmaCycle() {
    StopCoroutine(plasmaCycle_);
    plasmaCycle_ = StartCoroutine(PlasmaGelMovement());
}

void AmoebaController::PlasmaStep() {
    plasmaGelTillingC += 1;
    if (plasmaGel) plasmaGel->SetTextureScale("_MainTex", {plasmaGelTillingC, plasmaGelTillingC});
    if (plasmaGelTillingC > 5) plasmaGelTillingC = 2;
}

engine::Routine AmoebaController::PlasmaGelMovement() {
    for (;;) {
        co_await engine::WaitForSeconds(0.5f);
        PlasmaStep();
    }
}

void AmoebaController::AmoebaReset() {
    if (auto* cam = CameraSwitch::instance.get()) cam->AfterMichroscopicView();
    SetBool(amoebaAnim, "IsAmoebaMove", false);
    if (InInstructionMode()) Interactable(exitAmoebaB, true);
    Invoke("AmoebaResetDelay", 1);
}

void AmoebaController::AmoebaResetDelay() {
    if (amoebaAnim) amoebaAnim->set_enabled(true);
    SetBool(amoebaAnim, "IsAmoebaMove", true);
}

void AmoebaController::AmoebaExit() {
    auto* cam = CameraSwitch::instance.get();
    bool slideView = cam && cam->isMicroscopicView;
    if (InInstructionMode() && slideView)
        if (auto* tabs = SelectTabMananger::instance.get())
            if (auto* b = tabs->TabAt(1)) b->interactable = true;
    auto* het = HetetrophicController::instance.get();
    if (het) {
        kit::Show(het->heteroscopicModel, true);
        kit::Show(het->microscopicView, false);
    }
    if (auto* sub = SelectSubTabManeger::instance.get()) kit::Show(sub->chemistryLab, true);
    plasmaGelTillingC = 2;
    if (het) {
        kit::Show(het->exitRessetAndPlayPanel, false);
        kit::Show(het->quizPanel, false);
    }
    // Left mid-feeding, the stage's caption goes with the slide (the clip that would hide it stops).
    if (auto* steps = AmoebaAnimationStep::instance.get()) steps->DisabelNameSteps();
    if (cam && slideView) cam->LeaveSlideView();
    if (auto* ui = UIManegerLifeProcess::instance.get()) ui->ResetScene();
    if (cam) cam->isMicroscopicView = false;
    if (auto* sub = SelectSubTabManeger::instance.get()) kit::Show(sub->cameraButton, true);
    if (auto* tabs = SelectTabMananger::instance.get()) kit::Show(tabs->tabAll, true);
    if (auto* ui = UIManegerLifeProcess::instance.get()) kit::Show(ui->resetButton, true);
    // The feeding watched (its quiz finished, or the slide left): the guidance moves on from it.
    if (slideView) kit::ReportStepAtGate(kAmoebaFeedsStep);
}

// --- captions --------------------------------------------------------------------------------

void AmoebaAnimationStep::EnableNameSteps() {
    kit::Show(stepNamepanel, true);
    kit::Show(stepdiscriptionPanel, true);
}

void AmoebaAnimationStep::DisabelNameSteps() {
    kit::Show(stepNamepanel, false);
    kit::Show(stepdiscriptionPanel, false);
}

void AmoebaAnimationStep::Caption(const char* title, const char* text) {
    SetText(aStepsName, title);
    SetText(stepText, text);
}

void AmoebaAnimationStep::Ingestion() {
    Caption("Ingestion",
            "Amoeba uses temporary finger-like projections (Pseudopodia) which fuse over the food particle "
            "forming a food vacuole. This food vacuole is also called the temporary stomach of Amoeba.");
}

void AmoebaAnimationStep::Digestion() {
    Caption(
        "Digestion",
        "Inside the food vacuole complex substances of the food particle (carbohydrates, proteins, fat) are "
        "broken down into simpler ones by digestive enzymes.");
}

void AmoebaAnimationStep::Absorption() {
    Caption(
        "Absorption & Assimilation",
        "The digested food in the food vacuole is absorbed within the cytoplasm through the cells lining the "
        "alimentary cavity to provide energy requirements for Amoeba\u2019s growth.");
}

void AmoebaAnimationStep::Egestion() {
    Caption("Egestion",
            "The remaining or undigested food particle is moved to the surface of the organism and excreted "
            "through the cell membrane that ruptures at the site of attachment of old food vacuole.");
}

void AmoebaAnimationStep::QuizModeOn() {
    auto* het = HetetrophicController::instance.get();
    if (het) kit::Show(het->quizPanel, true);
    // The amoeba's own quiz: the one in its quiz panel (the blood-pressure bench has another).
    QuizUI* quiz = het && het->quizPanel ? het->quizPanel->GetComponentInChildren<QuizUI>(true) : nullptr;
    if (!quiz) quiz = QuizUI::instance.get();
    if (quiz) quiz->Retry();
}

}  // namespace LifeProcesses
