/*
 * Turns two bus events into a running clock: StartClock restarts the StartTimer coroutine, and
 * TimeLapse sets the flag that coroutine reads each frame.
 */
#include "experiments/chemistry/bench_common/EventStopwatch.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "experiments/kit/bus/ModuleEventBus.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/stopwatch/ClockText.h"

namespace bench {

void EventStopwatch::Listen() {
    // Awake and Start may both call this; the flag keeps each event from being subscribed twice.
    if (listening_) return;
    listening_ = true;
    kit::ModuleEventBus::StartListening(
        bus, "StartClock", [this](const std::any& a) { StartClock(a); }, this);
    kit::ModuleEventBus::StartListening(
        bus, "TimeLapse", [this](const std::any& a) { TimeLapse(a); }, this);
}

void EventStopwatch::Awake() {
    if (listenWhenCreated) Listen();
}

void EventStopwatch::Start() {
    if (!timerText) timerText = kit::FindTextComponent(gameObject());
    Listen();
}

void EventStopwatch::StartClock(const std::any&) {
    if (!startLine.empty()) engine::Debug::Log(startLine);
    if (!gameObject()->activeInHierarchy()) return;
    // The old loop is stopped first, since two running loops would both add to timer. An inactive
    // object returns before this and keeps its reading.
    if (clockCoroutine.IsRunning()) StopCoroutine(clockCoroutine);
    clockCoroutine = StartCoroutine(StartTimer());
}

void EventStopwatch::TimeLapse(const std::any& payload) {
    std::string s = kit::ArgText(payload);
    if (s == "Start") {
        Fast = true;
        if (fastForward) fastForward->SetActive(true);
    } else if (s == "Stop") {
        Fast = false;
        if (fastForward) fastForward->SetActive(false);
    }
}

engine::Routine EventStopwatch::StartTimer() {
    timer = 0;
    co_await engine::NextFrame();
    for (;;) {
        // Read every frame, so time lapse takes effect mid-run. At speed 20 a frame of 0.02 s adds
        // 0.4 s.
        bool fast = Fast;
        timer += engine::Time::deltaTime * (fast ? speed : 1.f);
        if (timerText) kit::SetText(timerText.get(), kit::ClockText(timer));
        co_await engine::NextFrame();
    }
}

}  // namespace bench
