#pragma once
// The four views of the divider bench: each marker's pose is captured on the first frame (its local
// position and world angles), and a view button glides the camera there over camRotationSpeed
// seconds and writes the caption. In the top view the wheel zooms between 40 and 70 degrees.
#include "engine/core/Math.h"
#include "experiments/physics/potential_divider/LabFrame.h"

namespace engine {
class Button;
}

namespace PotentialDivider {

class CameraSwitch : public Lab::Thin<CameraSwitch, engine::Behaviour, "CameraSwitch"> {
  public:
    engine::Ref<engine::GameObject> frontCamGO, topCamGO, leftCameGO, rightCameGO;
    engine::Ref<engine::GameObject> mainCam;
    float camRotationSpeed = 1;
    engine::Ref<engine::Component> CamView;
    bool isTopViewSelected = false;
    engine::Ref<engine::Button> frontButton, leftButton, topButton, rightButton;

    void Awake() override {}
    void Start() override;
    void Update() override;
    void CameraFrontView();
    void CameraTopView();
    void CameraLeftView();
    void CameraRightView();
    // The view's caption, for a move of the camera the bench makes itself (measuring, the info view).
    void NameView(const char* caption);

  private:
    void Glide(engine::Vector3 position, engine::Vector3 euler, bool top, const char* caption);
    engine::Vector3 frontCamPosition, topCamPostition, leftCamPosition, rightCamPosition;
    engine::Vector3 frontCamRotation, topCamRotation, leftCamRotation, rightCamRotation;
    float zoomMinLimit = 40, zoomMaxLimit = 70;
};

// The bench camera's pan and wheel, only in the top view: the secondary button drags the camera
// along its own axes (0.001 per pixel) and the wheel zooms between 20 and 60 degrees (a pinch
// between 20 and 70 on Android); the touch-controls hint is offered once per installation.
class MouseMovement : public Lab::Thin<MouseMovement, engine::Behaviour, "MouseMovement"> {
  public:
    engine::Ref<engine::GameObject> mobileControlMessage;

    void Start() override;
    void LateUpdate() override;
    void Zoom(float deltaMagnitudeDiff, float speed);
    static float ClampAngle(float angle, float min, float max);

  private:
    engine::Vector3 lastPosition;
    float xAngle = 0, yAngle = 0;
    float TouchZoomSpeed = 0.1f;
    float ZoomMinBound = 20, ZoomMaxBound = 70;
};

}  // namespace PotentialDivider
