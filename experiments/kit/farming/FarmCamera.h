#pragma once
// The farming games' orbit camera (their `CameraMouseControll`): a drag turns it round its target
// at the orbit radius, the wheel moves the zoom slider by 2 (the slider's binding zooms), and the
// rest button puts it back at the pose the scene stores. The poultry copy also steps the slider by
// a two-finger pinch; the fish copy holds the orbit while a water control is dragged, until the
// button is released. And the farm labels' billboard, turned to the main camera every frame.
#include "engine/core/Behaviour.h"
#include "experiments/kit/camera/RestPoseCamera.h"

namespace kit {

class FarmCamera : public RestPoseCamera {
  public:
    enum class Variant { Plain, Pinch, Suspend };
    bool onObject = false;  // the fish copy: the orbit waits until the button is released

    explicit FarmCamera(Variant v = Variant::Plain);
    void SetVariant(Variant v);
    Variant variant() const { return variant_; }
    void LateUpdate() override;
    // A water control's drag began (scene wiring): the orbit waits for the release.
    void SliderValueChange();

  private:
    Variant variant_;
};

// A label or sprite of the farm turned to face the main camera (world up).
// After the camera has moved this frame, so it never lags a frame behind.
class FarmBillboard : public engine::Behaviour {
  public:
    void LateUpdate() override;
};

}  // namespace kit
