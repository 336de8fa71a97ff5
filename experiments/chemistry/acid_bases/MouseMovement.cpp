/*
 * Sets up the camera's profile once, in the constructor, and on request moves it back to the rest
 * pose.
 */
#include "experiments/chemistry/acid_bases/MouseMovement.h"

#include "engine/core/Transform.h"

namespace AcidBases {

kit::CameraProfile MouseMovement::Profile() {
    using P = kit::CameraProfile;
    P p = P::StepOrbitBench(20, 70);
    p.touch = P::When::OnAndroidWithTouch;
    p.hint = P::When::OnAndroidWithTouch;
    p.zoomButtonGuards = std::make_pair(20.f, 80.f);  // the buttons' own guards, whatever the bounds
    p.zoomButtonsMarkScrolling = false;
    p.pinchMarksScrolling = false;
    p.wheelMarks = P::MarksScrolling::Never;
    p.zoomMaxBound = 70;
    p.touchOrbitFactor = 0.01f;
    return p;
}

MouseMovement::MouseMovement() { UseProfile(Profile()); }

void MouseMovement::InitialTransform() {
    if (!initTransform) return;
    // The position is set first, because LookAt takes its direction from where the camera then
    // stands; without a target the old rotation stays.
    transform()->SetPosition(initTransform->transform()->position());
    if (target) transform()->LookAt(target->position());
}

}  // namespace AcidBases
