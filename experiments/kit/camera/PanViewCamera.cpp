/*
 * Adds panning and four fixed views to the inherited orbit and zoom. Panning runs in `Update`,
 * ahead of the orbit in the base's `LateUpdate`, and the view methods all go through `MoveTo`.
 */
#include "experiments/kit/camera/PanViewCamera.h"

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "experiments/kit/camera/CameraViews.h"
#include "experiments/kit/camera/PanSteps.h"

namespace kit {

using engine::Input;
using engine::Mathf;
using engine::Vector3;

PanViewCamera::PanViewCamera() {
    // The preset replaces the whole profile, so the changes below must come after it.
    profile = CameraProfile::PanBench();
    profile.wheelSetsSlider = false;  // it has no slider
    profile.tourHooks = false;        // and no tour step
}

// Null without a `mainCam`, in which case `Start` keeps the default `distance`.
engine::Transform* PanViewCamera::RadiusSource() const { return mainCam ? mainCam->transform() : nullptr; }

void PanViewCamera::Update() {
    if (!PanningToggle) return;
    auto* cam = gameObject()->GetComponent<engine::Camera>();
    bool ortho = cam ? cam->orthographic : false;
    // An orthographic camera at 44 or wider does not pan at all, as the other branch is for
    // perspective only.
    if (ortho && fieldOfView() < 44) {
        OrthoPanStep(transform(), dragOrigin, isPanning, dragSpeed, xbondMin, xbondMax, ybondMin, ybondMax,
                     false);
    } else if (!ortho && Input::GetMouseButton(2)) {
        float ax = Input::GetAxisRaw("Mouse X"), ay = Input::GetAxisRaw("Mouse Y");
        Vector3 lp = transform()->localPosition;
        if (lp.x >= panLeftMax && lp.x <= panRightMax && lp.y >= panDownMax && lp.y <= panUpMax) {
            transform()->localPosition = lp - Vector3(ax * dragSpeed, ay * dragSpeed, 0);
            if (target) target->localPosition.x -= ax * dragSpeed;
        }
    }
}

void PanViewCamera::MoveTo(engine::GameObject* pose) {
    // Runs before the glide starts, so a lab's own state is left before the camera moves.
    BeforeView();
    GlideToPose(mainCam.get(), pose, camMoveSpeed, camMoveSpeed);
}

void PanViewCamera::FrontView() { MoveTo(camFrontPos.get()); }
void PanViewCamera::RightView() { MoveTo(camRightPos.get()); }
void PanViewCamera::TopView() { MoveTo(camTopPos.get()); }
void PanViewCamera::LeftView() { MoveTo(camLeftPos.get()); }

}  // namespace kit
