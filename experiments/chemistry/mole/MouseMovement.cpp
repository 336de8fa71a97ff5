/*
 * Gives the kit's orbit-and-zoom camera this bench's settings and, after the kit's work in each
 * frame, puts the view back to 60 degrees on a wheel step while the balance picture shows.
 */
#include "experiments/chemistry/mole/MouseMovement.h"

#include "engine/input/Input.h"
#include "experiments/chemistry/mole/DropDownHandler.h"
#include "experiments/chemistry/mole/MoleType.h"

namespace Mole {

MouseMovement::MouseMovement() {
    kit::CameraProfile p;
    p.radiusFromFirstFrameZ = true;
    p.orbit = kit::CameraProfile::MouseOrbit::Free;
    p.pinchWithinBounds = true;
    p.wheelNeedsFlag = false;
    p.wheelSetsSlider = false;
    p.wheelMarks = kit::CameraProfile::MarksScrolling::Never;
    p.continuousZoom = false;
    p.minZoomV = 20;
    p.maxZoomV = 70;
    p.zoomMaxBound = 100;
    p.tourHooks = false;
    UseProfile(p);
}

void MouseMovement::LateUpdate() {
    // The kit's camera goes first, so the 60 degrees set below replace whatever its wheel zoom did
    // in this frame.
    OrbitZoomCamera::LateUpdate();
    // The picture counts only where the student sees it: on the balance bench's screen.
    engine::GameObject* image = moleType && moleType->dropDownHandler ? moleType->dropDownHandler->image1.get()
                                                                       : nullptr;
    bool snap = image && image->activeInHierarchy();
    // Touch frames are left out, so a pinch keeps its zoom even while the picture shows.
    if (snap && !TouchFrame() && engine::Input::GetAxis("Mouse ScrollWheel") != 0) SetFieldOfView(60);
}

}  // namespace Mole
