#pragma once
// The time-lapse stopwatch that the crystallisation bench speeds up: listens from its creation and
// publishes itself so that a step can set its speed before a run.
#include "experiments/chemistry/physical_chemical_changes/EventManager.h"
#include "experiments/kit/stopwatch/ClockController.h"

namespace PhysicalAndChemicalChanges {

class clockSSController : public kit::ClockController {
  public:
    static inline engine::Ref<clockSSController> instance;
    clockSSController() {
        bus = EventManager::kChannel;
        listenWhenCreated = true;
        startLine = "starting";
    }
    void Awake() override {
        instance = this;
        kit::ClockController::Awake();
    }
};

}  // namespace PhysicalAndChemicalChanges
