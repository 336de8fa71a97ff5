/*
 * Runs a guided tour over the bench as a cursor, at_, moving along a list of steps built once in
 * Awake. InstructionButtonClick resets the bench, locks its controls and shows the objective card;
 * dismissing that card arms the tour through isInstructionClick. From then on Complete moves the
 * cursor: Leave closes the old step's hint and control, then Enter opens the next one's. Some hint
 * handlers complete their step themselves, others run the screen's or the magnets' action and
 * leave the completing to a later Complete call. Leaving the tour reloads the scene instead of
 * undoing the locks.
 */
#include "experiments/kit/motor/MotorTour.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/motor/BatteryHolder.h"
#include "experiments/kit/motor/MotorDrag.h"
#include "experiments/kit/motor/MotorMagnets.h"
#include "experiments/kit/motor/MotorParts.h"
#include "experiments/kit/motor/MotorRules.h"
#include "experiments/kit/motor/MotorScreen.h"
#include "experiments/kit/tour/GuidanceHandOver.h"

namespace kit {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using namespace motor;

namespace {

// The stored value outlives the scene: 0 is written on leaving the tour and makes Start hide
// componentPanel, 1 leaves the panel as the scene has it. Another key string would lose the values
// already stored.
const char kPanelKey[] = "openContainerPanel";

// An empty reference is passed over, so a step can run on a bench that lacks the drag it names.
void Enable(const Ref<MotorDrag>& d, bool on) {
    if (d) d->set_enabled(on);
}

}  // namespace

// The step list is computed here once, so settings must be filled before Awake; a later change to
// them does not alter the steps.
void MotorTour::Awake() {
    Claim(Motor().tour, this);
    steps_ = MotorTourSteps(settings);
}
void MotorTour::OnDestroy() { Release(Motor().tour, this); }

// With no stored key this writes 1 and leaves the panel alone; with 0 stored it hides the panel.
// When firstVisitKey is off, nothing is read or written.
void MotorTour::Start() {
    if (!settings.firstVisitKey) return;
    if (!engine::Prefs::HasKey(kPanelKey))
        engine::Prefs::SetInt(kPanelKey, 1);
    else if (engine::Prefs::GetInt(kPanelKey, 1) == 0)
        Show(componentPanel, false);
}

// A cursor past the end, or an empty list, reads as Done. With three steps, at_ 2 gives the last
// one and at_ 3 gives Done, so callers need no range check.
MotorStep MotorTour::current() const { return at_ < steps_.size() ? steps_[at_] : MotorStep::Done; }

// The result is null when the scene leaves that hint unset. A new step needs a case here as well
// as in Enter and Leave, or it shows no hint.
GameObject* MotorTour::HintOf(MotorStep step) const {
    switch (step) {
        case MotorStep::Objective:
            return objectiveCard.get();
        case MotorStep::LeftView:
            return cameraViewLeftI.get();
        case MotorStep::FrontView:
            return cameraViewFrontI.get();
        case MotorStep::ZoomIn:
            return cameraZoomInI.get();
        case MotorStep::Orbit:
            return cameraOrbitI.get();
        case MotorStep::HideField:
            return hideFluxI.get();
        case MotorStep::ShowField:
            return showFluxI.get();
        case MotorStep::BatteryDrag:
            return batteryDragI.get();
        case MotorStep::BatteryRotate:
            return batteryRotateI.get();
        case MotorStep::MagnetRotate:
            return magnetRotateI.get();
        case MotorStep::Container:
            return buttonCotainerPanelI.get();
        case MotorStep::Battery12:
            return batteryClickI.get();
        case MotorStep::LargeMagnets:
            return magnetClickI.get();
        case MotorStep::LargeCoil:
            return coilClickI.get();
        case MotorStep::MagnetsDrag:
            return magnetsDragI.get();
        case MotorStep::Horseshoe:
            return horsheoMagnetI.get();
        case MotorStep::HorseshoeDrag:
            return horshoeMagnetDragI.get();
        case MotorStep::Done:
            return instructionDoneMessage.get();
    }
    return nullptr;
}

// The method is found by its name on mainCam's components, so the string must match exactly; with
// no receiver the message is dropped without an error.
void MotorTour::View(const char* method) {
    if (mainCam) mainCam->SendMessage(method, {}, engine::SendMessageOptions::DontRequireReceiver);
}

void MotorTour::SetOrbit(bool on) {
    if (!mainCam) return;
    if (auto* orbit = mainCam->GetComponent<OrbitZoomCamera>()) orbit->set_enabled(on);
}

// This reaches the engine's main camera, while View and SetOrbit go through mainCam, so the two
// should be the same camera in a scene.
void MotorTour::SetFieldOfView(float fov) {
    if (engine::Camera* cam = engine::Camera::main()) cam->fieldOfView = fov;
}

// Opens just what the step needs, relying on InstructionButtonClick having locked the rest. Lock
// takes true when a step starts and false when it ends.
void MotorTour::Enter(MotorStep step) {
    MotorScreen* s = Screen();
    MotorMagnets* m = Magnets();
    // Battery12 has no case below either, so entering it leaves both its hint and its button as
    // they were.
    if (step != MotorStep::Battery12) Show(Ref<GameObject>(HintOf(step)), true);
    switch (step) {
        case MotorStep::LeftView:
            Lock(leftViewButton, true);
            break;
        case MotorStep::FrontView:
            Lock(frontViewButton, true);
            break;
        case MotorStep::ZoomIn:
            // The orbit camera stays on through the Orbit step, which has no case here, until
            // Leave(Orbit) turns it off.
            SetOrbit(true);
            break;
        case MotorStep::HideField:
            if (s) Lock(s->hideMagneticFlux, true);
            break;
        case MotorStep::ShowField:
            if (s) Lock(s->showMagneticFlux, true);
            break;
        case MotorStep::BatteryDrag:
            // The drag goes on before the check, so that the nested Complete can switch it off
            // again through Leave. After that call at_ is already one step further, so nothing
            // that assumes BatteryDrag may follow it.
            Enable(Motor().batteryDrag, true);
            // A battery already seated the right way round (the older bench leaves it draggable)
            // completes the step at once instead of holding the tour.
            if (Connected() && !(s && s->isBatteryRotated)) Complete(MotorStep::BatteryDrag);
            break;
        case MotorStep::BatteryRotate:
            if (s) Lock(s->batteryRotateButton, true);
            break;
        case MotorStep::MagnetRotate:
            if (m) {
                Lock(m->changedMagnetRotButton, true);
                Lock(m->originalMagnetRotButton, true);
            }
            break;
        case MotorStep::Container:
            if (s) Lock(s->containerDownButton, true);
            break;
        case MotorStep::LargeMagnets:
            if (m) Lock(m->largeMagnetButton, true);
            break;
        case MotorStep::LargeCoil:
            if (s) Lock(s->largeCoilButton, true);
            break;
        case MotorStep::MagnetsDrag:
            Enable(Motor().northDrag, true);
            break;
        case MotorStep::Horseshoe:
            if (s) Lock(s->horshoeMagnetButton, true);
            break;
        case MotorStep::HorseshoeDrag:
            // Leaving this step does not turn the camera back; entering Done does.
            View("RightView");
            Enable(Motor().horseshoeDrag, true);
            break;
        case MotorStep::Done:
            View("FrontView");
            break;
        default:
            break;
    }
}

// Runs while at_ still points at the step being left, so current() has not changed yet. Whatever
// Enter opened for a step has to be closed here, or it stays usable for the rest of the tour.
void MotorTour::Leave(MotorStep step) {
    MotorScreen* s = Screen();
    MotorMagnets* m = Magnets();
    Show(Ref<GameObject>(HintOf(step)), false);
    switch (step) {
        case MotorStep::LeftView:
            Lock(leftViewButton, false);
            break;
        case MotorStep::FrontView:
            Lock(frontViewButton, false);
            break;
        case MotorStep::Orbit:
            // Brings the camera back to the state the tour began with, a field of view of 50
            // included, whether the zoom came from the wheel or from the hint's 40.
            View("FrontView");
            SetOrbit(false);
            SetFieldOfView(50);
            break;
        case MotorStep::HideField:
            if (s) Lock(s->hideMagneticFlux, false);
            break;
        case MotorStep::ShowField:
            isFluxIDone = true;
            if (s) Lock(s->showMagneticFlux, false);
            break;
        case MotorStep::BatteryDrag:
            Enable(Motor().batteryDrag, false);
            break;
        case MotorStep::BatteryRotate:
            // Local positions are copied, so the battery model and its marker must sit in the same
            // parent space for the two to coincide.
            if (s) Lock(s->batteryRotateButton, false);
            if (Motor().holder && Motor().holder->setBatteryPos_2)
                LocalPos(Motor().holder->batteryModel,
                         Motor().holder->setBatteryPos_2->transform()->localPosition);
            break;
        case MotorStep::MagnetRotate:
            if (m) {
                Lock(m->changedMagnetRotButton, false);
                Lock(m->originalMagnetRotButton, false);
            }
            break;
        case MotorStep::Container:
            if (s) Lock(s->containerDownButton, false);
            break;
        case MotorStep::Battery12:
            if (s) Lock(s->moreVoltBButton, false);
            break;
        case MotorStep::LargeMagnets:
            if (m) Lock(m->largeMagnetButton, false);
            break;
        case MotorStep::LargeCoil:
            if (s) Lock(s->largeCoilButton, false);
            // The container's last card is done: it slides away, clear of the magnets the next cards
            // are about.
            if (s && s->isVisible) s->ToggleContainer();
            break;
        case MotorStep::MagnetsDrag:
            // Enter switches on the north drag alone; both are switched off here, so neither bar
            // can be dragged in the later steps.
            Enable(Motor().northDrag, false);
            Enable(Motor().southDrag, false);
            break;
        case MotorStep::Horseshoe:
            if (s) Lock(s->horshoeMagnetButton, false);
            break;
        case MotorStep::HorseshoeDrag:
            Enable(Motor().horseshoeDrag, false);
            break;
        default:
            break;
    }
}

// With steps Objective, LeftView, FrontView and at_ 1, Complete(LeftView) moves at_ to 2 and
// returns true; the same call again returns false. Done is refused, which keeps at_ from running
// on past the end.
bool MotorTour::Complete(MotorStep step) {
    if (!InStep(step) || step == MotorStep::Done) return false;
    // Leave has to come before Enter: in the other order its camera resets and locks could undo
    // what the next step had just set up.
    Leave(step);
    ++at_;
    // The 12 V step's hint comes a second after the container opens (the screen's delayed call).
    Enter(current());
    return true;
}

// Starts the tour from a known bench. The locks follow ResetScene and BarMagnetSelected so that
// they hold over whatever state those calls leave the buttons in.
void MotorTour::InstructionButtonClick() {
    MotorScreen* s = Screen();
    MotorMagnets* m = Magnets();
    if (s) {
        s->ResetScene();
        s->BarMagnetSelected();
    }
    Show(instructionBackground, true);
    Show(instructionButton, false);
    Show(instructionModePanel, true);
    Show(exitInstructionModeButton, true);
    if (useCaseObjective) engine::DOAnchorPos(useCaseObjective.get(), {0, settings.objectiveSlideY}, 1);
    if (postProcessVol && instructionModeProfile)
        if (auto* v = postProcessVol->GetComponent<engine::PostProcessVolume>())
            v->set_profile(instructionModeProfile);
    SetOrbit(false);
    Lock(zoomInButton, false);
    Lock(zoomOutButton, false);
    if (s) {
        for (auto* b : {&s->backButton, &s->resetSceneButton, &s->slowMotionB, &s->batteryRotateButton,
                        &s->barMagnetButton, &s->horshoeMagnetButton, &s->pauseB, &s->containerDownButton,
                        &s->lessVoltBButton, &s->moreVoltBButton, &s->largeCoilButton, &s->smallCoilButton})
            Lock(*b, false);
        // Without this setting the two field buttons keep their present state until a step or
        // FluxDelay changes it.
        if (settings.tourLocksFieldAndBattery) {
            Lock(s->hideMagneticFlux, false);
            Lock(s->showMagneticFlux, false);
        }
    }
    if (m)
        for (auto* b : {&m->originalMagnetRotButton, &m->changedMagnetRotButton, &m->smallMagnetButton,
                        &m->largeMagnetButton})
            Lock(*b, false);
    // No step reopens the right and top view buttons, the speed indicator or the zoom buttons, so
    // they stay locked until the scene is reloaded.
    for (auto* b : {&frontViewButton, &leftViewButton, &rightViewButton, &topViewButton, &coilSpeedIndicator})
        Lock(*b, false);
    Enable(Motor().northDrag, false);
    Enable(Motor().southDrag, false);
    Enable(Motor().horseshoeDrag, false);
    // When this is skipped the battery can be seated before its step comes, the case Enter checks
    // for on BatteryDrag.
    if (settings.tourLocksFieldAndBattery) Enable(Motor().batteryDrag, false);
    isScroll = false;
    SetFieldOfView(50);
    // The call goes by name, so FluxDelay must stay registered under exactly this string.
    if (settings.fieldLineTour) Invoke("FluxDelay", 0.15f);
    if (settings.guidance) TourTakesTheLead();
    // The first card is shown directly and isInstructionClick is not set here, so on a first start
    // the controls cannot complete a step until the card is dismissed.
    at_ = 0;
    Show(objectiveCard, true);
}

// The screen is looked up again because it may have gone during the delay.
void MotorTour::FluxDelay() {
    if (Screen()) Lock(Screen()->hideMagneticFlux, false);
}

void MotorTour::InstructionAfterObjective() {
    // InStep would not do here, as isInstructionClick is still false on a first start. The panel
    // check is needed because at_ is 0 before the tour begins too.
    if (current() != MotorStep::Objective || !Shown(instructionModePanel)) return;
    // Must be set before Complete, which refuses every step while it is false.
    isInstructionClick = true;
    Complete(MotorStep::Objective);
}

void MotorTour::LeftViewChosen() { Complete(MotorStep::LeftView); }
void MotorTour::FrontViewChosen() { Complete(MotorStep::FrontView); }
void MotorTour::ZoomedIn() {
    // Tested before Complete, since the step is no longer ZoomIn once that has run; Update wants
    // isScroll before it ends the Orbit step.
    if (InStep(MotorStep::ZoomIn)) isScroll = true;
    Complete(MotorStep::ZoomIn);
}

void MotorTour::InstructionLeftClick() {
    // The check comes before the view call, so a late press on the hint does not turn the camera
    // during another step.
    if (!InStep(MotorStep::LeftView)) return;
    View("LeftView");
    LeftViewChosen();
}

void MotorTour::InstructionFrontClick() {
    if (!InStep(MotorStep::FrontView)) return;
    View("FrontView");
    FrontViewChosen();
}

void MotorTour::MouseScrollInstruction() {
    if (!InStep(MotorStep::ZoomIn)) return;
    // After a zoom by the hint, Update ignores mouse releases in the Orbit step, and MouseOrbit is
    // what ends it.
    isScrollFuntionClick = true;
    isScroll = true;
    SetFieldOfView(40);
    Complete(MotorStep::ZoomIn);
}

void MotorTour::MouseOrbit() { Complete(MotorStep::Orbit); }

void MotorTour::Update() {
    // Any upward wheel movement counts, a downward one does not. The Orbit test follows in the
    // same frame, so it already sees the step this call may have moved to.
    if (InStep(MotorStep::ZoomIn) && engine::Input::mouseScrollDelta.y > 0) ZoomedIn();
    if (InStep(MotorStep::Orbit) && !isScrollFuntionClick && engine::Input::GetMouseButtonUp(0)) {
        // A finished turn of the live orbit camera: back to the front view; it completes the step
        // only after a zoom by wheel or pinch.
        View("FrontView");
        if (isScroll) Complete(MotorStep::Orbit);
    }
}

void MotorTour::DragBattery() {
    // Completing first switches the drag off before the battery is snapped to its marker, and the
    // early return keeps a repeated drop from moving it again.
    if (!Complete(MotorStep::BatteryDrag)) return;
    if (Motor().holder && Motor().holder->setBatteryPos_2)
        LocalPos(Motor().holder->batteryModel, Motor().holder->setBatteryPos_2->transform()->localPosition);
    isNextClickBatteryRot = true;
}

void MotorTour::BatteryRotate() {
    // The step is not completed here; the swap is left to the screen. The battery is put back on
    // its marker afterwards if it was seated through DragBattery.
    if (!InStep(MotorStep::BatteryRotate) || !Screen()) return;
    Screen()->SwapBatteryPolarity();
    if (isNextClickBatteryRot && Motor().holder && Motor().holder->setBatteryPos_2)
        LocalPos(Motor().holder->batteryModel, Motor().holder->setBatteryPos_2->transform()->localPosition);
}

void MotorTour::MagnetRotate() {
    if (InStep(MotorStep::MagnetRotate) && Magnets()) Magnets()->ChangeMagnetRotation();
}
void MotorTour::ClickAdditionslControls() {
    // Toggling twice would undo itself, so the step check matters for a second press once the tour
    // has moved on.
    if (InStep(MotorStep::Container) && Screen()) Screen()->ToggleContainer();
}
void MotorTour::ChangeBatteryVoltage() {
    if (InStep(MotorStep::Battery12) && Screen()) Screen()->TwelveVoltBatterySelected();
}
void MotorTour::IncreaseMagnetSize() {
    if (InStep(MotorStep::LargeMagnets) && Magnets()) Magnets()->ChangeMagnetSize();
}
void MotorTour::IncreaseCoilSize() {
    if (InStep(MotorStep::LargeCoil) && Screen()) Screen()->LargeCoilSelected();
}

void MotorTour::DragMagnet() {
    if (!InStep(MotorStep::MagnetsDrag)) return;
    // A missing drag or marker skips the snap but not the completion, so the tour is not held up.
    if (MotorDrag* bars = Motor().northDrag.get(); bars && bars->northMagnetPosition)
        LocalPos(bars->northMagnet, bars->northMagnetPosition->transform()->localPosition);
    Complete(MotorStep::MagnetsDrag);
}

void MotorTour::ChangeBarToHorshoeMagnet() {
    if (InStep(MotorStep::Horseshoe) && Screen()) Screen()->HorshoeMagnetSelected();
}

void MotorTour::DragHorshoeMagnet() {
    if (!InStep(MotorStep::HorseshoeDrag)) return;
    // The marker comes from the drag and the magnet from Magnets(), so both must exist for the
    // snap; the step completes either way.
    if (MotorDrag* h = Motor().horseshoeDrag.get(); h && h->horshoeMagnetChangedPos && Magnets())
        LocalPos(Magnets()->horshoeMagnet, h->horshoeMagnetChangedPos->transform()->localPosition);
    Complete(MotorStep::HorseshoeDrag);
}

// The key is written before the reload, so that Start in the fresh scene finds 0 and hides
// componentPanel. The reload also clears the locks, the cursor and the flags.
void MotorTour::ExitInstructionMode() {
    if (settings.firstVisitKey) engine::Prefs::SetInt(kPanelKey, 0);
    engine::SceneManager::ReloadActiveScene();
}

// Takes effect at the next Start, as the current scene is not reloaded here.
void MotorTour::ResetingPlayerPref() {
    if (settings.firstVisitKey) engine::Prefs::SetInt(kPanelKey, 1);
}

}  // namespace kit
