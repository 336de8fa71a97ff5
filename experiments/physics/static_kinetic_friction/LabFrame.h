#pragma once
// Static and kinetic friction: the kit's tabbed lab under the names this lab's scene uses, with this
// lab's settings (its bus, its tour of "Concept" then "Playground", its tab tree from the scene).
// The step sequencer is the kit's heating-bench sequencer, which also carries the heat, titration and
// chemistry extras this module's experiment object keeps; the friction benches run by their own
// controllers.
#include "experiments/kit/frame/LabKit.h"
#include "experiments/kit/zoom/InstructionZoom.h"
#include "experiments/kit/panels/GraphViewer.h"
#include "experiments/kit/panels/PHMeter.h"
#include "experiments/kit/quiz/HeatTransferQuiz.h"
#include "experiments/kit/sequencer/BenchSequencer.h"
#include "framework/helpers/ThermometerUtils.h"
#include "framework/helpers/WaxNailHandler.h"

namespace Static_Kinetic_Friction {

inline constexpr char kModule[] = "Static_Kinetic_Friction";
using ThisEvent = kit::ThisEvent;
using LabData = kit::LabData;
using MainTab = kit::MainTab;
using SubTab = kit::SubTab;
using SubTab2 = kit::SubTab2;
using ActivityInterface = kit::ActivityInterface;
using ControlUIObject = kit::ControlUIObject;
using Model = kit::Model;

// The experiments the tour walks, in order.
inline const std::vector<std::string> kTourSequence = {"Concept", "Playground"};

kit::LabFrameSettings Settings();
using Lab = kit::Module<kModule, Settings>;

// The guidance steps the benches report outside the tour.
inline const Lab::Step kSlabChosen{"SlabChosen"};
inline const Lab::Step kLoadApplied{"LoadApplied"};
inline const Lab::Step kLoadRaised{"LoadRaised"};
inline const Lab::Step kFreeBody{"FreeBody"};
inline const Lab::Step kSurfaceChosen{"SurfaceChosen"};
inline const Lab::Step kPlaygroundFreeBody{"PlaygroundFreeBody"};
inline const Lab::Step kMassSet{"MassSet"};
inline const Lab::Step kAngleSet{"AngleSet"};
inline const Lab::Step kForceSet{"ForceSet"};

class EventManager : public Lab::Thin<EventManager, Lab::Bus, "EventManager"> {};
class UIManager : public Lab::Thin<UIManager, kit::TabbedLabUI, "UIManager"> {};
class Controller : public Lab::Thin<Controller, kit::ActivityController, "Controller"> {};
class ExperimentObject : public Lab::Thin<ExperimentObject, kit::BenchSequencer, "ExperimentObject"> {
  public:
    // Offers the second reset hint once the inference panel is down: its confirm button resets
    // this experiment.
    void showresetimages();

  private:
    engine::Routine ResetImagesWhenPanelDown(int run);
};
class InteractiveObjectTrigger
    : public Lab::Thin<InteractiveObjectTrigger, kit::InteractiveObjectTrigger, "InteractiveObjectTrigger"> {
};
class ObserveTrigger : public Lab::Thin<ObserveTrigger, kit::ObserveTrigger, "ObserveTrigger"> {};
class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {
  public:
    InstructionDataScript() { firstExperimentAfterOrbit = kTourSequence.front(); }
};
class InferencePanelSetText
    : public Lab::Thin<InferencePanelSetText, kit::InferencePanel, "InferencePanelSetText"> {};
class Label : public Lab::Thin<Label, kit::Label, "Label"> {};
class HandleLabel : public Lab::Thin<HandleLabel, kit::HandleLabel, "HandleLabel"> {};
class ClockController : public Lab::Thin<ClockController, kit::ClockController, "ClockController"> {};
class PHMeter : public Lab::Thin<PHMeter, kit::PHMeter, "PHMeter"> {};
class GraphViewer : public Lab::Thin<GraphViewer, kit::GraphViewer, "GraphViewer"> {};
class QuizController : public Lab::Thin<QuizController, kit::HeatTransferQuiz, "QuizController"> {
  protected:
    std::string Channel() const override { return kModule; }
};
class ThermometerUtils : public Lab::Thin<ThermometerUtils, framework::ThermometerUtils, "ThermometerUtils"> {
};
class WaxNailHandler : public Lab::Thin<WaxNailHandler, framework::WaxNailHandler, "WaxNailHandler"> {};

class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitCamera, "MouseMovement"> {
  public:
    // Dragging a bench slider moves the slider, not the camera.
    MouseMovement() { ignoreDragsFromScreenControls = true; }
};
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::ViewSwitch, "CameraSwitch"> {};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerGuard, "MouseCursor"> {};
// A held instruction text shown enlarged on a phone.
class ZoomManager : public Lab::Thin<ZoomManager, kit::ZoomManager, "ZoomManager"> {};
class InstructionZoom : public Lab::Thin<InstructionZoom, kit::InstructionZoom, "InstructionZoom"> {};
class CameraLookAt : public Lab::Thin<CameraLookAt, kit::FaceCamera, "CameraLookAt"> {};

}  // namespace Static_Kinetic_Friction
