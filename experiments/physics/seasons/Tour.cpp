/*
 * Leads a first visit through the camera lessons, from the objective to zoom, pan and then the
 * focus button. A lesson ends when CameraHandler notices the gesture and calls Zoomed or Panned,
 * or when CameraZoom or CameraPan does so directly. CameraHandler is enabled as the zoom lesson
 * opens and disabled as the pan ends, and its isScrolling marks the stage between the two.
 */
#include "experiments/physics/seasons/Tour.h"

#include "engine/core/ComponentQueries.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/seasons/EarthRotation.h"
#include "experiments/physics/seasons/Frame.h"

namespace Seasons {

kit::FirstVisitProfile TourProfile() {
    kit::FirstVisitProfile p;
    p.key = "seasons";
    p.objectiveTarget = {0, -1000};
    p.missingKeyLog = "";
    p.names.objectiveRect = "objectiveTransform";
    p.names.exitControl = "exitInstruction";
    p.names.guidedImage = "instructionImage";
    p.names.imageEffect = "postProcessing";
    p.names.guidedProfile = "instructionMode";
    p.names.exit = "ExitInstructinoMode";
    p.names.objectiveNext = "ObjectiveNextClick";
    return p;
}

namespace {

void Lock(const engine::Ref<engine::GameObject>& go) {
    if (auto* b = go ? go->GetComponent<engine::Button>() : nullptr) b->interactable = false;
}

void Lock(const engine::Ref<engine::Button>& b) {
    if (b) b->interactable = false;
}

CameraHandler* Handler(const engine::Ref<engine::GameObject>& holder) {
    return holder ? holder->GetComponent<CameraHandler>() : nullptr;
}

}  // namespace

void InstructionDataScriptSeasons::LockLab() {
    if (ButtonClick* panel = ButtonClick::instance.get())
        for (const auto* b : {&panel->focusButton, &panel->checkSeasonB, &panel->resetButton, &panel->backButton,
                              &panel->eStopsRevolvingButton, &panel->eStopsRotatignButton})
            Lock(*b);
    Lock(resetButtonMainButton);
    if (EarthRotation* earth = EarthRotation::instance.get())
        for (const auto* b : {&earth->indiaButton, &earth->australiaButton, &earth->canadaButton, &earth->southAfricaButton})
            Lock(*b);
    // With the handler disabled its Update does not run, so neither drag nor wheel moves the view
    // until ObjectiveNextClick.
    if (CameraHandler* h = Handler(gameManenger)) h->set_enabled(false);
}

void InstructionDataScriptSeasons::ObjectiveNextClick() {
    kit::Show(objectivePanel, false);
    // The panel closes outside the tour too, but only the tour goes on to the zoom lesson.
    if (!isInstructionClick) return;
    if (CameraHandler* h = Handler(gameManenger)) h->set_enabled(true);
    kit::Show(cameraZoomI, true);
}

void InstructionDataScriptSeasons::Zoomed() {
    if (CameraHandler* h = Handler(gameManenger)) h->isScrolling = true;
    kit::Show(cameraZoomI, false);
    kit::Show(cameraPanI, true);
}

void InstructionDataScriptSeasons::Panned() {
    // Whatever size the zoom lesson left, say 3, the focus step starts from 7.5.
    if (engine::Camera* cam = engine::Camera::main()) cam->orthographicSize = kTourAfterPan;
    if (CameraHandler* h = Handler(gameManenger)) {
        // Lowered so that a later mouse release is not taken for another pan.
        h->isScrolling = false;
        h->set_enabled(false);
    }
    kit::Show(cameraPanI, false);
    kit::Show(focusSunAndEarthI, true);
    // Undoes LockLab for this one button; the others stay locked for their own steps.
    if (ButtonClick* panel = ButtonClick::instance.get())
        if (auto* b = panel->focusButton ? panel->focusButton->GetComponent<engine::Button>() : nullptr)
            b->interactable = true;
}

void InstructionDataScriptSeasons::CameraZoom() {
    if (!isInstructionClick) return;
    // Size 7 is not below kTourZoomedIn, so CameraHandler's own test would not pass on it; Zoomed
    // is called directly.
    if (engine::Camera* cam = engine::Camera::main()) cam->orthographicSize = kTourZoomButton;
    Zoomed();
}

void InstructionDataScriptSeasons::CameraPan() {
    if (!isInstructionClick) return;
    Panned();
}

}  // namespace Seasons
