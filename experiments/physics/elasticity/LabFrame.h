#pragma once
// The elasticity lab: the kit's tabbed lab and guided tour under the names this lab's scene uses,
// with the crane benches' frame profile (kit::StressLabFrame). The lab's benches run on one process
// state (ProcessState.h); its experiment object only builds a bench, points the camera at it and
// clears the state when the bench is taken down.
#include <string>
#include <vector>

#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/frame/LabKit.h"
#include "experiments/physics/elasticity/ProcessStateNames.h"

namespace Elasticity {

inline constexpr char kModule[] = "Elasticity";
// The experiments, as their tabs, their activities and the tour name them.
inline constexpr char kTensile[] = "Tensile Stress";
inline constexpr char kShearing[] = "Shearing stress";
inline constexpr char kYoung[] = "Young's modulus";
inline constexpr char kCompression[] = "Compression";
inline constexpr char kElongation[] = "Elongation";
inline constexpr char kCraneTab[] = "Lifting with crane";
inline constexpr char kCurveTab[] = "Stress-strain curve";

kit::LabFrameSettings Settings();
using Lab = kit::Module<kModule, Settings>;

class EventManager : public Lab::Thin<EventManager, Lab::Bus, "EventManager"> {};
class UIManager : public Lab::Thin<UIManager, kit::TabbedLabUI, "UIManager"> {
  protected:
    // The debug readout "DebugPState", when the scene has one, names the process state.
    void EachFrame() override;
};
// Stores every announced process state before any bench part hears it.
class Controller : public Lab::Thin<Controller, kit::ActivityController, "Controller"> {
  public:
    // A fresh load starts with no process state and no readings of an earlier load.
    void Awake() override;
    void Start() override;
};
class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {
  public:
    engine::Ref<engine::GameObject> defaultCamPositions, defaultTarget;
    InstructionDataScript();

  protected:
    // Every experiment tab locked and the camera back on the lab's default poses.
    void BeforeTourStarts() override;
};
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    MouseMovement() { UseProfile(kit::CameraProfile::StressBench()); }
};
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::ViewSwitch, "CameraSwitch"> {};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};
class InferencePanelSetText
    : public Lab::Thin<InferencePanelSetText, kit::InferencePanel, "InferencePanelSetText"> {};
class HandleLabel : public Lab::Thin<HandleLabel, kit::HandleLabel, "HandleLabel"> {};
class ObserveTrigger : public Lab::Thin<ObserveTrigger, kit::ObserveTrigger, "ObserveTrigger"> {};
// A clickable part of the kit's kind: its click raises its trigger; this lab's never ends the tour's
// experiment itself (the benches do).
class InteractiveObjectTrigger
    : public Lab::Thin<InteractiveObjectTrigger, kit::InteractiveObjectTrigger, "InteractiveObjectTrigger"> {
  protected:
    bool ReportsTourEnd() const override { return false; }
};

// One experiment: shows its bench (a fresh copy of `ExperimentPrefab`) with its own camera poses
// (child 0) and orbit target (child 1, "target"); taking it down drops the bench and clears the
// process state.
class ExperimentObject : public Lab::Thin<ExperimentObject, engine::Behaviour, "ExperimentObject">,
                         public kit::ActivityInterface {
  public:
    static inline PSTATE pState = PSTATE::NULL_;
    engine::Ref<engine::GameObject> ExperimentPrefab;
    engine::Ref<engine::GameObject> SimLab;
    engine::Ref<engine::Button> resetButton;

    void Enable() override;
    void Disable() override;
    void Reset() override;
    void OnActivate();
    void TriggerEvent(const std::string&) {}
    // The tour's camera lesson looks at a still of the first bench, made from this.
    engine::GameObject* ApparatusTemplate() override { return ExperimentPrefab.get(); }
    engine::GameObject* bench() const { return childObject_.get(); }
    // The open experiment's object, or null.
    static ExperimentObject* Active();

  private:
    engine::Ref<engine::GameObject> childObject_;
};

}  // namespace Elasticity
