#pragma once
// Separation of substances: the kit's tabbed lab under the names its scene uses, with this lab's settings.
#include <string>
#include <vector>

#include "experiments/kit/frame/LabKit.h"
#include "experiments/kit/sequencer/StepSequencer.h"

namespace SeparationOfSubstances {

inline constexpr char kModule[] = "SeparationOfSubstances";
// The tour's experiments, in the order it walks them.
inline const std::vector<std::string> kTourSequence = {"Threshing", "Winnowing", "Sieving", "Magnetic Separation"};
// What this lab does differently from the kit's tabbed lab.
kit::LabFrameSettings Settings();
using Lab = kit::Module<kModule, Settings>;

class EventManager : public Lab::Thin<EventManager, Lab::Bus, "EventManager"> {};
class UIManager : public Lab::Thin<UIManager, kit::TabbedLabUI, "UIManager"> {};
class Controller : public Lab::Thin<Controller, kit::ActivityController, "Controller"> {};
class InteractiveObjectTrigger
    : public Lab::Thin<InteractiveObjectTrigger, kit::InteractiveObjectTrigger, "InteractiveObjectTrigger"> {
};
class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {
  public:
    // The camera lesson's orbit step leads straight into the first experiment.
    InstructionDataScript() { firstExperimentAfterOrbit = kTourSequence.front(); }
};
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitCamera, "MouseMovement"> {};
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::ViewSwitch, "CameraSwitch"> {};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerGuard, "MouseCursor"> {};

}  // namespace SeparationOfSubstances
