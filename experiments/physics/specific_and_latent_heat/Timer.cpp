/*
 * Counts the heating time in seconds and writes it to a text field through one coroutine, held in
 * `clock_`. The methods that start the clock stop that coroutine first, so two never count at
 * once. Starting or resuming goes on from `timeToDisplay`; ResetAndRunTimer() and ResetClock() set
 * it back to zero.
 */
#include "experiments/physics/specific_and_latent_heat/Timer.h"

#include <cmath>

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "experiments/kit/common/TextField.h"

namespace SpecificAndLatentHeat {

std::string Timer::Face(float seconds) {
    const int minutes = static_cast<int>(std::floor(seconds / 60));
    // 125.7 s gives 2 whole minutes and floor(5.7) = 5, so the face is "02:05".
    const int rest = static_cast<int>(std::floor(std::fmod(seconds, 60.f)));
    return engine::FormatPadded(minutes, 2) + ":" + engine::FormatPadded(rest, 2);
}

void Timer::Start() {
    if (!timerText) timerText = kit::FindTextComponent(gameObject());
}

void Timer::Show() {
    if (timerText) kit::SetText(timerText.get(), Face(timeToDisplay));
}

engine::Routine Timer::RunTimer_Enum() {
    while (runTimer) {
        Show();
        // Counted after showing, so during the wait the value is one ahead: the face reads 00:05
        // while 6 is stored.
        timeToDisplay += 1;
        co_await engine::WaitForSeconds(1);
    }
}

void Timer::StopClockRoutine() {
    if (clock_.IsRunning()) StopCoroutine(clock_);
}

void Timer::StartTimer() {
    runTimer = true;
    StopClockRoutine();
    clock_ = StartCoroutine(RunTimer_Enum());
}

void Timer::PauseTimer() {
    runTimer = false;
    StopClockRoutine();
}

void Timer::ResumeTimer() {
    StopClockRoutine();
    runTimer = true;
    clock_ = StartCoroutine(RunTimer_Enum());
}

void Timer::ResetAndRunTimer() {
    StopClockRoutine();
    timeToDisplay = 0;
    runTimer = true;
    clock_ = StartCoroutine(RunTimer_Enum());
}

// 1.5 minutes add 90 s; a running clock shows them at its next tick.
void Timer::IncrementTimer(float minutesToIncrement) {
    timeToDisplay += minutesToIncrement * 60;
    engine::Log::Info("Should Increase.");
}

void Timer::ResetClock() {
    runTimer = false;
    StopClockRoutine();
    timeToDisplay = 0;
    if (timerText) kit::SetText(timerText.get(), "00:00");
}

}  // namespace SpecificAndLatentHeat
