#pragma once
// The work, energy and power lab's frame: the kit's tabbed-lab classes under the names this lab's
// scenes use, each configured for this lab (its bus, its tour, its captions and camera places).
#include "experiments/kit/frame/LabKit.h"
#include "experiments/kit/panels/GraphViewer.h"
#include "experiments/kit/panels/PHMeter.h"
#include "experiments/kit/tabtree/TabTree.h"
#include "experiments/kit/tour/ShowLabelInstruction.h"

namespace Work_Power_And_Energy {

inline constexpr char kModule[] = "Work_Power_And_Energy";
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
using Lab = kit::Module<kModule, LabSettings>;

// The lab's own bus: its events never reach the framework's bus or another module's.
class EventManager : public Lab::Thin<EventManager, Lab::Bus, "EventManager"> {};

// The guidance steps the experiments report outside the tour (the car skidding, the elevator and
// the water park, each in the order of its own list).
inline const Lab::Step kCarChosen{"CarChosen"};
inline const Lab::Step kRoadSurface{"RoadSurface"};
inline const Lab::Step kObservationHidden{"ObservationHidden"};
inline const Lab::Step kSkidFormula{"SkidFormula"};
inline const Lab::Step kSkidAnswer{"SkidAnswer"};
inline const Lab::Step kSkidGraph{"SkidGraph"};
inline const Lab::Step kSkidFreeBody{"SkidFreeBody"};
inline const Lab::Step kLiftFactor{"LiftFactor"};
inline const Lab::Step kLiftFormula{"LiftFormula"};
inline const Lab::Step kLiftAnswer{"LiftAnswer"};
inline const Lab::Step kLiftGraph{"LiftGraph"};
inline const Lab::Step kLiftFactorToggle{"LiftFactorToggle"};
inline const Lab::Step kSlideChosen{"SlideChosen"};
inline const Lab::Step kParkFactor{"ParkFactor"};
inline const Lab::Step kBarGraph{"BarGraph"};
inline const Lab::Step kTubeReleased{"TubeReleased"};
inline const Lab::Step kClimbSetUp{"ClimbSetUp"};
inline const Lab::Step kParkFactorToggle{"ParkFactorToggle"};
inline const Lab::Step kParkFormula{"ParkFormula"};
inline const Lab::Step kPowerAnswer{"PowerAnswer"};
inline const Lab::Step kParkGraph{"ParkGraph"};
inline const Lab::Step kParkFreeBody{"ParkFreeBody"};

class UIManager : public Lab::Thin<UIManager, kit::TabbedLabUI, "UIManager"> {};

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
  public:
    // The camera lesson's view buttons come before its orbit: their clicks took the orbit step.
    MouseMovement() { tourOrbitNeedsATurn = true; }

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
