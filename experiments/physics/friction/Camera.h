#pragma once
// The lab camera: the kit's orbit-and-zoom camera with this lab's profile (the orbit only in the
// solid medium, the zoom in both), the pointer flag, and the fixed views with the air medium's
// camera poses.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/physics/friction/LabFrame.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Friction {

kit::CameraProfile CameraProfile();

class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    MouseMovement() {
        UseProfile(CameraProfile());
        minZoomV = 20;
        ZoomMaxBound = 80;
    }
    engine::Ref<engine::GameObject> cameraSliderContainer;

  protected:
    bool OrbitAllowed() const override;
    void ZoomMarked() override;
    void OrbitReleased() override;
};

class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};

class CameraSwitchFriction
    : public Lab::Thin<CameraSwitchFriction, engine::Behaviour, "CameraSwitchFriction"> {
  public:
    engine::Ref<engine::GameObject> mainCam;
    engine::Ref<engine::GameObject> frontPosSolid, frontPosAir, leftPosAir, rightPosAir, topPosAir;
    engine::Ref<engine::GameObject> airStartPos, airLastPos, airCloseViewPos;
    engine::Ref<engine::Button> frontButton, rightButton, leftButton, topButton;
    float camMoveSpeed = 1;
    bool isLeft = false;
    engine::Ref<engine::Text> cameraViewText;

    void FrontView();
    void RightView();
    void TopView();
    void LeftView();

    // The main camera's own orbit camera.
    MouseMovement* Orbit() const;
    // The main camera glides to a pose over that many seconds.
    void GlideTo(engine::GameObject* pose, float seconds) const;
    // The main camera takes a pose at once.
    void PlaceAt(engine::GameObject* pose) const;

  private:
    void View(const char* caption, engine::GameObject* pose);
};

}  // namespace Friction
