#pragma once
// The module's frame: the kit's tabbed-lab classes under the names this module's scenes use, each
// configured for this module (bus, tour, outdoor experiment, the bench clock).
#include "experiments/chemistry/changes_around_us/EventManager.h"
#include "experiments/kit/camera/OrbitCamera.h"
#include "experiments/kit/camera/PointerGuard.h"
#include "experiments/kit/camera/ViewSwitch.h"
#include "experiments/kit/frame/ModuleFrame.h"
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
#include "experiments/kit/stopwatch/ClockController.h"
#include "experiments/kit/tabtree/TabTreeRecords.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace ChangesAroundUs {

using LabData = kit::LabData;
using MainTab = kit::MainTab;
using SubTab = kit::SubTab;
using SubTab2 = kit::SubTab2;
using ActivityInterface = kit::ActivityInterface;
using ControlUIObject = kit::ControlUIObject;
using Model = kit::Model;

constexpr const char* kRailTracks = "Expansion & Contraction: Rail Tracks";

// This module's differences from the kit's template.
kit::LabFrameSettings LabSettings();
using Lab = kit::Module<kBusChannel, LabSettings>;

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

class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {
  public:
    // The orbit step by its button ends the camera lessons and announces the first experiment.
    void CameraOrbitClick();
};

class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitCamera, "MouseMovement"> {
  protected:
    // The orbit step by the mouse ends the camera lessons as the button does.
    void FrontViewForTour() override;
};

class CameraSwitch : public Lab::Thin<CameraSwitch, kit::ViewSwitch, "CameraSwitch"> {};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerGuard, "MouseCursor"> {};
class CameraLookAt : public Lab::Thin<CameraLookAt, kit::FaceCamera, "CameraLookAt"> {};
class InteractiveObjectTrigger
    : public Lab::Thin<InteractiveObjectTrigger, kit::InteractiveObjectTrigger, "InteractiveObjectTrigger"> {
};
class ObserveTrigger : public Lab::Thin<ObserveTrigger, kit::ObserveTrigger, "ObserveTrigger"> {};
class HandleLabel : public Lab::Thin<HandleLabel, kit::HandleLabel, "HandleLabel"> {};
class Label : public Lab::Thin<Label, kit::Label, "Label"> {};
class InstructionObject : public Lab::Thin<InstructionObject, kit::InstructionObject, "InstructionObject"> {};

// The bench stopwatch: "StartClock" and "TimeLapse" on this module's bus.
class ClockController : public Lab::Thin<ClockController, kit::ClockController, "ClockController"> {
  public:
    ClockController() { busChannel = EventManager::kChannel; }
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
