#pragma once
// The diver scene's orbit-and-zoom camera: a mouse drag orbits round the target (pitch within the
// limits), the wheel and the zoom buttons change the field of view by one within
// [minZoomV, maxZoomV] and move the slider with it, the slider sets it directly; frames with the
// pointer over the overlay are ignored. On an Android touch screen a pinch zooms within
// [ZoomMinBound, ZoomMaxBound] and one finger orbits, and the touch controls' hint shows once per
// installation. In guided mode it carries the zoom and orbit steps.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/input/Touch.h"
#include "experiments/physics/peke/LabFrame.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace PEKE {

class MouseMovement : public Thin<MouseMovement, "MouseMovement"> {
  public:
    engine::Ref<engine::Transform> target;
    float distance = 5;
    float xSpeed = 120, ySpeed = 120;
    float yMinLimit = 0, yMaxLimit = 90;
    float distanceMin = 0.5f, distanceMax = 15;
    float TouchZoomSpeed = 0.1f;
    float ZoomMinBound = 20, ZoomMaxBound = 100;
    float minZoomV = 20, maxZoomV = 100;
    float x = 0, y = 0;
    engine::Vector3 negDistance;
    engine::Vector3 clickedMousePosition, leavedMousePosition;
    engine::Ref<engine::Slider> cameraZoomInOutSlider;
    engine::Ref<engine::Button> cameraZoomIn, cameraZoomOut;
    float cameraZoomInOutSliderValue = 0;
    engine::Ref<engine::GameObject> mobileControlMessage;
    bool isScroll = false, isOrbit = false;

    void Start() override;
    void LateUpdate() override;

    static float ClampAngle(float angle, float min, float max);
    static bool IsPointerOverUIObject();
    void SliderValueCameraChanged(int newValue);
    void CameraZoomIn();
    void CameraZoomOut();
    void Zoom(float deltaMagnitudeDiff, float speed);
    void TouchZoom();
    void Orbit(const engine::Touch& touch);
    static bool TouchPlatform();

    float fieldOfView() const;
    void SetFieldOfView(float fov);

  private:
    void EndOfOrbit();
    void SetFovAndSlider(float fov);
};

// Follows its target 5 units above, keeping its own depth.
class CameraFollow : public Thin<CameraFollow, "CameraFollow"> {
  public:
    engine::Ref<engine::Transform> targetTransform;
    engine::Vector3 tempVec3;
    void LateUpdate() override;
};

}  // namespace PEKE
