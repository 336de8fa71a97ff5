#pragma once
// The bench's experiment clock: once a second of game time it shows the heating time as "mm:ss"
// and counts on, while `runTimer` holds.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/specific_and_latent_heat/LabFrame.h"

namespace SpecificAndLatentHeat {

class Timer : public Lab::Thin<Timer, engine::Behaviour, "Timer"> {
  public:
    float timeToDisplay = 0;
    bool runTimer = false;
    engine::Ref<engine::Component> timerText;

    // "{0:00}:{1:00}" of whole minutes and whole seconds past them.
    static std::string Face(float seconds);

    void Start() override;
    void StartTimer();
    void PauseTimer();
    void ResumeTimer();
    void ResetAndRunTimer();
    void StopClockRoutine();
    void IncrementTimer(float minutesToIncrement);
    engine::Routine RunTimer_Enum();
    // The clock stopped and back to "00:00" (the bench's reset).
    void ResetClock();

  private:
    void Show();
    engine::Coroutine clock_;
};

}  // namespace SpecificAndLatentHeat
