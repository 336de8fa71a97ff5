#pragma once
// The bench's camera: the orbit-and-zoom camera with the tour's zoom and orbit steps, the pointer
// guard (a press on any part of the bench or on the screen never turns the view), the fixed views
// with the wave's close view and the labels they hide, and the look of the camera's picture (the
// under-water look).
#include <array>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/kit/camera/CameraViews.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/camera/SoundBenchCamera.h"
#include "experiments/physics/bell_jar/LabFrame.h"

namespace engine {
class PostProcessProfile;
class PostProcessVolume;
}  // namespace engine

namespace BellJar {

class MouseMovement : public Lab::Thin<MouseMovement, kit::SoundBenchCamera, "MouseMovement"> {
  public:
    engine::Ref<engine::GameObject> cameraSliderContainer;  // the zoom controls, hidden under water

    void Update() override;

  protected:
    void ZoomedIn(ZoomInput) override;
    void OrbitReleased() override;
    void OnFreeOrbitHeld() override;

  private:
    engine::Vector3 press_;
    bool pressOnScreen_ = false;
};

class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {
  public:
    MouseCursor() { mode = Mode::OverlayOrCollider; }
};

class CameraSwitchBellJar : public Lab::Thin<CameraSwitchBellJar, kit::CameraViews, "CameraSwitchBellJar"> {
  public:
    engine::Ref<engine::GameObject> waveCloseGo;
    engine::Ref<engine::GameObject> underWaterButton, aboveWaterButton;
    // The poses, read from the markers once, on the first frame.
    engine::Vector3 frontPos, leftPos, rightPos, topPos, waveClosePos;
    engine::Vector3 frontRotation, leftRotation, rightRotation, topRotation, waveCloseRotation;

    CameraSwitchBellJar() { camMoveSpeed = 5; }
    void Start() override;

    void FrontCameraView();
    void LeftCameraView();
    void RightCameraView();
    void TopCameraView();
    void WaveCloseView();
    void HideLablesAllObjects();
    void ShowLablesAllObjects();

  protected:
    void ApplyRig(kit::CameraView view) override;

  private:
    void MoveTo(engine::Vector3 pos, engine::Vector3 euler);
    void SideView(kit::CameraView view);
};

// The camera's picture: the normal look, the under-water look.
class ChangePostProcessing : public Lab::Thin<ChangePostProcessing, engine::Behaviour, "ChangePostProcessing"> {
  public:
    std::shared_ptr<engine::PostProcessProfile> normal, fx;
    engine::Ref<engine::PostProcessVolume> camImageFx;
    void Start() override;
    void Put(const std::shared_ptr<engine::PostProcessProfile>& profile);
};

}  // namespace BellJar
