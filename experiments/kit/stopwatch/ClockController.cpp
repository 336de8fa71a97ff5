#include "experiments/kit/stopwatch/ClockController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "experiments/kit/bus/ModuleEventBus.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/stopwatch/ClockText.h"

namespace kit {

void ClockController::Listen() {
    if (listening_ || busChannel.empty()) return;
    listening_ = true;
    ModuleEventBus::StartListening(
        busChannel, "StartClock", [this](const std::any& a) { StartClock(a); }, this);
    ModuleEventBus::StartListening(
        busChannel, "TimeLapse", [this](const std::any& a) { TimeLapse(a); }, this);
}

void ClockController::Awake() {
    if (listenWhenCreated) Listen();
}

void ClockController::Start() {
    if (!timerText) {
        timerText = FindTextComponent(gameObject());
        if (!timerText)
            for (engine::Transform* child : transform()->children())
                if (auto* t = FindTextComponent(child->gameObject())) {
                    timerText = t;
                    break;
                }
    }
    if (!busChannel.empty()) {
        // The bench stopwatch waits for its event.
        Listen();
        return;
    }
    Show(defaultDuration);
    if (!isCountDown) StartTimer();
}

void ClockController::OnDisable() {
    if (spedUp_) engine::Time::timeScale = 1;
    spedUp_ = false;
}

void ClockController::OnDestroy() { engine::Time::timeScale = 1; }

void ClockController::Show(float seconds) {
    if (timerText) SetText(timerText.get(), ClockText(seconds));
}

void ClockController::StartClock() {
    if (isCountDown)
        StartCountDown(countDownDuration);
    else
        StartTimer();
}

void ClockController::StartTimer() {
    // One count-up at a time: a second routine would add the frame time twice.
    if (countUp_.IsRunning()) return;
    countUp_ = StartCoroutine(CountUp());
}

void ClockController::StartCountDown(float countDown) {
    // A new countdown replaces the running one, so two never fight over the time scale.
    if (countDown_.IsRunning()) StopCoroutine(countDown_);
    countDown_ = StartCoroutine(CountDown(countDown));
}

void ClockController::StartClock(const std::any&) {
    if (!startLine.empty()) engine::Log::Info(startLine);
    if (!gameObject()->activeInHierarchy()) return;
    // The bench stopwatch starts again from 00:00.
    if (countUp_.IsRunning()) StopCoroutine(countUp_);
    timer = 0;
    countUp_ = StartCoroutine(CountUp());
}

void ClockController::TimeLapse(const std::any& payload) {
    std::string s = ArgText(payload);
    if (s != "Start" && s != "Stop") return;
    Fast = s == "Start";
    if (fastForward) fastForward->SetActive(Fast);
}

engine::Routine ClockController::CountUp() {
    co_await engine::NextFrame();
    for (;;) {
        timer += engine::Time::deltaTime * (Fast ? speed : 1.f);
        Show(timer);
        co_await engine::NextFrame();
    }
}

engine::Routine ClockController::CountDown(float d) {
    float phase = -1;
    while (d > 0.f) {
        if (haveToSpeedUp) {
            float want = (d <= 10.f || d >= countDownDuration - 5.f) ? 1.f : 3.f;
            if (want != phase) {
                phase = want;
                engine::Log::Info(want == 3.f ? "Time scale 3" : "Time scale 1");
            }
            // A paused bench stays paused; otherwise the phase's speed holds.
            if (engine::Time::timeScale != 0.f && engine::Time::timeScale != want)
                engine::Time::timeScale = want;
            spedUp_ = want == 3.f;
        }
        co_await engine::NextFrame();
        Show(d);
        d -= engine::Time::deltaTime;
    }
    if (spedUp_) engine::Time::timeScale = 1;
    spedUp_ = false;
}

}  // namespace kit
