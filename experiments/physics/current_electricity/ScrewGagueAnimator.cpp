/*
 * Runs the press-to-measure sequence as a coroutine: both animations start, the wait passes, then
 * the calculate button unlocks.
 */
#include "experiments/physics/current_electricity/ScrewGagueAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"

namespace CurrentElectricity {

namespace {
void Play(engine::GameObject* g, const char* state) {
    if (auto* a = g ? g->GetComponent<engine::Animator>() : nullptr) a->Play(state);
}
}  // namespace

void ScrewGagueAnimator::OnMouseDown() {
    // A press during the wait, or once the gauge is on the wire, does nothing, so one measurement
    // runs at a time.
    if (onWire || measuring_) return;
    measuring_ = StartCoroutine(Measure());
}

engine::Routine ScrewGagueAnimator::Measure() {
    Play(Wire.get(), "rodup");
    Play(ScrewGague.get(), "Screw_Gauge_Pos");
    co_await engine::WaitForSeconds(seconds);
    onWire = true;
    measuring_ = {};
    if (Calculate) Calculate->interactable = true;
}

void ScrewGagueAnimator::OnDisable() {
    // Stopping the coroutine keeps a pending wait from unlocking the button after this reset.
    if (measuring_) StopCoroutine(measuring_);
    measuring_ = {};
    onWire = false;
    Play(Wire.get(), "Default");
    Play(ScrewGague.get(), "Default");
    if (Calculate) Calculate->interactable = false;
}

}  // namespace CurrentElectricity
