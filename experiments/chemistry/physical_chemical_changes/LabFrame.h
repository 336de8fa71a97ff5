#pragma once
// The module's frame: the kit's tabbed-lab classes under the names this module's scenes use, each
// configured for this module (bus, tour, captions, outdoor experiments, camera poses).
#include <string>

#include "experiments/kit/bench/MakeTransparent.h"
#include "experiments/kit/frame/LabKit.h"

namespace PhysicalAndChemicalChanges {

// The module's own bus: its events never reach the framework's bus or another module's.
inline constexpr char kModule[] = "PhysicalAndChemicalChanges";

// Guided mode (the tour) is on.
bool TourOn();
// Puts the experiments' "Let us start" prompts away: their job is done once the student has begun
// (a part pressed) or the experiment has reached its inference.
void HideStartPrompts();

constexpr const char* kFirstExperiment = "Breaking of eggs";

// This module's differences from the kit's template.
kit::LabFrameSettings Settings();
using Lab = kit::Module<kModule, Settings>;
class EventManager : public Lab::Thin<EventManager, Lab::Bus, "EventManager"> {};

class Label : public Lab::Thin<Label, kit::Label, "Label"> {};
class InstructionObject : public Lab::Thin<InstructionObject, kit::InstructionObject, "InstructionObject"> {};
class HandleLabel : public Lab::Thin<HandleLabel, kit::HandleLabel, "HandleLabel"> {};

// The record the sequencer keeps for each instruction bubble it shows.
struct InstructionInstance {
    std::string name;
    float delay = 0.1f;
};

// The shell. Besides the kit's frame it opens the tour's group tab for each announced experiment
// (and, for two chemical experiments, the entries of the group's container) and shows the
// laboratory room again.
class UIManager : public Lab::Thin<UIManager, kit::TabbedLabUI, "UIManager"> {
  public:
    void Start() override;
    void StartInstructionGroup(const std::any& name);
    // The tour's group tab of an experiment ("" when the experiment is not toured).
    static std::string TourGroupOf(const std::string& experiment);
};

class Controller : public Lab::Thin<Controller, kit::ActivityController, "Controller"> {
  public:
    // The name of the active activity, or "".
    std::string ActiveActivity() const;
};

// The tour announces the first experiment as soon as the orbit lesson ends.
class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {
  public:
    InstructionDataScript() { firstExperimentAfterOrbit = kFirstExperiment; }
};

class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitCamera, "MouseMovement"> {};

// The view buttons: markers, except the poses of the two outdoor experiments.
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::ViewSwitch, "CameraSwitch"> {
  protected:
    void ApplyRig(kit::CameraView view) override;
    std::string ActiveActivity() const override;
};

class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerGuard, "MouseCursor"> {};
class CameraLookAt : public Lab::Thin<CameraLookAt, kit::FaceCamera, "CameraLookAt"> {};
class ObserveTrigger : public Lab::Thin<ObserveTrigger, kit::ObserveTrigger, "ObserveTrigger"> {};
// A lab clock of its own (not on the bus).
class ClockController : public Lab::Thin<ClockController, kit::ClockController, "ClockController"> {};

// Out of sight (no box, no notch to press) while it has no inference to show.
class InferencePanelSetText
    : public Lab::Thin<InferencePanelSetText, kit::InferencePanel, "InferencePanelSetText"> {
  public:
    // Whether the scene's panel is up (false without a panel).
    static bool PanelUp() { return instance && instance->UP; }
    void Buttonoffwheninference();
    void Buttononwheninference();
    // Down and emptied: an experiment that opens does not show the last one's inference.
    void PutAway();

    void Start() override;
    void Update() override;

  protected:
    void AfterPanelCheck() override;

  private:
    void HideWhileEmpty();
};

class MakeTransparent : public Lab::Thin<MakeTransparent, kit::MakeTransparent, "MakeTransparent"> {
  public:
    void OnMouseDown() override;
};

}  // namespace PhysicalAndChemicalChanges
