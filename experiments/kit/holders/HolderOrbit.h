#pragma once
// What the tab-holder labs' two camera controllers share (the main one, HolderCamera, and the
// second camera's, SecondCamera): the anchored mouse orbit round `target`, the one-finger orbit,
// the wheel, pinch and continuous zoom of a camera's field of view, the two pans, and the first
// frame's set-up with the one-time controls hint ("seenMobileInputInfo"). Every frame runs either
// the touch path or the mouse path, by whether the device supports touch.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "experiments/kit/camera/ClickSlip.h"

namespace engine {
class Slider;
class Button;
class Camera;
struct Touch;
}  // namespace engine

namespace kit {

class HolderOrbit : public engine::Behaviour {
  public:
    std::string bus;

    float sensitivity = 50;
    float distance = 5;
    float xRot = 0, yRot = 0;
    engine::Quaternion rotation, adjustmentRotation;
    engine::Ref<engine::Transform> target;
    float xSpeed = 120, ySpeed = 120;
    float yMinLimit = 0, yMaxLimit = 90;
    float zoomFromUI = 0;
    float TouchZoomSpeed = 0.1f;
    float ZoomMinBound = 20, ZoomMaxBound = 120;
    float x = 0, y = 0;
    float minZoomV = 20, maxZoomV = 120;
    engine::Ref<engine::GameObject> mobileControlMessage;
    engine::Ref<engine::Slider> cameraZoomInOutSlider;
    engine::Ref<engine::Button> cameraZoomInButton, cameraZoomOutButton;
    bool OrbittingToggle = false;
    engine::Ref<engine::GameObject> camFrontPos, camLeftPos, camRightPos, camTopPos;
    engine::Ref<engine::GameObject> mainCam;
    float camMoveSpeed = 1;
    bool PanningToggle = false;
    float xbondMin = -0.29f, xbondMax = 0.49f, ybondMin = -0.29f, ybondMax = 0.49f;
    float dragSpeed = 2;
    engine::Vector3 dragOrigin;
    bool isPanning = false;
    float panLeftMax = -1, panRightMax = 1, panUpMax = 1, panDownMax = 0;
    bool Clickonobject = false;
    // A press turns the view only once the pointer has slipped this far from where it went down (a
    // click on a part leaves the view where it was).
    ClickSlip clickSlip;

    static float ClampAngle(float angle, float min, float max);

    void Start() override;
    void Update() override;

    void TouchZoom();
    void Orbit(const engine::Touch& touch);
    void Zoom(float deltaMagnitudeDiff, float speed);

    // The field of view of the camera on `go` (60 without one), and setting it.
    static float FieldOfView(engine::GameObject* go);
    static void SetFieldOfView(engine::GameObject* go, float fov);

  protected:
    // The camera the wheel, pinch and continuous zoom change.
    virtual engine::GameObject* ZoomCamera() const;
    // Orbiting allowed this frame (the main controller's tour asks for its orbit card too).
    virtual bool OrbitOpen() const { return OrbittingToggle; }
    // After each orbit step (the main controller's orbit card).
    virtual void AfterOrbitStep() {}
    // A wheel notch, before it zooms; false swallows it (the main controller's zoom card).
    virtual bool WheelStep(float wheel);
    // A pinch frame; false swallows it.
    virtual bool PinchStep() { return true; }
    // Whether the continuous request runs this frame.
    virtual bool ContinuousOpen() const { return true; }
    // The pointer's last press was on the overlay (the lab's MouseCursor).
    bool PointerObstacle() const;
    // One wheel step on the zoom camera, with the slider following.
    void WheelZoom(float wheel);
    void MouseOrbit();
    void LatePaths();
    void SetSlider(float v);

  private:
    void PressAnchor();
    void DragStep();
};

}  // namespace kit
