#pragma once
// The bench stopwatch on "StartClock" and "TimeLapse".
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"
#include "experiments/kit/stopwatch/ClockController.h"

namespace PhysicalAndChemicalChanges {

class ClockSController : public Lab::Thin<ClockSController, kit::ClockController, "ClockSController"> {
  public:
    ClockSController() { profile = kit::StopwatchProfile::OnBus(EventManager::kChannel); }
};

}  // namespace PhysicalAndChemicalChanges
