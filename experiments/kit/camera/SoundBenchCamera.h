#pragma once
// The bench camera of the sound and electrochemistry benches (a bench's MouseMovement, behind a
// PointerFlag in Mode::OverlayOrCollider where a press on any 3D part must not turn the view):
// touch on Android and the touch hint always (the touch orbit at 60); yaw and pitch straight from
// the mouse once it has moved a tenth of a pixel from the press, behind the pointer flag; the wheel
// and the zoom buttons (only while the view is inside the bounds) a degree within
// [minZoomV, maxZoomV] (20..70), the pinch within [20, pinchMax]; each with the slider following
// and marking the zoom step; no continuous zoom. Each bench's tour has hints of its own, so the kit
// tour's camera hooks are off: a bench hears the camera through OrbitReleased, ZoomMarked and
// ZoomedIn.
#include "experiments/kit/camera/OrbitZoomCamera.h"

namespace kit {

// The profile, for a bench that needs only the numbers.
CameraProfile SoundBenchProfile(float pinchMax = 80);

class SoundBenchCamera : public OrbitZoomCamera {
  public:
    enum class ZoomInput { Wheel, Pinch, Button };

    SoundBenchCamera();
    void LateUpdate() override;
    // The zoom-in button: the kit's CameraZoomIn, heard as a zoom in when it zoomed.
    void ZoomInButton();

  protected:
    // The view has just been zoomed in: a wheel notch forward, a pinching frame (either way: the
    // pinch is the zoom lesson's gesture) or the zoom-in button. A notch back marks the zoom step
    // but is no zoom in.
    virtual void ZoomedIn(ZoomInput) {}
};

}  // namespace kit
