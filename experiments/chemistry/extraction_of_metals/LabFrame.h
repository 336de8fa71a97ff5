#pragma once
// Extraction of metals: the kit's tabbed lab with three benches, one per reactivity class ("Low
// Reactivity", "Moderate Reactivity", "High Reactivity"). Each bench runs one metal at a time
// (MetalRuns.h chooses it and loads its steps), heats, roasts, reduces or electrolyses with the
// apparatus actions of ExperimentObject.h, and tells the student what to do next in the sliding
// message panel (StartInstructions.h).
#include <string>
#include <vector>

#include "experiments/kit/bench/MakeTransparent.h"
#include "experiments/kit/camera/OrbitCamera.h"
#include "experiments/kit/camera/PointerGuard.h"
#include "experiments/kit/camera/ViewSwitch.h"
#include "experiments/kit/frame/LabKit.h"
#include "experiments/kit/panels/InferencePanel.h"
#include "experiments/kit/stopwatch/ClockController.h"

namespace ExtractionOfMetals {

inline constexpr char kModule[] = "ExtractionOfMetals";

// The experiments in tab and tour order ("Congratulations", the tour's end, follows them); each is
// an activity under the Controller and a tab of its own.
inline const std::vector<std::string> kTourSequence = {"Low Reactivity", "Moderate Reactivity",
                                                       "High Reactivity"};

kit::LabFrameSettings Settings();
using Lab = kit::Module<kModule, Settings>;
// The tab tree: three tabs, each one experiment.
const char* BuiltInTabTree();
bool TourOn();

class EventManager : public Lab::Thin<EventManager, Lab::Bus, "EventManager"> {};
class UIManager : public Lab::Thin<UIManager, kit::TabbedLabUI, "UIManager"> {
  public:
    UIManager() { labConfigJson = BuiltInTabTree(); }
};
class Controller : public Lab::Thin<Controller, kit::ActivityController, "Controller"> {};
class InteractiveObjectTrigger
    : public Lab::Thin<InteractiveObjectTrigger, kit::InteractiveObjectTrigger, "InteractiveObjectTrigger"> {
  protected:
    // A bench runs several metals one after another in the tour: its last metal's end, not the
    // last part of the first, ends the experiment's part of the tour (MetalRuns).
    bool ReportsTourEnd() const override { return false; }
};
class InferencePanelSetText
    : public Lab::Thin<InferencePanelSetText, kit::InferencePanel, "InferencePanelSetText"> {};
// The bench clock: "StartClock" starts it from 00:00, "TimeLapse" "Start"/"Stop" runs it 20 times
// faster while a slow reaction plays.
class ClockController : public Lab::Thin<ClockController, kit::ClockController, "ClockController"> {
  public:
    ClockController() { profile = kit::StopwatchProfile::OnBus(kModule); }
};
// A heated vessel the student may see through once the heating has begun.
class MakeTransparent : public Lab::Thin<MakeTransparent, kit::MakeTransparent, "MakeTransparent"> {};
class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {
  public:
    InstructionDataScript() {
        firstExperimentAfterOrbit = kTourSequence.front();
        // The tour's benches are seen as outside it: nearer, the board's equations rose under the
        // message panel's notch, and the tour locks the zoom.
        orbitLessonFieldOfView = 60;
    }
};
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitCamera, "MouseMovement"> {};
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::ViewSwitch, "CameraSwitch"> {};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerGuard, "MouseCursor"> {};

}  // namespace ExtractionOfMetals
