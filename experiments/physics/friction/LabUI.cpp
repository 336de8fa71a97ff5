/*
 * Runs the lab's frame: the time scale, the switch between the media, and the locks and hints of
 * the guided tour. Selecting a medium first resets the one being left, then sets the flags and
 * shows the new one's objects. Entering the tour locks the controls, and later steps free what
 * they need and move the hint on. The parts reach each other through static instances that are
 * checked for null, so an absent part is skipped. Reset also serves the medium switch and the
 * tour's start, so a change to it reaches both.
 */
#include "experiments/physics/friction/LabUI.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Application.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/tour/GuidanceHandOver.h"
#include "experiments/physics/friction/AirMedium.h"
#include "experiments/physics/friction/Camera.h"
#include "experiments/physics/friction/SolidMedium.h"

namespace Friction {

using Tour = InstructionDataScriptFriction;

// Null is accepted, so callers can pass optional controls and ButtonOn's result unchecked.
void Usable(engine::Selectable* control, bool on) {
    if (control) control->interactable = on;
}

engine::Button* ButtonOn(const engine::Ref<engine::GameObject>& go) {
    return go ? go->GetComponent<engine::Button>() : nullptr;
}

namespace {
void Tint(const engine::Ref<engine::GameObject>& go, engine::Color c) {
    if (!go) return;
    if (auto* image = go->GetComponent<engine::Image>()) image->color = c;
}
void ZoomTo(float fov) {
    if (CameraSwitchFriction* views = CameraSwitchFriction::instance.get())
        if (MouseMovement* cam = views->Orbit()) cam->TourZoom(fov);
}
// The zoom buttons the zoom step's hint names ("the + and - buttons").
void ZoomButtons(bool usable) {
    CameraSwitchFriction* views = CameraSwitchFriction::instance.get();
    if (MouseMovement* cam = views ? views->Orbit() : nullptr) {
        Usable(cam->cameraZoomInButton.get(), usable);
        Usable(cam->cameraZoomOutButton.get(), usable);
    }
}
}  // namespace

// ---- the frame's controls -----------------------------------------------------------------------

void UIManager::Awake() {
    Thin::Awake();
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer) kit::Show(backButton, false);
}

engine::Button* UIManager::PlayButton() const { return ButtonOn(playPauseButton); }

void UIManager::LockPlayAndSlow(bool usable) const {
    Usable(PlayButton(), usable);
    Usable(slowButton.get(), usable);
}

// isPlayInstr true means paused, and the caption names what the next press does: the first press
// sets the scale to 0 and shows "Play". Resuming sets 1, even if Slowspeed was on before the
// pause.
void UIManager::PlayPauseGame() {
    const bool wasSet = isPlayInstr;
    isPlayInstr = !isPlayInstr;
    engine::Time::timeScale = wasSet ? 1.f : 0.f;
    if (auto* image = playPauseButton ? playPauseButton->GetComponent<engine::Image>() : nullptr) {
        const auto& sprite = wasSet ? pauseSprite : playSprite;
        if (sprite) image->sprite = sprite;
    }
    if (pauseCaption) kit::SetText(pauseCaption.get(), wasSet ? "Pause" : "Play");
}

void UIManager::Slowspeed() { engine::Time::timeScale = 0.2f; }

// Restores time and camera for both media, then resets only the selected one. Medium switches call
// this before changing the flags, so what is reset is the medium being left.
void UIManager::Reset() {
    engine::Time::timeScale = 1;
    if (CameraSwitchFriction* views = CameraSwitchFriction::instance.get()) {
        // Detached before FrontView, so the front view is set on a camera without a parent.
        if (views->mainCam) views->mainCam->transform()->SetParent(nullptr);
        views->FrontView();
    }
    ZoomTo(60);
    isPlayInstr = false;
    if (pauseCaption) kit::SetText(pauseCaption.get(), "Pause");
    if (SolidAirMediumSelection::SolidSelected()) {
        if (FrictionHandler* desk = FrictionHandler::instance.get()) desk->ResetSolid();
        // In the tour, resetting the solid medium is the step that leads to the air: reset is
        // locked again, the air button is freed and the hint moves to it.
        if (Tour::IsOn()) {
            LockPlayAndSlow(false);
            Tour::Hint(&Tour::resetClickI, false);
            Usable(resetButton.get(), false);
            if (auto* media = SolidAirMediumSelection::instance.get())
                Usable(ButtonOn(media->airButton), true);
            Tour::Hint(&Tour::airClickI, true);
            if (FrictionHandler* desk = FrictionHandler::instance.get()) desk->SmothSelected();
        }
    } else if (SolidAirMediumSelection::AirSelected()) {
        if (GravitationalHandler* drop = GravitationalHandler::instance.get()) drop->ResetAir();
    }
    // A reset pressed twice within the second jumps once, a second after the last press.
    CancelInvoke("ShowContextualHelpOnReset");
    Invoke("ShowContextualHelpOnReset", 1);
}

void UIManager::ShowContextualHelpOnReset() {
    // The selection is read when this fires, a second after Reset. After a medium switch the flags
    // have changed by then, so the jump goes to the new medium's step.
    if (SolidAirMediumSelection::SolidSelected())
        kit::JumpToStep(kHundredOnDesk);
    else if (SolidAirMediumSelection::AirSelected())
        kit::JumpToStep(kAirSet);
}

// ---- the medium buttons -------------------------------------------------------------------------

void SolidAirMediumSelection::MediumCommonClick() {
    // Leaves both buttons in the unselected colour and both panels hidden, so the caller has to
    // tint and show its own. Reset comes first, while the flags still name the old medium. Without
    // a UIManager the buttons turn white.
    UIManager* ui = UIManager::instance.get();
    if (ui) ui->Reset();
    const engine::Color off = ui ? ui->buttonUnClickColor : engine::Color{1, 1, 1, 1};
    Tint(solidButton, off);
    Tint(airButton, off);
    kit::Show(solidPanel, false);
    kit::Show(airPanel, false);
    kit::Show(mediumPrompt, false);
}

void SolidAirMediumSelection::SolidMediumSelect() {
    MediumCommonClick();
    isSolidSelected = true;
    isAirSelected = false;
    if (UIManager* ui = UIManager::instance.get()) Tint(solidButton, ui->buttonClickColor);
    kit::Show(solidObject, true);
    kit::Show(solidPanel, true);
    kit::Show(airObject, false);
    CameraSwitchFriction* views = CameraSwitchFriction::instance.get();
    if (MouseMovement* cam = views ? views->Orbit() : nullptr) kit::Show(cam->cameraSliderContainer, true);
    if (views) views->FrontView();
    kit::SaveResumeStep(kHundredOnDesk, false);
}

void SolidAirMediumSelection::AirMediumSelect() {
    MediumCommonClick();
    isSolidSelected = false;
    isAirSelected = true;
    if (UIManager* ui = UIManager::instance.get()) Tint(airButton, ui->buttonClickColor);
    kit::Show(solidObject, false);
    kit::Show(airPanel, true);
    kit::Show(airObject, true);
    CameraSwitchFriction* views = CameraSwitchFriction::instance.get();
    if (MouseMovement* cam = views ? views->Orbit() : nullptr) kit::Show(cam->cameraSliderContainer, false);
    if (views) views->FrontView();
    kit::SaveResumeStep(kAirSet, false);
    if (!Tour::IsOn()) return;
    // Coming from the solid medium, the Reset inside MediumCommonClick has just shown this hint
    // and freed the air button again. Both are undone here, so these lines have to come after that
    // call.
    Tour::Hint(&Tour::airClickI, false);
    Usable(ButtonOn(airButton), false);
    if (GravitationalHandler* drop = GravitationalHandler::instance.get()) {
        Usable(drop->slowMotionButton.get(), false);
        Usable(drop->assumptionButton.get(), false);
        Usable(ButtonOn(drop->playPauseButton), false);
        Usable(drop->increaseAirButton.get(), false);
        Usable(drop->decreaseAirButton.get(), false);
        Usable(drop->fallButton.get(), false);
    }
    if (VaccumeAir* air = VaccumeAir::instance.get()) Usable(air->airRemoveSlider.get(), false);
    if (views) {
        // The left view is the tour's next step, so it is the only one of the four view buttons
        // left usable.
        Usable(views->frontButton.get(), false);
        Usable(views->leftButton.get(), true);
        Usable(views->rightButton.get(), false);
        Usable(views->topButton.get(), false);
    }
    Tour::Hint(&Tour::leftCamI, true);
}

// ---- the guided tour ----------------------------------------------------------------------------

void InstructionDataScriptFriction::Hint(engine::Ref<engine::GameObject> InstructionDataScriptFriction::*hint,
                                         bool on) {
    // The pointer to member lets a caller name a hint without holding the tour, as in
    // Hint(&Tour::airClickI, true). With no tour instance nothing happens.
    if (instance) kit::Show(instance.get()->*hint, on);
}

void InstructionDataScriptFriction::InstructionClick() {
    // A second press of the tour's button (its object is hidden on entry) starts nothing twice.
    if (isInstructionClick) return;
    kit::TourTakesTheLead();
    UIManager* ui = UIManager::instance.get();
    // This reset and the one inside SolidMediumSelect both run before isInstructionClick is set:
    // Reset has a branch for a running tour that would move on to the air step.
    if (ui) ui->Reset();
    if (auto* media = SolidAirMediumSelection::instance.get()) media->SolidMediumSelect();
    isInstructionClick = true;
    kit::Show(instructionImage, true);
    kit::Show(instructionButton, false);
    kit::Show(exitInstructionMode, true);
    if (objectiveTrans) engine::DOAnchorPos(objectiveTrans.get(), {0, -1200}, 1);
    if (postProcessing && instructionModeProfile) postProcessing->set_profile(instructionModeProfile);
    CameraSwitchFriction* views = CameraSwitchFriction::instance.get();
    MouseMovement* cam = views ? views->Orbit() : nullptr;
    // Orbiting stays off until ObjectiveClick switches it on again.
    if (cam) cam->set_enabled(false);
    // The touch screen's note goes as the tour's objective comes: one card at a time.
    if (cam) kit::Show(cam->mobileControlMessage, false);
    // The locks come after the medium is selected, so nothing in that selection can free a control
    // again.
    if (ui) {
        Usable(ui->resetButton.get(), false);
        Usable(ButtonOn(ui->backButton), false);
        ui->LockPlayAndSlow(false);
    }
    if (cam) {
        Usable(cam->cameraZoomInOutSlider.get(), false);
        Usable(cam->cameraZoomInButton.get(), false);
        Usable(cam->cameraZoomOutButton.get(), false);
    }
    // The boxes wait for their step: CameraOrbit switches the Fifty box's collider on again.
    for (BoxMove* box : BoxMove::All()) box->SetColliderOn(false);
    if (auto* media = SolidAirMediumSelection::instance.get()) {
        Usable(ButtonOn(media->solidButton), false);
        Usable(ButtonOn(media->airButton), false);
    }
    if (SolidMediumController* force = SolidMediumController::instance.get()) {
        Usable(force->forceSlider.get(), false);
        Usable(force->forceIncreaseButton.get(), false);
        Usable(force->forceDecreaseButton.get(), false);
    }
    if (FrictionHandler* desk = FrictionHandler::instance.get()) {
        Usable(desk->dropArrowButton.get(), false);
        for (auto& b : desk->surfaceButton) Usable(b.get(), false);
    }
    // The surface list's opener waits for the push strength.
    if (GetValues* gv = GetValues::instance.get()) {
        Usable(gv->ArrowC.get(), false);
        Usable(gv->Arrow.get(), false);
    }
}

// Opens the zoom step. The zoom buttons are freed only in the tour, since InstructionClick is what
// locked them.
void InstructionDataScriptFriction::ObjectiveClick() {
    kit::Show(objectivePanel, false);
    if (CameraSwitchFriction* views = CameraSwitchFriction::instance.get())
        if (MouseMovement* cam = views->Orbit()) cam->set_enabled(true);
    kit::Show(camZoomI, true);
    if (isInstructionClick) ZoomButtons(true);
}

void InstructionDataScriptFriction::ZoomStepDone() {
    Tour* tour = instance.get();
    // An active camZoomI marks the zoom step as the current one. The first call hides it, so later
    // calls return here and the step completes once, however often the student zooms.
    if (!tour || !tour->isInstructionClick || !tour->camZoomI || !tour->camZoomI->activeSelf()) return;
    kit::Show(tour->camZoomI, false);
    kit::Show(tour->camOrbitI, true);
    ZoomButtons(false);
}

void InstructionDataScriptFriction::CameraZoomInOut() {
    isScrollInstr = true;
    ZoomStepDone();
    // Narrower than the 60 that Reset sets, so the scene appears larger; CameraOrbit goes back to
    // 60.
    ZoomTo(50);
}

void InstructionDataScriptFriction::CameraOrbit() {
    kit::Show(camOrbitI, false);
    CameraSwitchFriction* views = CameraSwitchFriction::instance.get();
    // Orbiting stops before the front view is set, so a drag cannot turn the camera away again
    // while the hint points at the box.
    if (MouseMovement* cam = views ? views->Orbit() : nullptr) cam->set_enabled(false);
    if (views) views->FrontView();
    kit::Show(fiftyBoxClickI, true);
    if (BoxMove* fifty = BoxMove::Of(BoxKind::Fifty)) fifty->SetColliderOn(true);
    ZoomTo(60);
}

void InstructionDataScriptFriction::ResetSceneI() {
    // The time scale belongs to the engine, not to an object of the scene, so it is set by hand: a
    // paused or slowed lab then reloads at normal speed.
    engine::Time::timeScale = 1;
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

}  // namespace Friction
