#pragma once
// The camera rig (on "CamObject", the camera its child): the student orbits with the mouse or one
// finger, zooms with the wheel, two fingers, the zoom buttons or the slider, and jumps to the fixed
// views, which the rig reaches by a timed, eased rotation. Activities call it for their own set-ups.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/sound/LabFrame.h"

namespace engine {
class Camera;
class Text;
}  // namespace engine

namespace Sound {

// The view a rig shows.
enum CameraView { kFreeView = -1, kFrontView = 0, kTopView = 1, kLeftView = 2, kRightView = 3 };

class CamController : public Lab::Thin<CamController, engine::Behaviour, "CamController"> {
  public:
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::GameObject> cameraDefaultPosition, Ceiling, mobileControlMessage;
    float leftAngle = 89, rightAngle = -89;
    float DefaultZoom = 0;
    float minZoomV = 20, maxZoomV = 120;
    float scrollZoomSpeed = 250;
    float ZoomMinBound = 20, ZoomMaxBound = 70;
    float TouchZoomSpeed = 0.1f;
    float xSpeed = 120, ySpeed = 120;
    float xMinLimit = 0, xMaxLimit = 90, yMinLimit = 0, yMaxLimit = 90;
    float x = 0, y = 0;
    int currentAngle = kFrontView;
    bool changeView = false;
    bool mouseControl = false;
    bool active = false;
    engine::Vector3 camRotation;
    float cameraZoomInOutSliderValue = 0;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void SetViewFront() { SetViewFrontIn(2); }
    void SetViewFrontIn(float rotateTime);
    void SetViewTop();
    void SetViewLeft() { SetViewLeftIn(2); }
    void SetViewLeftIn(float rotateTime);
    void SetViewRight();
    void SetViewDefault(float rotationTime);
    void SetDefaultCameraForParkScene(float rotateTime);
    void ResetElephentSceneCamera();
    void Reset();
    void SliderValueCameraChanged();
    void CameraZoomIn();
    void CameraZoomOut();
    void SetZoomToDefault();
    bool IsOrbitOn() const { return mouseControl; }
    bool isViewChanging() const { return changeView; }
    static float ClampAngle(float angle, float min, float max);

  private:
    void StartRotation(engine::Quaternion target, float time);
    engine::Routine Rotate(engine::Quaternion from, engine::Quaternion to, float time, int run);
    void OrbitStepDone();
    float FieldOfView() const;
    void SetFieldOfView(float v);
    void SetSlider(float v);
    bool touchDevice_ = false;
    int run_ = 0;  // the rotation now running; an older one stops at its next step
};

// The rig's angles shown on an overlay, toggled by Left Shift + F1.
class Debugger : public Lab::Thin<Debugger, engine::Behaviour, "Debugger"> {
  public:
    engine::Ref<engine::GameObject> child;
    engine::Ref<engine::Text> txt1, txt2;
    void Start() override;
    void Update() override;
    void Lable1Txt(const std::string& text);
    void Lable2Txt(const std::string& text);
};

// An enlarged copy of a control, shown while the pointer is over it on Android.
class PointerDrag : public Lab::Thin<PointerDrag, engine::Behaviour, "PointerDrag"> {
  public:
    engine::Ref<engine::GameObject> EnlargedObj;
    void OnPointerEnter();
    void OnPointerExit();
};

// A hand pointer animation: its animator's bool set on the first frame.
class HandCursor : public Lab::Thin<HandCursor, engine::Behaviour, "HandCursor"> {
  public:
    std::string defalutAnimation;
    void Start() override;
};

// Hover and selection colours of a 3D object.
class InteractiveSceneObject : public Lab::Thin<InteractiveSceneObject, engine::Behaviour, "InteractiveSceneObject"> {
  public:
    engine::Color hoverColor = engine::Color::yellow(), defaultColor = engine::Color::white(),
                  downColor = engine::Color::gray();
    int colliderLayerIndex = 9;
    bool isSelected = false;
    void FixedUpdate() override;
    void SetSelected(bool flag);

  private:
    void Paint(engine::Color c);
};

}  // namespace Sound
