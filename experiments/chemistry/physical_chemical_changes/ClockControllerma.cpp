/*
 * Adds up scaled frame time and writes it to a text field for as long as tt is true. StartClock
 * sets tt before it looks for a running routine, so a routine that has not yet seen a stop simply
 * carries on.
 */
#include "experiments/chemistry/physical_chemical_changes/ClockControllerma.h"

#include "engine/core/Time.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/stopwatch/ClockText.h"

namespace PhysicalAndChemicalChanges {

void ClockControllerma::Start() {
    instance = this;
    if (!timerText) timerText = kit::FindTextComponent(gameObject());
}

void ClockControllerma::StartClock() {
    tt = true;
    // One run at a time: a second routine would count the frame time twice.
    if (running_.IsRunning()) return;
    running_ = StartCoroutine(StartTimer());
}

engine::Routine ClockControllerma::StartTimer() {
    if (!tt) co_return;
    // Skips the starting frame, whose time had passed before the start.
    co_await engine::NextFrame();
    for (;;) {
        // At speed 60 a frame of 0.02 s adds 1.2 clock seconds.
        timer += engine::Time::deltaTime * speed;
        if (timerText) kit::SetText(timerText.get(), kit::ClockText(timer));
        if (!tt) co_return;
        co_await engine::NextFrame();
    }
}

}  // namespace PhysicalAndChemicalChanges
