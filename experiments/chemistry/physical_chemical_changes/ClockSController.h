#pragma once
// The bench stopwatch on "StartClock" and "TimeLapse".
#include "experiments/chemistry/physical_chemical_changes/EventManager.h"
#include "experiments/kit/stopwatch/ClockController.h"

namespace PhysicalAndChemicalChanges {

class ClockSController : public kit::ClockController {
  public:
    ClockSController() { bus = EventManager::kChannel; }
};

}  // namespace PhysicalAndChemicalChanges
