#pragma once
// Coal and Petroleum: the kit's tabbed lab with three experiments. "Formation of Coal" and
// "Petroleum and Natural gas" are landscapes run by their own controllers (Formation.h,
// Petroleum.h); "Destructive Distillation of Coal" is a bench of parts the student sets up in turn,
// after which its controller heats the coal and offers the products (Distillation.h).
#include <string>
#include <vector>

#include "experiments/kit/camera/OrbitCamera.h"
#include "experiments/kit/camera/PointerGuard.h"
#include "experiments/kit/camera/ViewSwitch.h"
#include "experiments/kit/frame/LabKit.h"
#include "experiments/kit/panels/InferencePanel.h"
#include "experiments/kit/sequencer/StepSequencer.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace coal_petroleum {

inline constexpr char kModule[] = "coal_petroleum";

inline constexpr char kFormation[] = "Formation of Coal";
inline constexpr char kDistillation[] = "Destructive Distillation of Coal";
inline constexpr char kPetroleum[] = "Petroleum and Natural gas";
inline const std::vector<std::string> kTourSequence = {kFormation, kDistillation, kPetroleum};

kit::LabFrameSettings Settings();
using Lab = kit::Module<kModule, Settings>;

// The tab tree: "Coal" holds the two coal experiments; "Petroleum and Natural gas" is one.
const char* BuiltInTabTree();
// Guided mode (the tour) is on.
bool TourOn();
// The activity title, the text at child path 0, 1, 3, 0, 0 under the object named "UIManager".
void SetTitle(const std::string& text);
std::string Title();

class EventManager : public Lab::Thin<EventManager, Lab::Bus, "EventManager"> {};
class UIManager : public Lab::Thin<UIManager, kit::TabbedLabUI, "UIManager"> {
  public:
    UIManager() { labConfigJson = BuiltInTabTree(); }
    // The coal experiments' hints have wordings of their own (the kit words the main tabs' only).
    void Start() override;
};
class Controller : public Lab::Thin<Controller, kit::ActivityController, "Controller"> {};

class ExperimentObject : public Lab::Thin<ExperimentObject, kit::StepSequencer, "ExperimentObject"> {
  public:
    // The free-mode reset hint once the inference panel is down (and 1 s more): its text, and its
    // own button resetting this experiment.
    void showresetimages();

  protected:
    void OnPartEvent(kit::InteractiveObjectTrigger* part, const std::string& eventName) override;
    engine::Routine OnStepDone(engine::Ref<kit::InteractiveObjectTrigger> part, std::string eventName,
                               bool* advance) override;
    // The experiments' controllers give the conclusion and the reset hint themselves.
    void OnSequenceEnd() override {}

  private:
    engine::Routine ResetImagesWhenPanelDown();
};

// The experiment whose apparatus copy holds `go` (its nearest ancestor with a sequencer), or null.
ExperimentObject* ExperimentOf(engine::GameObject* go);
// Offers that experiment's reset hint once its conclusion panel is down.
void ShowResetImagesOf(engine::GameObject* go);

class InteractiveObjectTrigger
    : public Lab::Thin<InteractiveObjectTrigger, kit::InteractiveObjectTrigger, "InteractiveObjectTrigger"> {
  protected:
    // The distillation's tour goes on from its candle test and panel, not from its last part.
    bool ReportsTourEnd() const override { return false; }
};

// The slide-up inference panel. Its lowering press also moves the tour on: the formation's next
// info text, the distillation's and the petroleum's endings; outside the tour it resumes the
// petroleum timeline to the chosen milestone.
class InferencePanelSetText
    : public Lab::Thin<InferencePanelSetText, kit::InferencePanel, "InferencePanelSetText"> {
  public:
    engine::Ref<engine::GameObject> Popdown;  // guided-mode popup shown at the first notch press
    bool doonce = false, doonce1 = false;
    // True while the panel is raised (each frame).
    bool up1 = false;

    void Update() override;
};

class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {
  public:
    InstructionDataScript() { firstExperimentAfterOrbit = kFormation; }
};
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitCamera, "MouseMovement"> {
  public:
    // Dragging the flame slider moves the flame, not the camera.
    MouseMovement() { ignoreDragsFromScreenControls = true; }
};
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::ViewSwitch, "CameraSwitch"> {};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerGuard, "MouseCursor"> {};

}  // namespace coal_petroleum
