#pragma once
// The module's camera classes on the kit's camera: the view switch with this bench's nephron pose,
// microscope view and instruction-mode hooks, the orbit camera with the bench's alternate targets,
// the pointer flag, and the two watchers that move the instruction cards on.
#include "engine/core/GameObject.h"
#include "experiments/kit/camera/OrbitCamera.h"
#include "experiments/kit/camera/PointerGuard.h"
#include "experiments/kit/camera/ViewSwitch.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace framework {
class InstructionsManager;
}

namespace LifeProcesses {

struct Lab {
    static constexpr const char* kName = "LifeProcesses";
    static kit::LabFrameSettings Settings() {
        kit::LabFrameSettings s;
        s.bus = kName;
        return s;
    }
};
template <class Self, class Base, kit::ClassName Name>
using Thin = kit::Thin<Lab, Self, Base, Name>;

class CameraSwitch : public Thin<CameraSwitch, kit::ViewSwitch, "CameraSwitch"> {
  public:
    engine::Ref<engine::GameObject> camMichroscopicPos, slideViewPos;
    bool isMicroscopicView = false;

    CameraSwitch() { activityUsingPoseObjects = "-"; }
    // The camera flies into the microscope in 1 s, then the slide view opens.
    void MicroScopicView();
    void AfterMichroscopicView();

  protected:
    void ApplyRig(kit::CameraView view) override;
};

class MouseMovement : public Thin<MouseMovement, kit::OrbitCamera, "MouseMovement"> {
  public:
    engine::Ref<engine::Transform> targetOtherTab, targetBPresure;
    void LateUpdate() override;
    void CameraZoomInstructionC();
    void CameraOrbitInstructionC();
};

class MouseCursor : public Thin<MouseCursor, kit::PointerGuard, "MouseCursor"> {};

// Watchers enabled by the instruction cards for their camera step.
class CameraZoomDetect : public engine::Behaviour {
  public:
    static inline engine::Ref<CameraZoomDetect> instance;
    engine::Ref<framework::InstructionsManager> instManager;
    void Awake() override { instance = this; }
    void FixedUpdate() override;
};

class CameraOrbitDetect : public engine::Behaviour {
  public:
    static inline engine::Ref<CameraOrbitDetect> instance;
    engine::Ref<framework::InstructionsManager> instManager;
    void Awake() override { instance = this; }
    void FixedUpdate() override;
};

}  // namespace LifeProcesses
