#include "experiments/physics/see_saw/LabFrame.h"

#include "engine/ui/Button.h"
#include "engine/input/Input.h"
#include "experiments/kit/camera/PointerGuard.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/see_saw/Bar.h"

namespace SeeSaw {

MouseMovement::MouseMovement() {
    // No pointer guard on this copy's mouse orbit; the see-saw's tour is its instruction cards.
    UseProfile(kit::CameraProfile::CardTourBoard(kit::CameraProfile::When::Always, false));
    // The orbit's radius is the camera's distance from the see-saw at each press: this camera stands
    // on the axis z = 0, where a radius from its |z| put it inside the pivot at the first drag.
    profile.radiusFromFirstFrameZ = false;
    profile.radiusAtPress = true;
}

namespace {
engine::GameObject* Hint(int k) {
    auto* f = UIManager::instance.get();
    return f && k >= 0 && k < static_cast<int>(f->cameraHints.size()) ? f->cameraHints[k].get() : nullptr;
}
}  // namespace

void MouseMovement::CameraZoomInstructionC() {
    SetFieldOfView(50);
    SetZoomSlider(50);
    kit::Show(Hint(0), false);
}

void MouseMovement::CameraOrbitInstructionC() {
    SetFieldOfView(60);
    SetZoomSlider(60);
    if (auto* views = CameraSwitchSeeSaw::instance.get()) views->FrontView();
    kit::Show(Hint(1), false);
    set_enabled(false);
    if (auto* f = UIManager::instance.get(); f && f->toggleButton) f->toggleButton->interactable = true;
}

void CameraSwitchSeeSaw::AfterViewMove(kit::CameraView view) {
    if (!UIManager::Guided()) return;
    if (view == kit::CameraView::Front && isLeftView) {
        isLeftView = false;
        if (frontButton) frontButton->interactable = false;
        if (auto* cam = MouseMovement::instance.get()) cam->set_enabled(true);
        kit::Show(Hint(0), true);
    } else if (view == kit::CameraView::Left) {
        isLeftView = true;
        if (leftButton) leftButton->interactable = false;
        if (frontButton) frontButton->interactable = true;
    }
}

bool CameraZoomDetect::Seen() const {
    return UIManager::Guided() && kit::AtCard(kZoomCard, instManager.get()) && kit::CameraZoomWatcher::Seen();
}

void CameraOrbitDetect::Update() {
    // A drag begun on the playground while the orbit card is up; a press on a control is no orbit.
    if (engine::Input::GetMouseButtonDown(0))
        pressOnPlayground_ = kit::AtCard(kOrbitCard, instManager.get()) && !kit::PointerGuard::IsPointerOverUIObject();
    kit::CameraOrbitWatcher::Update();
    if (!engine::Input::GetMouseButton(0)) pressOnPlayground_ = false;
}

bool CameraOrbitDetect::Seen() const {
    return pressOnPlayground_ && UIManager::Guided() && kit::AtCard(kOrbitCard, instManager.get()) &&
           kit::CameraOrbitWatcher::Seen();
}

engine::GameObject* CameraZoomDetect::HintObject(int k) const { return Hint(k); }
engine::GameObject* CameraOrbitDetect::HintObject(int k) const { return Hint(k); }
void CameraOrbitDetect::OrbitDone() {
    if (auto* cam = MouseMovement::instance.get()) cam->CameraOrbitInstructionC();
}

}  // namespace SeeSaw
