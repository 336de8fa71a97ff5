#pragma once
// The module's camera: the kit's camera family under this module's names, with this bench's
// profile (CameraProfile()), its microscope view, the nephron's front pose and the instruction-mode
// steps after a view; the two watchers that move the instruction cards on.
#include "engine/core/GameObject.h"
#include "experiments/biology/life_processes/LabFrame.h"
#include "experiments/kit/camera/CameraProfile.h"
#include "experiments/kit/camera/CameraViews.h"
#include "experiments/kit/camera/CameraWatchers.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"

namespace LifeProcesses {

class CameraSwitch : public Lab::Thin<CameraSwitch, kit::CameraViews, "CameraSwitch"> {
  public:
    engine::Ref<engine::GameObject> camMichroscopicPos, slideViewPos;
    bool isMicroscopicView = false;

    // The camera flies into the microscope in 1 s, then the slide view opens.
    void MicroScopicView();
    void AfterMichroscopicView();
    // Puts the camera back at the eyepiece, so the way out of the slide view backs off the microscope.
    void LeaveSlideView();

  protected:
    engine::GameObject* PoseFor(kit::CameraView view) const override;
    void AfterViewMove(kit::CameraView view) override;
};

class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    engine::Ref<engine::Transform> targetOtherTab, targetBPresure;
    MouseMovement() { UseProfile(CameraProfile()); }
    void CameraZoomInstructionC();
    void CameraOrbitInstructionC();

  protected:
    bool FrameSuspended() const override;
    engine::Transform* RadiusSource() const override;
};

class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};

class CameraZoomDetect : public Lab::Thin<CameraZoomDetect, kit::CameraZoomWatcher, "CameraZoomDetect"> {
  public:
    CameraZoomDetect() { onlyBelowFieldOfView = 59; }

  protected:
    engine::GameObject* HintObject(int i) const override;
};

class CameraOrbitDetect : public Lab::Thin<CameraOrbitDetect, kit::CameraOrbitWatcher, "CameraOrbitDetect"> {
  protected:
    engine::GameObject* HintObject(int i) const override;
    void OrbitDone() override;
    void DisableCamera() override;
};

}  // namespace LifeProcesses
