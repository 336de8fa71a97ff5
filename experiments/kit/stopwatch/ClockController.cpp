#include "experiments/kit/stopwatch/ClockController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/stopwatch/ClockText.h"

namespace kit {

void ClockController::Start() {
    if (!timerText) {
        for (engine::Transform* child : transform()->children())
            if (auto* t = FindTextComponent(child->gameObject())) {
                timerText = t;
                break;
            }
    }
    Show(defaultDuration);
    if (!isCountDown) StartTimer();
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

engine::Routine ClockController::CountUp() {
    co_await engine::NextFrame();
    for (;;) {
        timer += engine::Time::deltaTime;
        Show(timer);
        co_await engine::NextFrame();
    }
}

engine::Routine ClockController::CountDown(float d) {
    while (d > 0.f) {
        if (haveToSpeedUp) {
            if (d <= 10.f || d >= countDownDuration - 5.f) {
                engine::Time::timeScale = 1;
                engine::Log::Info("Time scale 1");
            } else {
                engine::Time::timeScale = 3;
                engine::Log::Info("Time scale 3");
            }
        }
        co_await engine::NextFrame();
        Show(d);
        d -= engine::Time::deltaTime;
    }
}

}  // namespace kit
