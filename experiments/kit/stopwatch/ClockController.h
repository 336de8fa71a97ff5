#pragma once
// A 3D stopwatch showing "mm:ss": counts up from zero, or down from a set duration, optionally
// running the middle of a countdown at time scale 3. Destroying it sets the time scale back to 1.
// A clock runs one count at a time: starting it again while it counts does not add a second count.
#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"

namespace kit {

class ClockController : public engine::Behaviour {
  public:
    engine::Ref<engine::Component> timerText;  // found among the children on the first frame if unset
    bool isCountDown = false;
    bool haveToSpeedUp = false;
    float countDownDuration = 0;
    float defaultDuration = 0;
    float timer = 0;

    void Start() override;
    void OnDestroy() override;

    void StartClock();
    void StartTimer();
    void StartCountDown(float countDown);

    bool IsCounting() const { return countUp_.IsRunning() || countDown_.IsRunning(); }

  protected:
    void Show(float seconds);
    engine::Routine CountUp();
    engine::Routine CountDown(float d);

  private:
    engine::Coroutine countUp_;
    engine::Coroutine countDown_;
};

}  // namespace kit
