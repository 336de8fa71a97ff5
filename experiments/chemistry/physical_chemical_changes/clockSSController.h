#pragma once
// The time-lapse stopwatch that the crystallisation bench speeds up: listens from its creation and
// publishes itself so that a step can set its speed before a run.
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"
#include "experiments/kit/stopwatch/ClockController.h"

namespace PhysicalAndChemicalChanges {

class clockSSController : public Lab::Thin<clockSSController, kit::ClockController, "clockSSController"> {
  public:
    clockSSController() {
        profile = kit::StopwatchProfile::OnBus(EventManager::kChannel);
        profile.listenWhenCreated = true;
        profile.startLine = "starting";
    }
};

}  // namespace PhysicalAndChemicalChanges
