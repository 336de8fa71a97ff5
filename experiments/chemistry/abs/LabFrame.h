#pragma once
// Acids, bases and salts: the kit's tabbed lab with five experiments under three tabs ("Natural
// indicator": turmeric paper and a China rose indicator; "Indicator test"; "Neutralisation" with
// phenolphthalein and with methyl orange). Each experiment is a bench of parts pressed in order;
// what a step sets off besides the part's own clip is the experiment's reaction table
// (Reactions.h), played by the ExperimentObject (ExperimentObject.h).
#include <string>
#include <vector>

#include "experiments/kit/frame/LabKit.h"
#include "experiments/kit/sequencer/ReactionBenchSequencer.h"
#include "experiments/kit/stopwatch/ClockController.h"
#include "experiments/kit/zoom/InstructionZoom.h"

namespace ABS {

inline constexpr char kModule[] = "ABS";

// The tabs and their experiments, and the tour's order through them.
inline const std::vector<std::string> kTourSequence = {"Turmeric paper", "China rose solution", "Indicator test",
                                                       "Using Phenolphthalein Indicator", "Using Methyl Orange"};
inline constexpr char kScreenTitle[] = "Acid, Base & Salt -  Basics";
// The tab tree the lab carries in code.
const char* BuiltInTabTree();

kit::LabFrameSettings Settings();
using Lab = kit::Module<kModule, Settings>;
bool TourOn();

class EventManager : public Lab::Thin<EventManager, Lab::Bus, "EventManager"> {};
class UIManager : public Lab::Thin<UIManager, kit::TabbedLabUI, "UIManager"> {
  public:
    UIManager() { labConfigJson = BuiltInTabTree(); }
};
class Controller : public Lab::Thin<Controller, kit::ActivityController, "Controller"> {};
class InteractiveObjectTrigger
    : public Lab::Thin<InteractiveObjectTrigger, kit::InteractiveObjectTrigger, "InteractiveObjectTrigger"> {
};
class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {
  public:
    InstructionDataScript() { firstExperimentAfterOrbit = kTourSequence.front(); }
};
// This lab's orbit camera pinches within 20 to 70 degrees, and a drag that begins on a screen
// control never turns the bench.
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitCamera, "MouseMovement"> {
  public:
    MouseMovement() {
        ZoomMaxBound = 70;
        ignoreDragsFromScreenControls = true;
    }
};
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::ViewSwitch, "CameraSwitch"> {};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerGuard, "MouseCursor"> {};
class CameraLookAt : public Lab::Thin<CameraLookAt, kit::FaceCamera, "CameraLookAt"> {};
class HandleLabel : public Lab::Thin<HandleLabel, kit::HandleLabel, "HandleLabel"> {};
class InferencePanelSetText
    : public Lab::Thin<InferencePanelSetText, kit::InferencePanel, "InferencePanelSetText"> {};
class ZoomManager : public Lab::Thin<ZoomManager, kit::ZoomManager, "ZoomManager"> {};
class InstructionZoom : public Lab::Thin<InstructionZoom, kit::InstructionZoom, "InstructionZoom"> {};
// The bench clock of the China rose experiment: "StartClock" starts it (once; a second start
// begins again from 00:00 rather than counting twice as fast), "TimeLapse" runs it `speed` times
// faster while a step's heating plays.
class ClockController : public Lab::Thin<ClockController, kit::ClockController, "ClockController"> {
  public:
    ClockController() { profile = kit::StopwatchProfile::OnBus(kModule); }
};

}  // namespace ABS
