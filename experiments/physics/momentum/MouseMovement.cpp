#include "experiments/physics/momentum/CameraSwitchMotor.h"
#include "experiments/physics/momentum/InstructionDataScriptMomentum.h"
#include "experiments/physics/momentum/LabFrame.h"
#include "engine/input/Input.h"

namespace Momentum {

kit::CameraProfile CameraProfile() {
    kit::CameraProfile p = kit::CameraProfile::FreeOrbit(70);
    p.zoomButtonGuards = std::make_pair(20.f, 70.f);
    p.zoomButtonsMarkScrolling = true;  // the guided mode's zoom step hears the buttons too
    p.tourHooks = false;                // the bench's own guided mode
    return p;
}

bool MouseMovement::OrbitAllowed() const {
    // A car's own camera is shown: the main camera is not drawing, so it does not turn.
    CameraSwitchMotor* views = CameraSwitchMotor::instance.get();
    return !views || !views->isCarView;
}

void MouseMovement::LateUpdate() {
    if (engine::Input::GetMouseButtonDown(0)) {
        pressRotation_ = transform()->rotation();
        turned_ = false;
    }
    const engine::Quaternion before = transform()->rotation();
    OrbitZoomCamera::LateUpdate();
    if (engine::Input::GetMouseButton(0) && engine::Quaternion::Angle(pressRotation_, transform()->rotation()) > 2)
        turned_ = true;
    if (isScrolling) ZoomMarked();
    // A turn by the mouse: the pose it left becomes the view point the overview follows.
    if (engine::Quaternion::Angle(before, transform()->rotation()) > 0.01f)
        if (CameraSwitchMotor* views = CameraSwitchMotor::instance.get())
            views->SetViewPosition(transform()->position(), transform()->rotation());
}

void MouseMovement::ZoomMarked() {
    if (auto* g = InstructionDataScriptMomentum::On()) g->Zoomed();
}

void MouseMovement::OrbitReleased() {
    // A click is not a turn: the orbit lesson wants the view turned.
    if (!turned_) return;
    turned_ = false;
    if (auto* g = InstructionDataScriptMomentum::On()) g->Orbited();
}

}  // namespace Momentum
