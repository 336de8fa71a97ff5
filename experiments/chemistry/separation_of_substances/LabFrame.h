#pragma once
// Separation of substances: the kit's tabbed lab under the names its scene uses, with this lab's settings.
#include "experiments/kit/frame/LabKit.h"
#include "experiments/kit/sequencer/StepSequencer.h"

namespace SeparationOfSubstances {

inline constexpr char kModule[] = "SeparationOfSubstances";
// What this lab does differently from the kit's tabbed lab.
kit::LabFrameSettings Settings();
using Lab = kit::Module<kModule, Settings>;

class EventManager : public Lab::Thin<EventManager, Lab::Bus, "EventManager"> {};
class UIManager : public Lab::Thin<UIManager, kit::TabbedLabUI, "UIManager"> {};
class Controller : public Lab::Thin<Controller, kit::ActivityController, "Controller"> {};
class InteractiveObjectTrigger
    : public Lab::Thin<InteractiveObjectTrigger, kit::InteractiveObjectTrigger, "InteractiveObjectTrigger"> {
};

}  // namespace SeparationOfSubstances
