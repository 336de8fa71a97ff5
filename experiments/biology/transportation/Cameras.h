#pragma once
// The module's two cameras: the use-case camera the student looks through and the animation
// camera an animation switches to (GameController); the zoom slider and its buttons that set the
// active cameras' field of view every frame (CameraZoomInOutSliderContainer); the view buttons'
// timed move of a camera (CameraMotion); and the model a drag on its collider turns about its
// vertical axis (ObjectRotator).
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/biology/transportation/LabFrame.h"

namespace engine {
class Button;
class Camera;
class Slider;
}  // namespace engine

namespace TransportationInAnimalsAndPlants {

class GameController : public Lab::Thin<GameController, engine::Behaviour, "GameController"> {
  public:
    engine::Ref<engine::Camera> useCaseCamera, animationCamera;
    engine::Ref<engine::GameObject> labObject, cam_LTFR_parent;

    void Start() override;
    // true: the use-case camera live at a field of view of 60; false: the animation camera live.
    void SwitchToCamera(bool trueUseCaseCamFalseAnimationCam);
    void ToggleLabObject(bool on);
    void ToggleLTFRparent(bool on);
    // Both cameras back where they stood on the first frame.
    void SetCamerasToStarting();

  private:
    engine::Vector3 useCaseAt_, animationAt_;
    engine::Quaternion useCaseTurn_, animationTurn_;
};

class CameraZoomInOutSliderContainer
    : public Lab::Thin<CameraZoomInOutSliderContainer, engine::Behaviour, "CameraZoomInOutSliderContainer"> {
  public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Button> zoomInButton, zoomOutButton;
    engine::Ref<engine::Camera> mainCam, animationCam;
    float step = 0.25f;

    void Start() override;
    void Update() override;
    void Button_ZoomIn();
    void Button_ZoomOut();
    // Each active camera takes the slider's value as its field of view.
    void SetAsPerZoomSlider();
    // The starting fields of view back; the slider takes the use-case camera's.
    void SetDefaultZoomValues();

  private:
    float mainStart_ = 60, animationStart_ = 60;
};

// On a camera: a view button moves it to a target's pose in half its move time; the pose is read
// afresh each frame, so a target that moves is reached where it ends.
class CameraMotion : public Lab::Thin<CameraMotion, engine::Behaviour, "CameraMotion"> {
  public:
    float moveInDuration = 5;
    std::function<void()> callbackOnCameraReachedToPosRot;
    float dragSpeed = 2;
    bool isPanning = false;
    float xbondMin = -0.29f, xbondMax = 0.49f, ybondMin = -0.29f, ybondMax = 0.49f;

    void Button_LTFR_CameraView(engine::GameObject* target);
    // One step of right-button panning within the pan bounds.
    void CameraPanning();

  private:
    engine::Routine MoveTo(engine::Ref<engine::GameObject> target, float duration);
    engine::Vector3 dragOrigin_;
};

class ObjectRotator : public Lab::Thin<ObjectRotator, engine::Behaviour, "ObjectRotator"> {
  public:
    float _sensitivity = 0.4f;
    bool _isRotating = false;

    void OnMouseDown() override;
    void OnMouseUp() override;
    void Update() override;

  private:
    engine::Vector3 mouseReference_;
};

}  // namespace TransportationInAnimalsAndPlants
