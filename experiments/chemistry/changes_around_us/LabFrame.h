#pragma once
// The module's frame: the kit's tabbed-lab classes under the names this module's scenes use, each
// configured for this module (bus, tour, outdoor experiment, the bench clock).
#include "experiments/kit/frame/LabKit.h"
#include "experiments/kit/panels/GraphViewer.h"
#include "experiments/kit/panels/PHMeter.h"

namespace ChangesAroundUs {

// The module's own bus: its events never reach the framework's bus or another module's.
inline constexpr char kModule[] = "ChangesAroundUs";

// Guided mode (the tour) is on.
bool TourOn();

constexpr const char* kRailTracks = "Expansion & Contraction: Rail Tracks";

// This module's differences from the kit's template.
kit::LabFrameSettings Settings();
using Lab = kit::Module<kModule, Settings>;
class EventManager : public Lab::Thin<EventManager, Lab::Bus, "EventManager"> {};

constexpr const char* kFirstExperiment = "Making pizza base";

class UIManager : public Lab::Thin<UIManager, kit::TabbedLabUI, "UIManager"> {
  public:
    // The sound toggle: its button, the pictures it shows while sounding (`unMuted`, shown once
    // muted: press to sound again) and while muted (`muted`).
    engine::Ref<engine::Button> soundButton;
    std::shared_ptr<engine::Sprite> unMuted, muted;
    bool isMuted = false;

    void Start() override;
    // Mutes the lab on the first press, sounds again on the next.
    void ManageSound();

  protected:
    float PlayingVolume() const override { return isMuted ? 0.f : 1.f; }

  public:
    // The tour's group step: unlocks the experiment's group tab and points its prompt at it.
    void StartInstructionGroup(const std::any& name);
    // The group tab the tour opens for an experiment ("" when the experiment is not toured).
    static std::string TourGroupOf(const std::string& experiment);
};

class Controller : public Lab::Thin<Controller, kit::ActivityController, "Controller"> {};

// The tour announces the first experiment as soon as the orbit lesson ends.
class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {
  public:
    InstructionDataScript() { firstExperimentAfterOrbit = kFirstExperiment; }
};

class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitCamera, "MouseMovement"> {};

class CameraSwitch : public Lab::Thin<CameraSwitch, kit::ViewSwitch, "CameraSwitch"> {};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerGuard, "MouseCursor"> {};
class CameraLookAt : public Lab::Thin<CameraLookAt, kit::FaceCamera, "CameraLookAt"> {};
// The tour's last part reports its experiment's end once its step has played out.
class InteractiveObjectTrigger
    : public Lab::Thin<InteractiveObjectTrigger, kit::InteractiveObjectTrigger, "InteractiveObjectTrigger"> {
  public:
    InteractiveObjectTrigger() { waitForLastStep = true; }
};
class ObserveTrigger : public Lab::Thin<ObserveTrigger, kit::ObserveTrigger, "ObserveTrigger"> {};
class HandleLabel : public Lab::Thin<HandleLabel, kit::HandleLabel, "HandleLabel"> {};
class Label : public Lab::Thin<Label, kit::Label, "Label"> {};
class InstructionObject : public Lab::Thin<InstructionObject, kit::InstructionObject, "InstructionObject"> {};

// The bench stopwatch: "StartClock" and "TimeLapse" on this module's bus.
class ClockController : public Lab::Thin<ClockController, kit::ClockController, "ClockController"> {
  public:
    ClockController() { profile = kit::StopwatchProfile::OnBus(EventManager::kChannel); }
};

// A lab clock of its own: counts up from its first frame, or down from `countDownDuration` on
// StartClock (the middle of a speeding countdown at time scale 3).
class ClockControllerCountdown
    : public Lab::Thin<ClockControllerCountdown, kit::ClockController, "ClockControllerCountdown"> {};

class InferencePanelSetText
    : public Lab::Thin<InferencePanelSetText, kit::InferencePanel, "InferencePanelSetText"> {};
class GraphViewer : public Lab::Thin<GraphViewer, kit::GraphViewer, "GraphViewer"> {};
class PHMeter : public Lab::Thin<PHMeter, kit::PHMeter, "PHMeter"> {};

}  // namespace ChangesAroundUs
