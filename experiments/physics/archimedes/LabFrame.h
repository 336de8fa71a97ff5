#pragma once
// The buoyancy lab: the kit's tabbed lab with two experiments, "Concept" (a spring balance over an
// overflow can: Archimedes' principle) and "Playground" (a cargo ship loaded in a tank of water).
// Each experiment's bench is its apparatus copy, run by its own controller (ConceptController.h,
// PlaygroundController.h) rather than by a step sequence of parts.
#include <string>
#include <vector>

#include "experiments/kit/frame/LabKit.h"
#include "experiments/kit/sequencer/StepSequencer.h"

namespace Archimedes {

inline constexpr char kModule[] = "Archimedes";
inline constexpr char kConcept[] = "Concept";
inline constexpr char kPlayground[] = "Playground";
inline const std::vector<std::string> kTourSequence = {kConcept, kPlayground};
const char* BuiltInTabTree();

kit::LabFrameSettings Settings();
using Lab = kit::Module<kModule, Settings>;
// The guided tour is on.
bool TourOn();

class EventManager : public Lab::Thin<EventManager, Lab::Bus, "EventManager"> {};
class UIManager : public Lab::Thin<UIManager, kit::TabbedLabUI, "UIManager"> {
  public:
    UIManager() { labConfigJson = BuiltInTabTree(); }
};
class Controller : public Lab::Thin<Controller, kit::ActivityController, "Controller"> {};
// An experiment: its bench copied in afresh each time it starts, the camera at its front view.
class ExperimentObject : public Lab::Thin<ExperimentObject, kit::StepSequencer, "ExperimentObject"> {
  public:
    // The tour's bubbles of the two experiments: at the iron ball ("Click here to select and place
    // it on the spring balance"), at the crane's hook and at the first container. Each opens only in
    // the tour; the ball's and the hook's only while no other bubble is open.
    void ConceptobjectInstruction();
    void PlayGroundobjectInstructionShip();
    void PlayGroundobjectInstructionCargo();

  protected:
    bool OnApparatusCreated() override;
};
class InteractiveObjectTrigger
    : public Lab::Thin<InteractiveObjectTrigger, kit::InteractiveObjectTrigger, "InteractiveObjectTrigger"> {
};
// After the camera lesson's orbit step the tour opens the first experiment of its order.
class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {
  public:
    InstructionDataScript() { firstExperimentAfterOrbit = kConcept; }
};
// This lab's orbit camera pinches within 20 to 70 degrees; a drag that starts on a screen control
// (the immersion slider's handle) moves that control, not the camera.
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitCamera, "MouseMovement"> {
  public:
    MouseMovement() {
        ZoomMaxBound = 70;
        ignoreDragsFromScreenControls = true;
    }
};
// The views of the concept bench are its pose markers; the playground's harbour has poses of its own.
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::ViewSwitch, "CameraSwitch"> {
  public:
    CameraSwitch();

  protected:
    std::string ActiveActivity() const override;
};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerGuard, "MouseCursor"> {};
class CameraLookAt : public Lab::Thin<CameraLookAt, kit::FaceCamera, "CameraLookAt"> {};
class HandleLabel : public Lab::Thin<HandleLabel, kit::HandleLabel, "HandleLabel"> {};
class InferencePanelSetText
    : public Lab::Thin<InferencePanelSetText, kit::InferencePanel, "InferencePanelSetText"> {};

}  // namespace Archimedes
