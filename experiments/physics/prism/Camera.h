#pragma once
// The bench's cameras: the orbit camera (the kit's, with this bench's profile), which in the flat
// measuring view pans and zooms the orthographic close-up instead while the protractor is out, and
// the preset poses the main camera glides to.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "experiments/physics/prism/LabFrame.h"

namespace Prism {

class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    float camMinZoomValue = 0.1f, camMaxZoomValue = 0.4f;
    float v = 0.46f;              // the orthographic size
    engine::Vector3 touchStart;   // the world point under the pointer at the press (the pan)

    MouseMovement();
    void Start() override;
    void LateUpdate() override;
    // The zoom slider's binding: the field of view, or the orthographic size in the measuring view.
    void SliderValueChanged(float value);

  protected:
    bool FrameSuspended() const override;

  private:
    void OrthographicFrame();
    void SetOrthographicSize(float size);
    bool panning_ = false;
};

class CameraController : public Lab::Thin<CameraController, engine::Behaviour, "CameraController"> {
  public:
    engine::Ref<engine::Transform> cameraTrans;
    std::vector<engine::Ref<engine::Transform>> cameraTargets;
    float moveDuration = 1;
    // Glides the camera to preset `i`.
    void SetCamera(int i);
};

}  // namespace Prism
