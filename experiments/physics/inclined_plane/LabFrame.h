#pragma once
// The inclined plane lab: the kit's tabbed lab under the names this lab's scene uses, with this lab's
// settings. Its tab tree is fixed ("Concept", then "Playground", one level), both benches are run by
// their own controllers, and at the end of a bench in the tour its sequencer hands the tour back to
// the frame ("instructionEnd") a second later.
#include "experiments/kit/frame/LabKit.h"
#include "experiments/kit/sequencer/StepSequencer.h"
#include "experiments/kit/zoom/InstructionZoom.h"

namespace InclinedPlane {

inline constexpr char kModule[] = "InclinedPlane";
inline const std::vector<std::string> kTourSequence = {"Concept", "Playground"};
// The tab tree every copy of this lab has.
inline constexpr char kTabTree[] =
    R"({"levels": 1, "mainTabs": [{"name": "Concept", "subTabs": []}, {"name": "Playground", "subTabs": []}]})";

kit::LabFrameSettings Settings();
using Lab = kit::Module<kModule, Settings>;

// The guidance steps the benches report outside the tour.
inline const Lab::Step kModeChosen{"ModeChosen"};
inline const Lab::Step kFactorOpened{"FactorOpened"};
inline const Lab::Step kComponentsShown{"ComponentsShown"};
inline const Lab::Step kFreeBodyShown{"FreeBodyShown"};
inline const Lab::Step kGraphShown{"GraphShown"};
inline const Lab::Step kForcePressed{"ForcePressed"};
inline const Lab::Step kBoxReset{"BoxReset"};

class EventManager : public Lab::Thin<EventManager, Lab::Bus, "EventManager"> {};
class UIManager : public Lab::Thin<UIManager, kit::TabbedLabUI, "UIManager"> {
  public:
    UIManager() { labConfigJson = kTabTree; }
};
class Controller : public Lab::Thin<Controller, kit::ActivityController, "Controller"> {};
class ExperimentObject : public Lab::Thin<ExperimentObject, kit::StepSequencer, "ExperimentObject"> {
  protected:
    // In the tour the bench's end hands the tour back to the frame a second later; outside it the
    // kit's reset hint follows.
    void OnSequenceEnd() override;

  private:
    engine::Routine EndInTour(int run);
};
class InteractiveObjectTrigger
    : public Lab::Thin<InteractiveObjectTrigger, kit::InteractiveObjectTrigger, "InteractiveObjectTrigger"> {
};
class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {
  public:
    InstructionDataScript() { firstExperimentAfterOrbit = kTourSequence.front(); }
};
class InferencePanelSetText
    : public Lab::Thin<InferencePanelSetText, kit::InferencePanel, "InferencePanelSetText"> {};
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitCamera, "MouseMovement"> {
  public:
    // Dragging a factor or force slider moves the slider, not the camera.
    MouseMovement() { ignoreDragsFromScreenControls = true; }
};
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::ViewSwitch, "CameraSwitch"> {};
// The bench stopwatch on the lab's bus: "StartClock" starts it from 00:00, "TimeLapse" "Start"/"Stop"
// switches its time lapse (the sequencer sends "Stop" after every step).
class ClockController : public Lab::Thin<ClockController, kit::ClockController, "ClockController"> {
  public:
    ClockController() {
        profile = kit::StopwatchProfile::OnBus(kModule);
        // The box takes under two seconds along the plank: whole seconds would read 00:00 or 00:01.
        profile.showsHundredths = true;
    }
};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerGuard, "MouseCursor"> {};
// A held instruction text shown enlarged on a phone.
class ZoomManager : public Lab::Thin<ZoomManager, kit::ZoomManager, "ZoomManager"> {};
class InstructionZoom : public Lab::Thin<InstructionZoom, kit::InstructionZoom, "InstructionZoom"> {};

}  // namespace InclinedPlane
