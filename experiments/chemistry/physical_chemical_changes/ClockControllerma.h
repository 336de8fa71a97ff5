#pragma once
// The fast stopwatch with stop: the kit's stopwatch at `speed` clock seconds per second from
// StartClock, which goes on from its current reading; StopClock keeps the reading. The part hooks
// set `speed` and `timer` on `instance` before a run.
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"
#include "experiments/kit/stopwatch/ClockController.h"

namespace PhysicalAndChemicalChanges {

class ClockControllerma : public Lab::Thin<ClockControllerma, kit::ClockController, "ClockControllerma"> {
  public:
    ClockControllerma() { profile = kit::StopwatchProfile::AtSpeed(); }
};

}  // namespace PhysicalAndChemicalChanges
