#pragma once
// The work, energy and power lab's frame: the kit's tabbed-lab classes under the names this lab's
// scenes use, each configured for this lab (its bus, its tour, its captions and camera places).
#include "experiments/kit/frame/LabKit.h"
#include "experiments/kit/panels/GraphViewer.h"
#include "experiments/kit/panels/PHMeter.h"
#include "experiments/kit/tabtree/TabTree.h"
#include "experiments/kit/tour/ShowLabelInstruction.h"

namespace Work_Power_And_Energy {

// The lab's own bus: its events never reach the framework's bus or another module's.
inline constexpr char kBusChannel[] = "Work_Power_And_Energy";
class EventManager : public kit::ChannelBus<kBusChannel> {};
using ThisEvent = kit::ThisEvent;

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
using Lab = kit::Module<kBusChannel, LabSettings>;

class UIManager : public Lab::Thin<UIManager, kit::TabbedLabUI, "UIManager"> {
  public:
    static constexpr char kConfigDirectory[] = "Configs/";
    // A tab tree kept as a built-in resource ("labConfig" by custom); this lab's own tree is the
    // scene's labConfigJson. A missing or malformed resource gives a diagnostic and no tree.
    static kit::TabTreeResult LoadConfigJson(const std::string& path) {
        return kit::TabTree::Load(kConfigDirectory, path);
    }
};

class Controller : public Lab::Thin<Controller, kit::ActivityController, "Controller"> {
  public:
    // Seeds the lab's random draws, for a scripted run that must see the same draws each time; the
    // seed is the whole number the text holds (anything else is refused with a diagnostic).
    void SeedRandom(const std::string& seed);
};

class InteractiveObjectTrigger
    : public Lab::Thin<InteractiveObjectTrigger, kit::InteractiveObjectTrigger, "InteractiveObjectTrigger"> {
};
class ObserveTrigger : public Lab::Thin<ObserveTrigger, kit::ObserveTrigger, "ObserveTrigger"> {};

class showlabelinstruction
    : public Lab::Thin<showlabelinstruction, kit::ShowLabelInstruction, "showlabelinstruction"> {
  public:
    showlabelinstruction() { firstExperiment = "Skidding of car"; }
};

class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {};

class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitCamera, "MouseMovement"> {
  protected:
    void FrontViewForTour() override;
};

class CameraSwitch : public Lab::Thin<CameraSwitch, kit::ViewSwitch, "CameraSwitch"> {
  public:
    CameraSwitch();

  protected:
    void ApplyRig(kit::CameraView view) override;
    std::string ActiveActivity() const override;
};

class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerGuard, "MouseCursor"> {};

class CameraLookAt : public Lab::Thin<CameraLookAt, kit::FaceCamera, "CameraLookAt"> {
  protected:
    engine::GameObject* CameraToFace() const override;
};

class ClockController : public Lab::Thin<ClockController, kit::ClockController, "ClockController"> {};
class GraphViewer : public Lab::Thin<GraphViewer, kit::GraphViewer, "GraphViewer"> {};
class PHMeter : public Lab::Thin<PHMeter, kit::PHMeter, "PHMeter"> {};
class InferencePanelSetText
    : public Lab::Thin<InferencePanelSetText, kit::InferencePanel, "InferencePanelSetText"> {
  public:
    // The notch only raises the panel, and only once a caller allows it.
    InferencePanelSetText() {
        notchToggles = false;
        threeArgumentSetsFirstClick = false;
    }
};

}  // namespace Work_Power_And_Energy
