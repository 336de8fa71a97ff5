/*
 * Opens a bench with its start text, keeps at most one tour hint up, and ends the bench once,
 * telling the tour after the inference panel is put down.
 */
#include "experiments/physics/pendulum/Benches.h"

#include "engine/ui/Selectable.h"
#include "experiments/kit/common/Children.h"

namespace Pendulum {

void Bench::Start() {
    if (auto* panel = StartInstructions::instance.get(); panel && !startText.empty()) {
        panel->StartInstruction(startText, 0.5f);
        panel->FirstClick = true;
    }
    Hint({});
}

void Bench::Hint(const engine::Ref<engine::GameObject>& hint) {
    // Every hint goes down first, so an empty `hint` clears them.
    for (auto& h : tourHints) kit::Show(h, false);
    if (TourOn()) kit::Show(hint, true);
}

void Bench::Lock(engine::Selectable* s, bool locked) {
    if (s) s->interactable = !locked;
}

void Bench::Conclude() {
    if (concluded_) return;
    // Set before the coroutine starts, so a second call during its waits does nothing.
    concluded_ = true;
    Hint({});
    StartCoroutine(ShowInference());
}

engine::Routine Bench::ShowInference() {
    co_await engine::WaitForSeconds(0.1f);
    InferencePanelSetText* panel = InferencePanelSetText::instance.get();
    if (panel) {
        panel->ShowInference(benchName, inference, 1);
        panel->FirstClick = true;
        while (panel && panel->UP) co_await engine::NextFrame();
    }
    co_await engine::WaitForSeconds(0.2f);
    if (TourOn()) EventManager::TriggerEvent("instructionEnd", benchName);
}

}  // namespace Pendulum
