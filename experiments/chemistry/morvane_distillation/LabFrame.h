#pragma once
// Paper Chromatography: the module's name and the kit's camera and pointer families under this
// module's names. The bench has no guided tour and reports no guidance steps.
#include "experiments/kit/camera/CameraViews.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace Morvane_Distillation {

inline constexpr char kModule[] = "Morvane_Distillation";
using Lab = kit::Module<kModule>;

// The orbit-and-zoom camera of the separation benches: the mouse orbit keeps the camera's aim
// offset, its radius taken on the first frame and at each press, the wheel (not over a panel) and
// the slider zoom within 20..120 degrees, a pinch within 20..70 on a phone, and the phone's controls
// hint once per installation.
inline kit::CameraProfile CameraProfile() {
    kit::CameraProfile p;
    p.radiusFromFirstFrameZ = true;
    p.radiusAtPress = true;
    p.pinchWithinBounds = true;
    p.zoomMaxBound = 70;
    p.wheelNeedsFlag = false;
    p.wheelOffOverlay = true;
    p.hint = kit::CameraProfile::When::OnAndroid;
    p.tourHooks = false;
    return p;
}
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    MouseMovement() { UseProfile(CameraProfile()); }
};
// The four captioned views ("Front View" ...), glided to over camMoveSpeed seconds.
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::CameraViews, "CameraSwitch"> {};
// Whether the last press began on a panel, so a press on the Rf table never turns the bench.
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};

}  // namespace Morvane_Distillation
