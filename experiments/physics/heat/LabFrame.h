#pragma once
// The heat lab's frame: the kit's tabbed-lab classes under the names this lab's scene uses, each
// configured for this lab (its bus, its tour, its hint captions and the heat bench's objects).
#include "experiments/kit/frame/LabKit.h"
#include "experiments/kit/panels/GraphViewer.h"
#include "experiments/kit/panels/PHMeter.h"
#include "experiments/kit/quiz/HeatTransferQuiz.h"
#include "experiments/kit/quiz/TemperatureQuiz.h"
#include "experiments/kit/sequencer/HeatBenchSequencer.h"
#include "framework/helpers/ThermometerUtils.h"
#include "framework/helpers/WaxNailHandler.h"

namespace Heat {

inline constexpr char kModule[] = "Heat";
using ThisEvent = kit::ThisEvent;

using LabData = kit::LabData;
using MainTab = kit::MainTab;
using SubTab = kit::SubTab;
using SubTab2 = kit::SubTab2;
using ActivityInterface = kit::ActivityInterface;
using ControlUIObject = kit::ControlUIObject;
using Model = kit::Model;

// The experiments the tour walks, in order; the tabs the lab's tab tree must hold.
inline const std::vector<std::string> kTourSequence = {
    "Laboratory Thermometer", "Clinical Thermometer", "Conduction", "Convection",
    "Experiment 1",           "Experiment 2",         "Quiz"};

// This lab's differences from the template.
kit::LabFrameSettings Settings();
using Lab = kit::Module<kModule, Settings>;

// The lab's own bus: its events never reach the framework's bus or another module's.
class EventManager : public Lab::Thin<EventManager, Lab::Bus, "EventManager"> {};

class UIManager : public Lab::Thin<UIManager, kit::TabbedLabUI, "UIManager"> {
  protected:
    // The radiation experiments' row opens beside their tab, clear of the tabs below it.
    void PlaceInnerRow(engine::Transform* row) override;
};
class Controller : public Lab::Thin<Controller, kit::ActivityController, "Controller"> {};
class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {
  public:
    // The orbit lesson leads straight into the first experiment.
    InstructionDataScript() { firstExperimentAfterOrbit = kTourSequence.front(); }
};
class InteractiveObjectTrigger
    : public Lab::Thin<InteractiveObjectTrigger, kit::InteractiveObjectTrigger, "InteractiveObjectTrigger"> {
};
class ObserveTrigger : public Lab::Thin<ObserveTrigger, kit::ObserveTrigger, "ObserveTrigger"> {};
class Label : public Lab::Thin<Label, kit::Label, "Label"> {};
class HandleLabel : public Lab::Thin<HandleLabel, kit::HandleLabel, "HandleLabel"> {};
class ExperimentObject : public Lab::Thin<ExperimentObject, kit::HeatBenchSequencer, "ExperimentObject"> {};
class InferencePanelSetText
    : public Lab::Thin<InferencePanelSetText, kit::InferencePanel, "InferencePanelSetText"> {};
class PHMeter : public Lab::Thin<PHMeter, kit::PHMeter, "PHMeter"> {};
class GraphViewer : public Lab::Thin<GraphViewer, kit::GraphViewer, "GraphViewer"> {};
class ClockController : public Lab::Thin<ClockController, kit::ClockController, "ClockController"> {};
class TemperatureQuiz : public Lab::Thin<TemperatureQuiz, kit::TemperatureQuiz, "TemperatureQuiz"> {};
class QuizController : public Lab::Thin<QuizController, kit::HeatTransferQuiz, "QuizController"> {
  protected:
    std::string Channel() const override { return kModule; }
};
class ThermometerUtils : public Lab::Thin<ThermometerUtils, framework::ThermometerUtils, "ThermometerUtils"> {
};
class WaxNailHandler : public Lab::Thin<WaxNailHandler, framework::WaxNailHandler, "WaxNailHandler"> {};

class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitCamera, "MouseMovement"> {};
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::ViewSwitch, "CameraSwitch"> {};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerGuard, "MouseCursor"> {};
class CameraLookAt : public Lab::Thin<CameraLookAt, kit::FaceCamera, "CameraLookAt"> {};

}  // namespace Heat
