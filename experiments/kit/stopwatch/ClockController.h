#pragma once
// The lab stopwatch showing "mm:ss". One class for every lab's stopwatch; a lab picks a profile:
// - `OwnClock` (the default): counts up from its first frame, or down from a set duration on
//   StartClock, optionally running the middle of a countdown at time scale 3; it runs one count-up
//   at a time and a new countdown replaces the running one;
// - `OnBus(channel)`: the bench stopwatch on the module's bus: "StartClock" (any argument) starts it
//   again from 00:00 while its object is active, "TimeLapse" "Start"/"Stop" switches time lapse
//   (the reading then runs `speed` times faster and the fast-forward sign shows);
// - `Called`: the same stopwatch started by a call (a scene event or a lab's step) rather than the
//   bus, its face rounded to the nearest second, StopClock putting it back to 00:00;
// - `AtSpeed`: always `speed` clock seconds per second from StartClock, which goes on from the
//   current reading; StopClock keeps the reading.
// The countdown sets the time scale when its phase changes (not on every frame, so a pause in the
// middle is kept) and puts it back to 1 when it ends, is disabled or destroyed, so a countdown
// cut short never leaves the bench running faster.
#include <any>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"

namespace kit {

// How a lab's stopwatch runs.
struct StopwatchProfile {
    std::string busChannel;            // hears "StartClock" and "TimeLapse" on this bus ("" for none)
    bool listenWhenCreated = false;    // ... from Awake rather than from its first frame
    std::string startLine;             // a log line each start writes ("" for none)
    bool countsFromFirstFrame = true;  // a clock off the bus counts up from its first frame
    bool startsFromZero = false;       // a start counts again from 00:00 (else goes on from the reading)
    bool alwaysAtSpeed = false;        // `speed` clock seconds per second, time lapse or not
    bool roundsToNearest = false;      // the face to the nearest second (else the whole seconds passed)
    bool stopShowsZero = false;        // StopClock puts the face back to 00:00 (else it keeps the reading)
    bool showsHundredths = false;      // the face as seconds and hundredths ("01.37"), for runs of a second or two

    static StopwatchProfile OwnClock() { return {}; }
    static StopwatchProfile OnBus(const std::string& channel);
    static StopwatchProfile Called();
    static StopwatchProfile AtSpeed();
};

class ClockController : public engine::Behaviour {
  public:
    engine::Ref<engine::Component> timerText;  // found on the object or its children if unset
    bool isCountDown = false;
    bool haveToSpeedUp = false;
    float countDownDuration = 0;
    float defaultDuration = 0;
    float timer = 0;
    // The time lapse (and the `AtSpeed` profile's rate).
    float speed = 20;
    bool Fast = false;
    engine::Ref<engine::GameObject> fastForward;

    StopwatchProfile profile;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Starts the countdown (a countdown clock) or the count (see the profile).
    void StartClock();
    void StartTimer();
    void StartCountDown(float countDown);
    // The count stops (the face as the profile says).
    void StopClock();
    // The bench stopwatch's bus events, and the same by a call with a word.
    void StartClock(const std::any& payload);
    void TimeLapse(const std::any& payload);
    void StartClockNamed(const std::string& s) { StartClock(std::any(s)); }
    void TimeLapseNamed(const std::string& s) { TimeLapse(std::any(s)); }

    bool IsCounting() const { return countUp_.IsRunning() || countDown_.IsRunning(); }
    bool running() const { return IsCounting(); }
    // The text on the face ("" without one).
    std::string Text() const;
    // The whole seconds on the face while it counts up; -1 while it is stopped.
    int ShownSeconds() const;

  protected:
    // A start of the count has just happened (after the reading went back to 00:00, where it does).
    virtual void OnStarted() {}
    void Show(float seconds);
    engine::Routine CountUp();
    engine::Routine CountDown(float d);

  private:
    void Listen();
    void Count();
    engine::Coroutine countUp_;
    engine::Coroutine countDown_;
    bool listening_ = false;
    bool spedUp_ = false;
};

}  // namespace kit
