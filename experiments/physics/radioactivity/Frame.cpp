/*
 * Holds the screen controls, the guided tour and the fixed camera views. The tour is a chain of
 * stages: the bench's own actions call its handlers, and a handler returns unless the tour stands
 * at its stage, then swaps the hints, changes which controls are usable and moves on. That test
 * lets the bench report each action without knowing where the tour is. LockLab has to run first,
 * since the handlers hand back only the controls their lesson needs. The views glide the camera to
 * a pose and then let the orbit take over from there.
 */
#include "experiments/physics/radioactivity/Frame.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/kit/camera/CameraViews.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/radioactivity/Decay.h"
#include "experiments/physics/radioactivity/Isotopes.h"

namespace Radioactivity {

namespace {
using kit::Show;
// Null while no tour is on; the screen and view methods then work without reporting to it.
InstructionDataScriptRadioactivity* Tour() { return InstructionDataScriptRadioactivity::On(); }
MouseMovement* Cam() { return MouseMovement::instance.get(); }
// Turns the whole camera behaviour on or off, which is how the tour keeps the view still between
// camera lessons.
void Orbit(bool on) {
    if (MouseMovement* c = Cam()) c->set_enabled(on);
}
void ZoomTo(float fov) {
    if (MouseMovement* c = Cam()) c->TourZoom(fov);
}
constexpr char kEnablePaths[] = "Enable Alpha, Beta and Gamma Particles Travel path";
constexpr char kDisablePaths[] = "Disable Alpha, Beta and Gamma Particles Travel path";

// The chain's places, in the order the hints come.
enum Stage {
    // A handler names its own stage and the next, so a new lesson needs both its place here and a
    // change in the handler before it. Answered and AnswerReset serve two stages, carbon's and
    // lead's. No handler here acts at kDone, so the tour rests there.
    kObjective = 1, kLeft, kFront, kZoom, kOrbit, kShowLabels, kHideLabels, kCarbon, kPathsOn, kPathsOff,
    kAnswerCarbon, kNitrogen, kDecayCarbon, kMagnetic, kMulti, kChart, kAnswerLead, kLead, kChainEnd, kDone
};
}  // namespace

// --- the screen manager ----------------------------------------------------------------------------

void UIManagerRadioactivity::Awake() {
    Thin::Awake();
    engine::Time::timeScale = 1;
    Caption(false);
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer && backButton)
        backButton->gameObject()->SetActive(false);
}

// The caption says what the next press will do: while the paths are shown it offers to disable
// them.
void UIManagerRadioactivity::Caption(bool paths) {
    if (showTravelPath) kit::SetText(kit::FindTextComponent(showTravelPath->gameObject()), paths ? kDisablePaths : kEnablePaths);
}

// Showing brings up only the current field's three paths, while hiding clears both fields' paths.
// The tour's lesson on showing them counts only in the electric field.
void UIManagerRadioactivity::RaysToggle() {
    const bool wereShown = isRaysEnable;
    isRaysEnable = !isRaysEnable;
    Decay* d = Decay::Get();
    if (wereShown) {
        if (d) d->HidePaths();
        Caption(false);
        if (auto* t = Tour()) t->PathsOff();
    } else {
        if (d)
            for (engine::GameObject* p : d->Paths(TypesFields::Electric())) Show(p, true);
        Caption(true);
        if (auto* t = Tour(); t && TypesFields::Electric()) t->PathsOn();
    }
    kit::ReportStepAtGate(kPathsStep);
}

// Puts back only the toggle's state and caption. The path objects are not touched, and the tour is
// not told, so this does not pass for the visitor's own press.
void UIManagerRadioactivity::PathsHidden() {
    // A new choice hides the paths: the toggle offers them again rather than a press that hides nothing.
    isRaysEnable = false;
    Caption(false);
}

void UIManagerRadioactivity::ShowLabels() {
    isLabelShown = true;
    Show(showLabelButton, false);
    Show(hideLabelButton, true);
    Show(labelsContainer, true);
    if (auto* t = Tour()) t->LabelsShown();
}

void UIManagerRadioactivity::HideLabels() {
    isLabelShown = false;
    Show(showLabelButton, true);
    Show(hideLabelButton, false);
    Show(labelsContainer, false);
    if (auto* t = Tour()) t->LabelsHidden();
}

// Switches the chart between two stored scales. The flag flips even when there is no chart, and
// the tour hears only of the enlarging.
void UIManagerRadioactivity::GraphEnlarge() {
    DecayTypes* types = DecayTypes::Get();
    engine::GameObject* chart = types ? types->multiStageGraph.get() : nullptr;
    const bool wasLarge = isGAraphLArge;
    isGAraphLArge = !isGAraphLArge;
    if (wasLarge) {
        if (chart) chart->transform()->localScale = multiStageGraph_OriginalScale;
        kit::ReportStep(kChartSmallStep);
    } else {
        if (chart) chart->transform()->localScale = multiStagegraph_ChangedScale;
        if (auto* t = Tour()) t->ChartEnlarged();
        kit::ReportStep(kChartBigStep);
    }
}

void UIManagerRadioactivity::ResetScene() {
    // The time scale is global rather than part of the scene, so it is put back before the scene
    // is loaded afresh.
    engine::Time::timeScale = 1;
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

// --- the tour ----------------------------------------------------------------------------------------

kit::FirstVisitProfile TourProfile() {
    kit::FirstVisitProfile p;
    p.key = "radioactivity";
    p.objectiveTarget = {0, -1450};
    p.missingKeyLog = "player pref is not there";
    p.names.objectiveRect = "objectiveTransform";
    p.names.exitControl = "exitInstructionPanel";
    p.names.guidedImage = "instructionImage";
    p.names.imageEffect = "postProcessVolume";
    p.names.guidedProfile = "instructionModeProfile";
    p.names.exit = "ExitInstruction";
    p.names.objectiveNext = "ObjectiveNextClick";
    return p;
}

// Goes through the screen manager when there is one, so that the time scale is restored along with
// the scene.
void InstructionDataScriptRadioactivity::ReloadBench() {
    if (auto* ui = UIManagerRadioactivity::Get())
        ui->ResetScene();
    else
        FirstVisitGuide::ReloadBench();
}

void InstructionDataScriptRadioactivity::LockLab() {
    // The bench's own first-frame choices come first, so that the tour's locks are the last word.
    if (auto* s = RadioactiveComponentSelection::Get()) s->Start();
    if (auto* types = DecayTypes::Get()) {
        types->Start();
        // Start does nothing if it has already run, so the single stage is chosen again here. This
        // must precede the field choice below, which selects uranium according to the decay type.
        types->SingleStageDecay();
    }
    if (auto* f = TypesFields::Get()) f->ElectrciFieldSelected();
    if (auto* v = CameraSwitchRadioactivity::Get()) v->FrontCameraView();
    if (MouseMovement* c = Cam()) {
        if (c->cameraZoomInOutSlider) c->cameraZoomInOutSlider->interactable = false;
        Usable(c->cameraZoomIn.get(), false);
        Usable(c->cameraZoomOut.get(), false);
    }
    if (auto* v = CameraSwitchRadioactivity::Get())
        for (engine::Button* b : {v->frontButton.get(), v->leftButton.get(), v->rightButton.get(), v->topButton.get()})
            Usable(b, false);
    if (auto* ui = UIManagerRadioactivity::Get()) {
        Usable(ui->backButton.get(), false);
        Usable(ui->resetButton.get(), false);
        Usable(ui->showTravelPath.get(), false);
        // Controls held as game objects go through Radioactivity::Usable, which looks up their
        // Selectable; the unqualified Usable takes those held as components, such as buttons.
        Radioactivity::Usable(ui->showLabelButton.get(), false);
        Radioactivity::Usable(ui->hideLabelButton.get(), false);
    }
    if (auto* s = RadioactiveComponentSelection::Get()) {
        for (engine::GameObject* b :
             {s->uraniumButton.get(), s->uraniumButtonMult.get(), s->carbonButton.get(), s->cobaltButton.get()})
            Radioactivity::Usable(b, false);
        Usable(s->inputValueX.get(), false);
        Usable(s->inputValueY.get(), false);
        Usable(s->okButton.get(), false);
    }
    if (auto* f = TypesFields::Get()) {
        Radioactivity::Usable(f->electricFieldB.get(), false);
        Radioactivity::Usable(f->magneticFieldB.get(), false);
    }
    if (auto* types = DecayTypes::Get()) {
        Radioactivity::Usable(types->singleStageButton.get(), false);
        Radioactivity::Usable(types->multiStageButton.get(), false);
        Radioactivity::Usable(types->multiStageGraph.get(), false);
    }
    // Comes after the front view has been asked for, and holds until FrontViewShown turns the
    // camera on for the zoom lesson.
    Orbit(false);
}

void InstructionDataScriptRadioactivity::ObjectiveNextClick() {
    Show(objectivePanel, false);  // outside the tour the button only closes the objective
    if (!At(kObjective)) return;
    // FrontViewShown here and ZoomMarked in the camera both require this flag, so the camera
    // lessons cannot move on before the objective is closed.
    isObjectiveClick = true;
    if (auto* v = CameraSwitchRadioactivity::Get()) Usable(v->leftButton.get(), true);
    Show(cameraLeftClickI, true);
    MoveTo(kLeft);
}

void InstructionDataScriptRadioactivity::LeftViewShown() {
    if (!At(kLeft)) return;
    Show(cameraLeftClickI, false);
    if (auto* v = CameraSwitchRadioactivity::Get()) {
        Usable(v->leftButton.get(), false);
        Usable(v->frontButton.get(), true);
    }
    Show(cameraFrontClickI, true);
    MoveTo(kFront);
}

void InstructionDataScriptRadioactivity::FrontViewShown() {
    MouseMovement* c = Cam();
    // The front view is also called up by OrbitDone, but the stage is kShowLabels by then, so that
    // call does not start the zoom lesson again.
    if (!At(kFront) || !isObjectiveClick || (c && c->isOrbiting)) return;
    Show(cameraFrontClickI, false);
    if (auto* v = CameraSwitchRadioactivity::Get()) Usable(v->frontButton.get(), false);
    // The camera has been off since LockLab; the visitor needs it on to zoom and then to orbit.
    Orbit(true);
    Show(cameraZoomInOutI, true);
    MoveTo(kZoom);
}

// Does the zoom for the visitor. If the camera has already marked this zoom, the stage is kOrbit
// and the call to Zoomed does nothing.
void InstructionDataScriptRadioactivity::CameraZoomInOutInstruction() {
    if (!At(kZoom)) return;
    isScrollingFunction = true;
    ZoomTo(50);
    Zoomed();
}

void InstructionDataScriptRadioactivity::Zoomed() {
    if (!At(kZoom)) return;
    Show(cameraZoomInOutI, false);
    Show(cameraOrbitI, true);
    MoveTo(kOrbit);
}

void InstructionDataScriptRadioactivity::CameraOrbitInstruction() { OrbitDone(); }

// Reached by the visitor's own release of the orbit or through CameraOrbitInstruction. A release
// during the zoom lesson is ignored, because the stage is still kZoom.
void InstructionDataScriptRadioactivity::OrbitDone() {
    if (!At(kOrbit)) return;
    if (MouseMovement* c = Cam()) {
        c->isScrolling = false;
        c->isOrbiting = true;
    }
    isScrollingFunction = false;
    Show(cameraOrbitI, false);
    Orbit(false);
    if (auto* ui = UIManagerRadioactivity::Get()) Radioactivity::Usable(ui->showLabelButton.get(), true);
    Show(showLabels, true);
    // The stage moves before FrontCameraView is called, as that call reports back to the tour.
    MoveTo(kShowLabels);
    if (auto* v = CameraSwitchRadioactivity::Get()) v->FrontCameraView();
    ZoomTo(60);
}

void InstructionDataScriptRadioactivity::LabelsShown() {
    if (!At(kShowLabels)) return;
    Show(showLabels, false);
    Show(hideLabels, true);
    if (auto* ui = UIManagerRadioactivity::Get()) {
        Radioactivity::Usable(ui->showLabelButton.get(), false);
        Radioactivity::Usable(ui->hideLabelButton.get(), true);
    }
    MoveTo(kHideLabels);
}

// From here on the pattern repeats: the control just used is locked again and only what the next
// lesson needs is opened.
void InstructionDataScriptRadioactivity::LabelsHidden() {
    if (!At(kHideLabels)) return;
    Show(hideLabels, false);
    if (auto* ui = UIManagerRadioactivity::Get()) Radioactivity::Usable(ui->hideLabelButton.get(), false);
    Show(selectcarbonI, true);
    if (auto* s = RadioactiveComponentSelection::Get()) Radioactivity::Usable(s->carbonButton.get(), true);
    MoveTo(kCarbon);
}

void InstructionDataScriptRadioactivity::CarbonChosen() {
    if (!At(kCarbon)) return;
    Show(selectcarbonI, false);
    if (auto* s = RadioactiveComponentSelection::Get()) Radioactivity::Usable(s->carbonButton.get(), false);
    Show(showAlphGammaAndBetaPathI, true);
    // The nitrogen hint comes up this early and stays through the path and answer lessons, until
    // NitrogenPicked hides it.
    Show(clickNitrogenInPeriodicTableI, true);
    if (auto* ui = UIManagerRadioactivity::Get()) Usable(ui->showTravelPath.get(), true);
    MoveTo(kPathsOn);
}

void InstructionDataScriptRadioactivity::PathsOn() {
    if (!At(kPathsOn)) return;
    Show(showAlphGammaAndBetaPathI, false);
    Show(hideAlphaBetaGammaPathI, true);
    MoveTo(kPathsOff);
}

void InstructionDataScriptRadioactivity::PathsOff() {
    if (!At(kPathsOff)) return;
    Show(hideAlphaBetaGammaPathI, false);
    if (auto* ui = UIManagerRadioactivity::Get()) Usable(ui->showTravelPath.get(), false);
    // The answer fields open only now, after the paths have been both shown and hidden.
    if (auto* s = RadioactiveComponentSelection::Get()) {
        Usable(s->okButton.get(), true);
        Usable(s->inputValueX.get(), true);
        Usable(s->inputValueY.get(), true);
    }
    Show(typeAtomicMassXAndAtomicWightYI, true);
    MoveTo(kAnswerCarbon);
}

// The chain flag says which question was answered, so an answer to the other one is ignored. A
// right answer moves to kLead or kNitrogen; a wrong one keeps the stage and shows the reset hint.
void InstructionDataScriptRadioactivity::Answered(bool right, bool chain) {
    const int stage = chain ? kAnswerLead : kAnswerCarbon;
    if (!At(stage)) return;
    auto* s = RadioactiveComponentSelection::Get();
    Show(typeAtomicMassXAndAtomicWightYI, false);
    if (right) {
        if (s) Usable(s->okButton.get(), false);
        Show(resetEnterValueI, false);
        MoveTo(chain ? kLead : kNitrogen);
        return;
    }
    Show(resetEnterValueI, true);
    // After a wrong carbon answer the button stays usable. In the chain it is locked, and
    // AnswerReset opens it again.
    if (s) Usable(s->okButton.get(), !chain);
}

// Reopens the question without moving the stage, so the next answer is judged by Answered as the
// first one was.
void InstructionDataScriptRadioactivity::AnswerReset() {
    if (!At(kAnswerCarbon) && !At(kAnswerLead)) return;
    Show(resetEnterValueI, false);
    if (auto* s = RadioactiveComponentSelection::Get()) {
        Usable(s->inputValueX.get(), true);
        Usable(s->inputValueY.get(), true);
        Usable(s->okButton.get(), true);
    }
    Show(typeAtomicMassXAndAtomicWightYI, true);
}

void InstructionDataScriptRadioactivity::NitrogenPicked() {
    if (!At(kNitrogen)) return;
    Show(clickNitrogenInPeriodicTableI, false);
    Show(startDecayI, true);
    MoveTo(kDecayCarbon);
}

// Called by the single-stage decay of carbon in the electric field, which is why the magnetic
// field is the next thing offered.
void InstructionDataScriptRadioactivity::CarbonDecayed() {
    if (!At(kDecayCarbon)) return;
    Show(startDecayI, false);
    if (auto* f = TypesFields::Get()) Radioactivity::Usable(f->magneticFieldB.get(), true);
    Show(clickMagneticFieldI, true);
    MoveTo(kMagnetic);
}

// TypesFields::Select calls this last, once the bench has been set up again for the new field.
void InstructionDataScriptRadioactivity::MagneticChosen() {
    if (!At(kMagnetic)) return;
    if (auto* f = TypesFields::Get()) Radioactivity::Usable(f->magneticFieldB.get(), false);
    Show(clickMagneticFieldI, false);
    Show(multiStageDecayClickI, true);
    if (auto* types = DecayTypes::Get()) Radioactivity::Usable(types->multiStageButton.get(), true);
    MoveTo(kMulti);
}

void InstructionDataScriptRadioactivity::ChainChosen() {
    if (!At(kMulti)) return;
    Show(multiStageDecayClickI, false);
    if (auto* types = DecayTypes::Get()) {
        Radioactivity::Usable(types->multiStageButton.get(), false);
        // The chart itself is the control that enlarges it, so it becomes usable for this lesson.
        Radioactivity::Usable(types->multiStageGraph.get(), true);
    }
    Show(clickGraphI, true);
    // Stays up through the chart and the answer, until LeadPicked hides it.
    Show(clickLeadInPeriodicTableI, true);
    MoveTo(kChart);
}

void InstructionDataScriptRadioactivity::ChartEnlarged() {
    if (!At(kChart)) return;
    Show(clickGraphI, false);
    if (auto* types = DecayTypes::Get()) Radioactivity::Usable(types->multiStageGraph.get(), false);
    if (auto* s = RadioactiveComponentSelection::Get()) {
        Usable(s->okButton.get(), true);
        Usable(s->inputValueX.get(), true);
        Usable(s->inputValueY.get(), true);
    }
    Show(typeAtomicMassXAndAtomicWightYI, true);
    MoveTo(kAnswerLead);
}

void InstructionDataScriptRadioactivity::LeadPicked() {
    if (!At(kLead)) return;
    Show(clickLeadInPeriodicTableI, false);
    Show(startDecayI, true);
    MoveTo(kChainEnd);
}

// Reported by the chain's fourteenth step; it counts only once lead has been picked.
void InstructionDataScriptRadioactivity::ChainEnded() {
    if (!At(kChainEnd)) return;
    Show(startDecayI, false);
    Show(instructionDoneMI, true);
    MoveTo(kDone);
}

// --- the fixed views ---------------------------------------------------------------------------------

void CameraSwitchRadioactivity::Glide(engine::GameObject* pose, const char* caption, bool labelButtons) {
    // A missing pose is reported and the camera stays where it is, but the caption and the label
    // buttons still change.
    if (!pose) kit::ReportMissing(std::string("the pose of the ") + caption, this);
    if (engine::GameObject* c = mainCam.get(); c && pose)
        // The orbit takes the view up where the glide leaves it.
        kit::GlideToPose(c, pose, camMoveSpeed, camMoveSpeed, [] {
            // The camera is looked up when the glide ends rather than captured at its start, so
            // one that has gone by then is simply skipped.
            if (MouseMovement* m = Cam()) m->TakeUpFromHere();
        });
    kit::SetText(camViewText.get(), caption);
    // Only the front view passes true, so the label buttons are out of reach in the other three.
    if (auto* ui = UIManagerRadioactivity::Get()) Show(ui->buttonContainer, labelButtons);
}

void CameraSwitchRadioactivity::FrontCameraView() {
    Glide(frontCamGO.get(), "Front View", true);
    if (auto* t = Tour()) t->FrontViewShown();
}

void CameraSwitchRadioactivity::LeftCameraView() {
    Glide(leftCamGO.get(), "Left View", false);
    if (auto* t = Tour()) t->LeftViewShown();
}

// The right and top views have no lesson in the tour, so nothing is reported.
void CameraSwitchRadioactivity::RightCameraView() { Glide(rightCamGO.get(), "Right View", false); }

void CameraSwitchRadioactivity::TopCameraView() { Glide(topCamGO.get(), "Top View", false); }

}  // namespace Radioactivity
