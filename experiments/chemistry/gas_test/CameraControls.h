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

class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {};
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::CameraViews, "CameraSwitch"> {};

class CameraZoomInOutSliderContainer
    : public Lab::Thin<CameraZoomInOutSliderContainer, engine::Behaviour, "CameraZoomInOutSliderContainer"> {
  public:
    engine::Ref<engine::Button> zoomIn_Btn, zoomOut_Btn;
    engine::Ref<engine::Slider> zoomSlider;
    void ToggleInteractable(bool isInteractable);
};

}  // namespace GasTest
