/*
 * Leads from the kidney to its opened inside, then to the nephron and its urine formation
 * animation. Clicks on the models call the controller, which swaps the visible objects, locks the
 * camera and plays, pauses or stops the animation. The step methods change the caption and the
 * highlighted stretch as the animation moves on, and the last one stops it through the controller.
 * Pausing works through the global time scale, so each way out of the animation has to set it back
 * to 1.
 */
#include "experiments/biology/life_processes/Nephron.h"

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "experiments/biology/life_processes/Camera.h"
#include "experiments/biology/life_processes/Frame.h"
#include "experiments/biology/life_processes/LabFrame.h"
#include "framework/labels/LabelsManager.h"

namespace LifeProcesses {

using engine::Time;

void NephronController::Start() { SetText(labelText, "Kidney"); }

static void ZoomSlider(bool on) {
    if (auto* sub = SelectSubTabManeger::instance.get()) kit::Show(sub->camZoomSlider, on);
}
static void Orbit(bool on) {
    if (auto* m = MouseMovement::instance.get()) m->set_enabled(on);
}
static void FrontAt60() {
    LifeProcesses::FrontView();
    SetFieldOfView(60);
}

void NephronController::OpenKidney() {
    FrontAt60();
    // The collider stays off while the kidney is open, so a second click cannot report the step
    // again; NephronReset turns it back on.
    if (kidneyCol) kidneyCol->set_enabled(false);
    kit::Show(kidneyInside, true);
    kit::Show(kidneyOutside, false);
    NextCard();
    kit::ReportStep(kKidneyStep);
}

void NephronController::ShowNephron() {
    kit::Show(nephronObject, true);
    kit::Show(kindney, false);
    SetText(labelText, "Nephron");
    kit::Show(nepronAnimPlayCon, true);
    if (auto* ui = UIManegerLifeProcess::instance.get()) kit::Show(ui->resetButton, false);
    // StartNepronAnimation is a toggle, so the flag must be false here for the call to play rather
    // than pause.
    isNepronAnimPause = false;
    StartNepronAnimation();
    if (auto* tabs = SelectTabMananger::instance.get()) kit::Show(tabs->tabAll, false);
    // The front view is set first and the zoom slider and orbit are locked after it, so the
    // animation is watched from a fixed position.
    FrontAt60();
    ZoomSlider(false);
    Orbit(false);
    NextCard();
    kit::ReportStep(kNephronClickStep);
}

// A part of the model is known by one renderer and drawn by it and the pieces under it (the
// tubule bends through many stretches): the look goes to all of them.
static void Dress(const engine::Ref<engine::MeshRenderer>& part,
                  const std::shared_ptr<engine::Material>& look) {
    if (!part) return;
    // Passing true includes inactive children, so pieces hidden at the moment also have the right
    // look when they appear.
    for (auto* r : part->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true))
        r->set_sharedMaterial(look);
}

// The nephron part and the glomerulus share one pair of materials, while the aorta has its own.
// See-through is used while the animation plays, so that the blood flow inside can be seen.
void NephronController::Materials(bool seeThrough) {
    Dress(neprhonPart, seeThrough ? ureteTransMat : ureterMat);
    Dress(glomorulus, seeThrough ? ureteTransMat : ureterMat);
    Dress(aorta, seeThrough ? aortaTransMat : aortaMat);
}

void NephronController::HideLabels() {
    // The labels call is a toggle: without the test it would bring up labels that are already
    // hidden.
    if (LabelsManager && LabelsManager->isShowingLabel) LabelsManager->OnClick_ToggleShowHideLabels();
}

void NephronController::StartNepronAnimation() {
    // The flag is read before it is flipped, so it says what the next call does: false plays and
    // leaves true, and the call after that pauses and leaves false.
    bool play = !isNepronAnimPause;
    isNepronAnimPause = !isNepronAnimPause;
    if (play) {
        Time::timeScale = 1;
        isNAnimStart = true;
        ShowPlayPause(playPauseB, false);
        Interactable(exitNB, true);
        Interactable(resetNephronNB, true);
        kit::Show(displayTextPanel, true);
        if (auto* sub = SelectSubTabManeger::instance.get()) kit::Show(sub->cameraButton, false);
        kit::Show(bloodFlowObject, true);
        Materials(true);
    } else {
        // Stops scaled time for the whole scene, not just the nephron. Exit and reset are locked
        // until play is pressed again.
        Time::timeScale = 0;
        ShowPlayPause(playPauseB, true);
        Interactable(exitNB, false);
        Interactable(resetNephronNB, false);
    }
    HideLabels();
}

// Returns the scene to its state before play, also from a pause. The flag ends up false, so the
// next StartNepronAnimation plays, and the camera is free again.
void NephronController::StopNephronAnimation() {
    kit::Show(displayTextPanel, false);
    kit::Show(bloodFlowObject, false);
    Materials(false);
    // Has to be tested before isNAnimStart is cleared below, or the highlights would stay on.
    if (isNAnimStart)
        if (auto* steps = NephronAnimationSteps::instance.get()) steps->DisableHighlightPart();
    isNepronAnimPause = false;
    Time::timeScale = 1;
    ShowPlayPause(playPauseB, true);
    isNAnimStart = false;
    ZoomSlider(true);
    Orbit(true);
    FrontAt60();
}

void NephronController::ResetNephronAnimation() {
    StopNephronAnimation();
    isNepronAnimPause = false;
    // Playing starts again half a second after the stop. The stop has also freed the camera, and
    // StartNepronAnimation does not lock it, so CamLock follows at one second.
    Invoke("StartNepronAnimation", 0.5f);
    Invoke("CamLock", 1);
}

void NephronController::CamLock() {
    ZoomSlider(false);
    Orbit(false);
}

void NephronController::NephronReset() {
    SetText(labelText, "Kidney");
    if (kidneyCol) kidneyCol->set_enabled(true);
    kit::Show(kindney, true);
    kit::Show(kidneyOutside, true);
    kit::Show(kidneyInside, false);
    kit::Show(nephronObject, false);
    kit::Show(nepronAnimPlayCon, false);
    if (auto* tabs = SelectTabMananger::instance.get()) kit::Show(tabs->tabAll, true);
    // Stopping is needed only if the animation was started; otherwise the materials and the time
    // scale are already as they should be.
    if (isNAnimStart) StopNephronAnimation();
    // Drops a restart still waiting from ResetNephronAnimation. If the student leaves within that
    // half second, the animation would otherwise begin with the nephron already hidden.
    CancelInvoke();
    if (auto* ui = UIManegerLifeProcess::instance.get()) kit::Show(ui->resetButton, true);
}

void NephronAnimationSteps::FirstDiplayTest() {
    SetText(stepsTitle, "Glomerular Filtration");
    SetText(nepDiplayText,
            "Blood flows into the Glomerulus where waste dissolves into the Bowman\u2019s capsule and then "
            "through "
            "the Proximal convoluted tubule.");
}

void NephronAnimationSteps::SecoundDisplayText() {
    SetText(stepsTitle, "Reabsorption and Secretion");
    SetText(nepDiplayText,
            "From Proximal convoluted tubule the dissolved substances go through the Loop of Henle where "
            "water and "
            "useful salts are absorbed back into the blood vessel.");
}

void NephronAnimationSteps::ThridDisplayText() {
    SetText(stepsTitle, "Excretion");
    SetText(nepDiplayText,
            "The liquid waste product (now urine) trickles through the Distal convoluted tubule via "
            "Collective duct "
            "and into the Bladder.");
}

// The five highlight methods form a chain: from the second on, each hides its predecessor's object
// before showing its own. They must run in this order, because a skipped step leaves the earlier
// highlight visible.
void NephronAnimationSteps::FiltarationStart() { kit::Show(filtarationTextPs, true); }
void NephronAnimationSteps::ReAbsorptionStart() {
    kit::Show(filtarationTextPs, false);
    kit::Show(PCT, true);
}
void NephronAnimationSteps::Secretion() {
    kit::Show(PCT, false);
    kit::Show(loopOfHenel, true);
}
void NephronAnimationSteps::DistilTubule() {
    kit::Show(loopOfHenel, false);
    kit::Show(DC, true);
}
void NephronAnimationSteps::ColleectingTubule() {
    kit::Show(DC, false);
    kit::Show(collectingTubule, true);
}
// The end of the animation takes the same path as a manual stop, so highlights, materials and
// camera are restored there too.
void NephronAnimationSteps::StopUrineFormationProcess() {
    if (auto* n = NephronController::instance.get()) n->StopNephronAnimation();
}
void NephronAnimationSteps::DisableHighlightPart() {
    // Hides all five, since a stop can come at any stage. The list holds addresses, so the
    // references themselves are not copied.
    for (auto* o : {&filtarationTextPs, &PCT, &loopOfHenel, &DC, &collectingTubule}) kit::Show(*o, false);
}

void KidneyClick::OnMouseDown() {
    if (auto* n = NephronController::instance.get()) n->OpenKidney();
}

void NephronClick::OnMouseDown() {
    if (auto* n = NephronController::instance.get()) n->ShowNephron();
    auto* ui = UIManegerLifeProcess::instance.get();
    // The hint waits for the help delay kept by the UI manager, or for no time at all if there is
    // no manager.
    Invoke("DelayNepGuidanceCHelp", ui ? ui->cHelpDelay : 0.f);
}

void NephronClick::DelayNepGuidanceCHelp() { kit::ReportStepAtGate(kUrineFormationStep); }

}  // namespace LifeProcesses
