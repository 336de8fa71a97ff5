#pragma once
// The mirrors lab's camera: the rig's yaw and pitch by mouse drag (one finger on Android), the
// main camera's field of view by wheel, buttons, slider and pinch, four fixed views and each
// root's default pose reached by a smooth turn, a horizontal turn towards a point, and the lock
// (`active`) that the instruction mode and the head-light flight take. `Debugger` shows the angles.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "experiments/physics/mirrors/Frame.h"
#include "experiments/physics/mirrors/LabFrame.h"

namespace engine {
class Camera;
class Component;
}  // namespace engine

namespace Mirrors {

class CamController : public Lab::Thin<CamController, engine::Behaviour, "CamController"> {
  public:
    bool FreeFormCameraActive = true;
    engine::Ref<engine::Transform> Ceiling;
    float FrontFOV = 60, TopFOV = 60, LeftFOV = 60, RightFOV = 60;
    float DefaultZoom = 0;
    float leftAngle = 89, rightAngle = -89, topAngle = 89;
    float scrollZoomSpeed = 250;
    float minZoomV = 20, maxZoomV = 120;
    float yMinLimit = 0, yMaxLimit = 90;
    float xMinLimit = 0, xMaxLimit = 90;
    float xSpeed = 120, ySpeed = 120;
    bool active = false;
    float DefaultAngleX = 0, DefaultAngleY = 0;
    float cameraZoomInOutSliderValue = 0;
    bool lookAt = false, isScrolling = false;
    engine::Ref<engine::Camera> cam;
    bool changeView = false;
    bool mouseControl = false;
    float startFOV = 0, endFOV = 0;
    int currentAngle = 0;      // 0 front, 1 top, 2 left, 3 right, -1 after a free mouse orbit
    float x = 0, y = 0;        // yaw and pitch of the touch orbit; follow every view turn
    float xRot = 0, yRot = 0;  // yaw and pitch of the mouse orbit
    float TouchZoomSpeed = 0.1f;
    float ZoomMinBound = 20, ZoomMaxBound = 70;
    bool isScrollingTouch = false, isOrbit = false;
    engine::Ref<engine::GameObject> mobileControlMessage;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void SetViewFront(float rotateTime);
    void SetViewTop();
    void SetViewLeft() { SetViewLeftIn(2); }
    void SetViewLeftIn(float rotateTime);
    void SetViewRight();
    void SetViewToDefault(float rotateTime);
    void SetZoomToDefault();
    void SetCameraToDefault(float duration);
    void Reset();
    void RotateCameraToTarget(engine::Transform* target);
    void SliderValueCameraChanged();
    void CameraZoomIn();
    void CameraZoomOut();
    bool IsOrbitOn() const { return mouseControl; }
    bool isViewChanging() const { return changeView; }
    static float ClampAngle(float angle, float min, float max);
    void Zoom(float deltaMagnitudeDiff, float speed);
    void TouchZoom();

    float FieldOfView() const;
    void SetFieldOfView(float fov);

  private:
    engine::Routine StartWait();
    engine::Routine RotateObject(engine::Quaternion to, float time);
    void Turn(float pitch, float yaw, float time);
    void ShowAngles();
    engine::Coroutine turn_;
};

// The developer overlay of the orbit angles (Left Shift + F1 shows and hides it).
class Debugger : public Lab::Thin<Debugger, engine::Behaviour, "Debugger"> {
  public:
    engine::Ref<engine::GameObject> child;
    engine::Ref<engine::Component> txt1, txt2;
    void Start() override;
    void Update() override;
    void Lable1Txt(const std::string& str);
    void Lable2Txt(const std::string& str);
};

}  // namespace Mirrors
