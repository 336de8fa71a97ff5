/*
 * Turns the student's camera gestures into progress through the instruction cards, and locks or
 * sets the zoom controls. View moves and wheel turns are reported to CameraStepDone, which ignores
 * any step the card on show does not ask for.
 */
#include "experiments/chemistry/gas_test/CameraControls.h"

#include "experiments/chemistry/gas_test/InstructionCards.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace GasTest {

void CameraZoomInOutSliderContainer::ToggleInteractable(bool isInteractable) {
    if (zoomIn_Btn) zoomIn_Btn->interactable = isInteractable;
    if (zoomOut_Btn) zoomOut_Btn->interactable = isInteractable;
    if (zoomSlider) zoomSlider->interactable = isInteractable;
}

void MouseMovement::SetZoom(float fov) {
    if (instance) instance->SetFovAndSlider(fov, true);
}

void CameraSwitch::AfterViewMove(kit::CameraView view) {
    if (view == kit::CameraView::Left) MasterInstructionManager::CameraStepDone(CardStep::LeftView);
    if (view == kit::CameraView::Front) {
        MasterInstructionManager::CameraStepDone(CardStep::FrontView);
        // An orbit drag also ends in the front view, so this move reports both steps. A FrontView
        // card directly followed by an Orbit card would have both passed by one move.
        MasterInstructionManager::CameraStepDone(CardStep::Orbit);
    }
}

void CameraZoom::FixedUpdate() {
    if (engine::Input::GetAxis("Mouse ScrollWheel") > 0) MasterInstructionManager::CameraStepDone(CardStep::Zoom);
}

void CameraOrbit::Update() {
    if (engine::Input::GetMouseButtonDown(0)) {
        pressedAt_ = engine::Input::mousePosition;
        pressed_ = true;
    }
    if (!engine::Input::GetMouseButtonUp(0) || !pressed_) return;
    pressed_ = false;
    // A release 12 across and 9 up from the press is 15 away, under kDrag, and counts as a click.
    if (engine::Vector3::Distance(engine::Input::mousePosition, pressedAt_) < kDrag) return;
    const InstructionSet* card = MasterInstructionManager::instance ? MasterInstructionManager::instance->Current() : nullptr;
    // The card is not moved on here; AfterViewMove does that when the front view is reported.
    if (card && card->nextStep == CardStep::Orbit && CameraSwitch::instance) CameraSwitch::instance->FrontView();
}

}  // namespace GasTest
