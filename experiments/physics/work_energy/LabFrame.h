#pragma once
// The work, energy and power lab's frame: the kit's tabbed-lab classes under the names this lab's
// scenes use, each configured for this lab (its bus, its tour, its captions and camera places).
#include "experiments/kit/camera/OrbitCamera.h"
#include "experiments/kit/camera/PointerGuard.h"
#include "experiments/kit/camera/ViewSwitch.h"
#include "experiments/kit/labframe/ActivityController.h"
#include "experiments/kit/labframe/ActivityInterface.h"
#include "experiments/kit/labframe/ControlUIObject.h"
#include "experiments/kit/labframe/Model.h"
#include "experiments/kit/labframe/TabbedLabUI.h"
#include "experiments/kit/panels/GraphViewer.h"
#include "experiments/kit/panels/InferencePanel.h"
#include "experiments/kit/panels/PHMeter.h"
#include "experiments/kit/parts/HandleLabel.h"
#include "experiments/kit/parts/InteractiveObjectTrigger.h"
#include "experiments/kit/parts/Markers.h"
#include "experiments/kit/parts/ObserveTrigger.h"
#include "experiments/kit/parts/ShowLabelInstruction.h"
#include "experiments/kit/sequencer/StepSequencer.h"
#include "experiments/kit/stopwatch/ClockController.h"
#include "experiments/kit/tabtree/TabTree.h"
#include "experiments/kit/tabtree/TabTreeRecords.h"
#include "experiments/kit/tour/GuidedTour.h"
#include "experiments/physics/work_energy/EventManager.h"

namespace Work_Power_And_Energy {

using LabData = kit::LabData;
using MainTab = kit::MainTab;
using SubTab = kit::SubTab;
using SubTab2 = kit::SubTab2;
using ActivityInterface = kit::ActivityInterface;
using ControlUIObject = kit::ControlUIObject;
using Model = kit::Model;
using Label = kit::Label;
using InstructionObject = kit::InstructionObject;
using HandleLabel = kit::HandleLabel;

// This lab's differences from the template.
kit::LabFrameSettings LabSettings();

class UIManager : public kit::TabbedLabUI {
  public:
    static inline engine::Ref<UIManager> instance;
    static constexpr char kConfigDirectory[] = "Configs/";
    UIManager() { settings = LabSettings(); }
    void Awake() override { instance = this; }
    // A tab tree kept as a built-in resource ("labConfig" by custom); this lab's own tree is the
    // scene's labConfigJson. A missing or malformed resource gives a diagnostic and no tree.
    static kit::TabTreeResult LoadConfigJson(const std::string& path) {
        return kit::TabTree::Load(kConfigDirectory, path);
    }
};

class Controller : public kit::ActivityController {
  public:
    static inline engine::Ref<Controller> instance;
    Controller() { settings = LabSettings(); }
    // Seeds the lab's random draws, for a scripted run that must see the same draws each time; the
    // seed is the whole number the text holds (anything else is refused with a diagnostic).
    void SeedRandom(const std::string& seed);
    void Awake() override {
        instance = this;
        kit::ActivityController::Awake();
    }
};

class ExperimentObject : public kit::StepSequencer {
  public:
    ExperimentObject();

  protected:
    void ApplyCameraSetup(const kit::CameraSetup& setup) override;
};

class InteractiveObjectTrigger : public kit::InteractiveObjectTrigger {
  public:
    InteractiveObjectTrigger() { bus = EventManager::kChannel; }
};

class ObserveTrigger : public kit::ObserveTrigger {
  public:
    ObserveTrigger() { bus = EventManager::kChannel; }
};

class showlabelinstruction : public kit::ShowLabelInstruction {
  public:
    showlabelinstruction() {
        bus = EventManager::kChannel;
        firstExperiment = "Skidding of car";
    }
};

class InstructionDataScript : public kit::GuidedTour {
  public:
    static inline engine::Ref<InstructionDataScript> instance;
    InstructionDataScript() { bus = EventManager::kChannel; }
    void Awake() override {
        instance = this;
        kit::GuidedTour::Awake();
    }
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

class CameraSwitch : public kit::ViewSwitch {
  public:
    static inline engine::Ref<CameraSwitch> instance;
    CameraSwitch();
    void Awake() override {
        instance = this;
        kit::ViewSwitch::Awake();
    }

  protected:
    void ApplyRig(kit::CameraView view) override;
    std::string ActiveActivity() const override;
};

class MouseCursor : public kit::PointerGuard {};

class CameraLookAt : public kit::FaceCamera {
  protected:
    engine::GameObject* CameraToFace() const override;
};

class ClockController : public kit::ClockController {};
class GraphViewer : public kit::GraphViewer {};
class PHMeter : public kit::PHMeter {};
class InferencePanelSetText : public kit::InferencePanel {
  public:
    static inline engine::Ref<InferencePanelSetText> instance;
    // The notch only raises the panel, and only once a caller allows it.
    InferencePanelSetText() {
        notchToggles = false;
        threeArgumentSetsFirstClick = false;
    }
    void Awake() override { instance = this; }
};

}  // namespace Work_Power_And_Energy
