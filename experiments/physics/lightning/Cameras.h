#pragma once
// The lab's cameras: the zoom slider with its buttons and the wheel on the field of view, the timed
// flights to each setup's pose and to the fixed views, and the module's copies of the kit's orbit
// controller and pointer flag.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/kit/camera/PanViewCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/physics/lightning/LabFrame.h"

namespace engine {
class Button;
class Camera;
class Slider;
class Transform;
}  // namespace engine

namespace Lightning {

class LightningCamera : public Lab::Thin<LightningCamera, engine::Behaviour, "LightningCamera"> {
  public:
    engine::Ref<engine::Slider> zoomInOut_Slider;
    engine::Ref<engine::Button> zoomInButton, zoomOutButton;
    engine::Ref<engine::Camera> mainCam;
    float scrollSpeed = 2;

    void Start() override;
    void Update() override;
    void SetCameraMinMaxDefaultZoomValues(float min, float max, float defaultZoomValue);
    void ResetCameraAndSlider();
    void OnZoomSliderValueChange(float sliderValue);
    void Button_ZoomIn();
    void Button_ZoomOut();
    void ZoomInOutCameraByMouseWheel();
    void OrbitCamera() {}
};

class CameraMotion : public Lab::Thin<CameraMotion, engine::Behaviour, "CameraMotion"> {
  public:
    engine::Ref<engine::Transform> withinCloudTransform, cloudToCloudTransform, cloudToGroundTransform;
    engine::Ref<engine::Transform> LTFR_Parent_UI;
    float moveInDuration = 5;
    std::function<void()> callbackOnCameraReachedToPosRot;
    float dragSpeed = 2;
    engine::Vector3 dragOrigin;
    bool isPanning = false;
    float xbondMin = -0.29f, xbondMax = 0.49f, ybondMin = -0.29f, ybondMax = 0.49f;

    void SetCameraToDesiredPosRot(CloudSetUpTypeEnum cloudSetupType, std::function<void()> callBack);
    void Button_LTFR_CameraView(engine::Transform* LTFR_Transform);
    engine::Routine CameraTransition_Enum(engine::Ref<engine::Transform> nextPoint, float time);
    void CameraPanning();
};

class CameraController : public Lab::Thin<CameraController, kit::PanViewCamera, "CameraController"> {};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};

}  // namespace Lightning
