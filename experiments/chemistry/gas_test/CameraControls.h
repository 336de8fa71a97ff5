#pragma once
// The bench camera: the kit's orbit-and-zoom camera round the stand, the four view buttons, and
// the zoom controls that instruction mode locks.
#include "experiments/chemistry/gas_test/LabFrame.h"
#include "experiments/kit/camera/CameraViews.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace GasTest {

class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    // The field of view and the zoom slider together (the tour's zoom card).
    static void SetZoom(float fov);
};
// In the guided tour the left and front views are the camera lesson's first two cards.
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::CameraViews, "CameraSwitch"> {
  protected:
    void AfterViewMove(kit::CameraView view) override;
};

// The tour's zoom card: a forward turn of the wheel (or the zoom slider) moves it on.
class CameraZoom : public Lab::Thin<CameraZoom, engine::Behaviour, "CameraZoom"> {
  public:
    void FixedUpdate() override;
};

// The tour's orbit card: letting go of a drag round the bench moves it on and brings the front view.
class CameraOrbit : public Lab::Thin<CameraOrbit, engine::Behaviour, "CameraOrbit"> {
  public:
    // A press let go this far (pixels) from where it began is a drag, not a click of a control.
    static constexpr float kDrag = 20;
    void Update() override;

  private:
    engine::Vector3 pressedAt_;
    bool pressed_ = false;
};

class CameraZoomInOutSliderContainer
    : public Lab::Thin<CameraZoomInOutSliderContainer, engine::Behaviour, "CameraZoomInOutSliderContainer"> {
  public:
    engine::Ref<engine::Button> zoomIn_Btn, zoomOut_Btn;
    engine::Ref<engine::Slider> zoomSlider;
    void ToggleInteractable(bool isInteractable);
};

}  // namespace GasTest
