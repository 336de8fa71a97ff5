#pragma once
// The single-class camera of two biology labs (their CameraController): the orbit and zoom of
// OrbitZoomCamera with no overlay gate and no slider, switched by OrbittingToggle, plus panning
// (orthographic: secondary button, clamped to the x/y bounds; perspective: middle button, within
// the local window) and the four view buttons with no tour step. It is not the lab's tour camera.
#include "engine/core/GameObject.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"

namespace engine {
class Button;
}

namespace kit {

class PanViewCamera : public OrbitZoomCamera {
  public:
    bool OrbittingToggle = false;
    engine::Ref<engine::GameObject> camFrontPos, camLeftPos, camRightPos, camTopPos;
    engine::Ref<engine::Button> frontButton, leftButton, rightButton, topButton;
    engine::Ref<engine::GameObject> mainCam;
    float camMoveSpeed = 1;
    bool PanningToggle = false;
    float xbondMin = -0.29f, xbondMax = 0.49f, ybondMin = -0.29f, ybondMax = 0.49f;
    float dragSpeed = 2;
    engine::Vector3 dragOrigin;
    bool isPanning = false;

    PanViewCamera();
    void Awake() override {}
    void Update() override;

    // The four views, each by the view buttons, a scene's call by name or the lab's own code; a lab
    // that must leave a state of its own first (a zoom of its own) overrides BeforeView.
    void FrontView();
    void RightView();
    void TopView();
    void LeftView();

  protected:
    virtual void BeforeView() {}
    bool OrbitAllowed() const override { return OrbittingToggle; }
    engine::Transform* RadiusSource() const override;

  private:
    void MoveTo(engine::GameObject* pose);
};

}  // namespace kit
