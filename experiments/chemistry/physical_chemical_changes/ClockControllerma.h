#pragma once
// A fast stopwatch with stop: `speed` clock seconds per second while it runs; StopClock freezes
// the reading at its next frame. Started again it goes on from its current time.
#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"

namespace PhysicalAndChemicalChanges {

class ClockControllerma : public engine::Behaviour {
  public:
    static inline engine::Ref<ClockControllerma> instance;
    engine::Ref<engine::Component> timerText;
    float timer = 0;
    float speed = 20;
    bool tt = true;

    void Start() override;
    void StartClock();
    void StopClock() { tt = false; }
    engine::Routine StartTimer();

  private:
    engine::Coroutine running_;
};

}  // namespace PhysicalAndChemicalChanges
