#pragma once
// The bench stopwatch on "StartClock" and "TimeLapse".
#include "experiments/chemistry/bench_common/EventStopwatch.h"
#include "experiments/chemistry/physical_chemical_changes/EventManager.h"

namespace PhysicalAndChemicalChanges {

class ClockSController : public bench::EventStopwatch {
  public:
    ClockSController() { bus = EventManager::kChannel; }
};

}  // namespace PhysicalAndChemicalChanges
