#pragma once
// The time-lapse stopwatch that the crystallisation bench speeds up: listens from its creation and
// publishes itself so that a step can set its speed before a run.
#include "experiments/chemistry/bench_common/EventStopwatch.h"
#include "experiments/chemistry/physical_chemical_changes/EventManager.h"

namespace PhysicalAndChemicalChanges {

class clockSSController : public bench::EventStopwatch {
  public:
    static inline engine::Ref<clockSSController> instance;
    clockSSController() {
        bus = EventManager::kChannel;
        listenWhenCreated = true;
        startLine = "starting";
    }
    void Awake() override {
        instance = this;
        bench::EventStopwatch::Awake();
    }
};

}  // namespace PhysicalAndChemicalChanges
