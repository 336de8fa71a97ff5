/*
 * Starts one timed coroutine from either the bus event or a press. The bubble's reference is the
 * guard throughout: it is tested again after each wait, since the bubble may be gone by then.
 */
#include "experiments/kit/parts/ObserveTrigger.h"

#include "engine/core/World.h"
#include "experiments/kit/bus/ModuleEventBus.h"

namespace kit {

void ObserveTrigger::Start() {
    listener_ = ModuleEventBus::StartListening(
        bus, "observe", [this](const std::any&) { Observe(); }, this);
}

void ObserveTrigger::OnMouseDown() {
    if (observeInstruction) Observe();
}

void ObserveTrigger::Observe() {
    if (!observeInstruction || !enabled()) return;
    StartCoroutine(ShowObserveInstruction());
}

engine::Routine ObserveTrigger::ShowObserveInstruction() {
    if (!observeInstruction) co_return;
    co_await engine::WaitForSeconds(1);
    if (observeInstruction) observeInstruction->SetActive(true);
    co_await engine::WaitForSeconds(observeTime);
    if (observeInstruction) engine::World::Current().RequestDestroy(observeInstruction.get());
    // With no bubble left, a later Observe() starts nothing until observeInstruction is set again,
    // which matters when occurence is not 1.
    observeInstruction.reset();
    if (occurence == 1) {
        ModuleEventBus::StopListening(bus, "observe", listener_);
        set_enabled(false);
        engine::World::Current().RequestDestroy(this);
    }
}

}  // namespace kit
