#pragma once
// The pendulum lab: the kit's tabbed lab under the names its scene uses, with this lab's settings.
// Three experiments, each its own tab and each run by its own controller: "Concept" (one or two
// pendulums the student drags and lets go, with the length, mass, friction, gravity and time scale
// to change), "Pendulum Wave" (a row of pendulums let go together) and "Newton's Cradle" (balls
// lifted and let go, the swing handed on from ball to ball). The tab tree is fixed here.
#include <string>
#include <vector>

#include "experiments/kit/frame/LabKit.h"
#include "experiments/kit/panels/InstructionPanel.h"
#include "experiments/kit/sequencer/StepSequencer.h"

namespace Pendulum {

inline constexpr char kModule[] = "Pendulum";
inline constexpr char kConcept[] = "Concept";
inline constexpr char kWave[] = "Pendulum Wave";
inline constexpr char kCradle[] = "Newton's Cradle";
inline const std::vector<std::string> kTourSequence = {kConcept, kWave, kCradle};
inline constexpr char kTabTree[] =
    R"({"levels": 1, "mainTabs": [{"name": "Concept", "subTabs": []}, {"name": "Pendulum Wave", "subTabs": []},)"
    R"( {"name": "Newton's Cradle", "subTabs": []}]})";

kit::LabFrameSettings Settings();
using Lab = kit::Module<kModule, Settings>;
bool TourOn();

class EventManager : public Lab::Thin<EventManager, Lab::Bus, "EventManager"> {};
class UIManager : public Lab::Thin<UIManager, kit::TabbedLabUI, "UIManager"> {
  public:
    UIManager() { labConfigJson = kTabTree; }
};
class Controller : public Lab::Thin<Controller, kit::ActivityController, "Controller"> {};
class ExperimentObject : public Lab::Thin<ExperimentObject, kit::StepSequencer, "ExperimentObject"> {};
class InteractiveObjectTrigger
    : public Lab::Thin<InteractiveObjectTrigger, kit::InteractiveObjectTrigger, "InteractiveObjectTrigger"> {};
class InstructionDataScript : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {
  public:
    InstructionDataScript() { firstExperimentAfterOrbit = kTourSequence.front(); }
};
class InferencePanelSetText
    : public Lab::Thin<InferencePanelSetText, kit::InferencePanel, "InferencePanelSetText"> {};
class StartInstructions : public Lab::Thin<StartInstructions, kit::InstructionPanel, "StartInstructions"> {};
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitCamera, "MouseMovement"> {
  public:
    // Dragging a slider moves the slider, not the camera.
    MouseMovement() { ignoreDragsFromScreenControls = true; }
};
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::ViewSwitch, "CameraSwitch"> {};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerGuard, "MouseCursor"> {};
// The cradle's clock: started from 00:00 at each release, stopped (keeping its reading) at reset.
class ClockController : public Lab::Thin<ClockController, kit::ClockController, "ClockController"> {
  public:
    ClockController() {
        profile = kit::StopwatchProfile::Called();
        profile.stopShowsZero = false;
    }
};

}  // namespace Pendulum
