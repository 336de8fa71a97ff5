#pragma once
// The lab stopwatch showing "mm:ss", in one of two profiles:
// - a clock of its own (no `busChannel`): counts up from the first frame, or down from a set duration on
//   StartClock, optionally running the middle of a countdown at time scale 3; a clock runs one
//   count-up at a time and a new countdown replaces the running one;
// - a bench stopwatch on the module's bus (`busChannel` set): "StartClock" (any argument) starts it
//   again from 00:00 while its object is active, "TimeLapse" "Start"/"Stop" switches time lapse
//   (the reading then runs `speed` times faster and the fast-forward sign shows).
// The countdown sets the time scale when its phase changes (not on every frame, so a pause in the
// middle is kept) and puts it back to 1 when it ends, is disabled or destroyed, so a countdown
// cut short never leaves the bench running faster.
#include <any>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"

namespace kit {

class ClockController : public engine::Behaviour {
  public:
    engine::Ref<engine::Component> timerText;  // found on the object or its children if unset
    bool isCountDown = false;
    bool haveToSpeedUp = false;
    float countDownDuration = 0;
    float defaultDuration = 0;
    float timer = 0;
    // The bench stopwatch's time lapse.
    float speed = 20;
    bool Fast = false;
    engine::Ref<engine::GameObject> fastForward;

    // Profile: the bus it listens on ("" for a clock of its own), whether it listens from Awake
    // rather than from its first frame, and a debug line StartClock writes.
    std::string busChannel;
    bool listenWhenCreated = false;
    std::string startLine;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void StartClock();
    void StartTimer();
    void StartCountDown(float countDown);
    // The bench stopwatch's bus events.
    void StartClock(const std::any& payload);
    void TimeLapse(const std::any& payload);
    void StartClockNamed(const std::string& s) { StartClock(std::any(s)); }
    void TimeLapseNamed(const std::string& s) { TimeLapse(std::any(s)); }

    bool IsCounting() const { return countUp_.IsRunning() || countDown_.IsRunning(); }
    bool running() const { return IsCounting(); }

  protected:
    void Show(float seconds);
    engine::Routine CountUp();
    engine::Routine CountDown(float d);

  private:
    void Listen();
    engine::Coroutine countUp_;
    engine::Coroutine countDown_;
    bool listening_ = false;
    bool spedUp_ = false;
};

}  // namespace kit
