#pragma once
// The bench stopwatch driven by the module bus: "StartClock" (any argument) starts it again from
// 00:00, "TimeLapse" "Start"/"Stop" switches time lapse (the reading then runs `speed` times
// faster and the fast-forward sign shows). It runs until its object is disabled or destroyed.
// A module subclasses it under its own names and sets `bus`.
#include <any>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"

namespace bench {

class EventStopwatch : public engine::Behaviour {
  public:
    std::string bus;
    bool listenWhenCreated = false;  // subscribe in Awake instead of on the first frame
    std::string startLine;           // a debug line written by StartClock, when set

    engine::Ref<engine::Component> timerText;
    float timer = 0;
    float speed = 20;
    bool Fast = false;
    engine::Ref<engine::GameObject> fastForward;

    void Awake() override;
    void Start() override;

    void StartClock(const std::any& payload);
    void TimeLapse(const std::any& payload);
    void StartClockNamed(const std::string& s) { StartClock(std::any(s)); }
    void TimeLapseNamed(const std::string& s) { TimeLapse(std::any(s)); }
    engine::Routine StartTimer();
    bool running() const { return clockCoroutine.IsRunning(); }

  private:
    void Listen();
    engine::Coroutine clockCoroutine;
    bool listening_ = false;
};

}  // namespace bench
