#pragma once
// The module's frame: the kit's tabbed-lab classes under the names this module's scenes use, each
// configured for this module (bus, tour, captions, outdoor experiments, camera poses).
#include <string>

#include "experiments/chemistry/physical_chemical_changes/EventManager.h"
#include "experiments/kit/bench/MakeTransparent.h"
#include "experiments/kit/camera/OrbitCamera.h"
#include "experiments/kit/camera/PointerGuard.h"
#include "experiments/kit/camera/ViewSwitch.h"
#include "experiments/kit/labframe/ActivityController.h"
#include "experiments/kit/labframe/ActivityInterface.h"
#include "experiments/kit/labframe/ControlUIObject.h"
#include "experiments/kit/labframe/Model.h"
#include "experiments/kit/labframe/TabbedLabUI.h"
#include "experiments/kit/panels/InferencePanel.h"
#include "experiments/kit/parts/HandleLabel.h"
#include "experiments/kit/parts/Markers.h"
#include "experiments/kit/parts/ObserveTrigger.h"
#include "experiments/kit/stopwatch/ClockController.h"
#include "experiments/kit/tabtree/TabTreeRecords.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace PhysicalAndChemicalChanges {

using LabData = kit::LabData;
using MainTab = kit::MainTab;
using SubTab = kit::SubTab;
using SubTab2 = kit::SubTab2;
using ActivityInterface = kit::ActivityInterface;
using ControlUIObject = kit::ControlUIObject;
using Model = kit::Model;
// Own classes (not aliases) so that the scene names them as this module's.
class Label : public kit::Label {};
class InstructionObject : public kit::InstructionObject {};
class HandleLabel : public kit::HandleLabel {};

constexpr const char* kFirstExperiment = "Breaking of eggs";

// This module's differences from the kit's template.
kit::LabFrameSettings LabSettings();

// The record the sequencer keeps for each instruction bubble it shows.
struct InstructionInstance {
    std::string name;
    float delay = 0.1f;
};

// The shell. Besides the kit's frame it opens the tour's group tab for each announced experiment
// (and, for two chemical experiments, the entries of the group's container) and shows the
// laboratory room again.
class UIManager : public kit::TabbedLabUI {
  public:
    static inline engine::Ref<UIManager> instance;
    UIManager() { settings = LabSettings(); }
    void Awake() override { instance = this; }
    void Start() override;
    // The bench's speed sliders: the time scale follows them.
    engine::Ref<engine::Slider> BurnerHeatControlSlider, TitrationSpeedControlSlider;
    void ControlBurnerHeat() { TimeScaleFrom(BurnerHeatControlSlider.get()); }
    void ControlTitrationSpeed() { TimeScaleFrom(TitrationSpeedControlSlider.get()); }
    void StartInstructionGroup(const std::any& name);
    // The tour's group tab of an experiment ("" when the experiment is not toured).
    static std::string TourGroupOf(const std::string& experiment);
};

class Controller : public kit::ActivityController {
  public:
    static inline engine::Ref<Controller> instance;
    Controller() { settings = LabSettings(); }
    void Awake() override {
        instance = this;
        kit::ActivityController::Awake();
    }
    // The name of the active activity, or "".
    std::string ActiveActivity() const;
};

class InstructionDataScript : public kit::GuidedTour {
  public:
    static inline engine::Ref<InstructionDataScript> instance;
    InstructionDataScript() { bus = EventManager::kChannel; }
    void Awake() override {
        instance = this;
        kit::GuidedTour::Awake();
    }
    // The orbit step by its button ends the camera lessons and announces the first experiment.
    void CameraOrbitClick();
};

class MouseMovement : public kit::OrbitCamera {
  public:
    static inline engine::Ref<MouseMovement> instance;
    MouseMovement() { bus = EventManager::kChannel; }
    void Awake() override {
        instance = this;
        kit::OrbitCamera::Awake();
    }

  protected:
    void FrontViewForTour() override;
};

// The view buttons: markers, except the poses of the two outdoor experiments.
class CameraSwitch : public kit::ViewSwitch {
  public:
    static inline engine::Ref<CameraSwitch> instance;
    CameraSwitch() { bus = EventManager::kChannel; }
    void Awake() override {
        instance = this;
        kit::ViewSwitch::Awake();
    }

  protected:
    void ApplyRig(kit::CameraView view) override;
    std::string ActiveActivity() const override;
};

class MouseCursor : public kit::PointerGuard {};
class CameraLookAt : public kit::FaceCamera {};

class ObserveTrigger : public kit::ObserveTrigger {
  public:
    ObserveTrigger() { bus = EventManager::kChannel; }
};

class ClockController : public kit::ClockController {};

class InferencePanelSetText : public kit::InferencePanel {
  public:
    static inline engine::Ref<InferencePanelSetText> instance;
    void Awake() override { instance = this; }
    // Whether the scene's panel is up (false without a panel).
    static bool PanelUp() { return instance && instance->UP; }
    void Buttonoffwheninference();
    void Buttononwheninference();

  protected:
    void AfterPanelCheck() override;
};

class MakeTransparent : public kit::MakeTransparent {
  public:
    void OnMouseDown() override;
};

}  // namespace PhysicalAndChemicalChanges
