/*
 * Clouds the bench's flasks as the stopwatch passes their reaction times. A start clears the
 * record of clouded flasks and opens the note buttons; while the count runs, each frame compares
 * it with the flasks' times and plays a colour clip once per flask. ColorChange does the same for
 * one animator, reading the stopwatch's shown text instead of its timer.
 */
#include "experiments/chemistry/ck/ClockController.h"

#include <cmath>
#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "experiments/chemistry/ck/ThiosulphateBench.h"
#include "experiments/chemistry/ck/ThiosulphatePanels.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/stopwatch/ClockText.h"

namespace CK {

ClockController::ClockController() {
    profile = kit::StopwatchProfile::Called();
    profile.startLine = "StartClock";
}

void ClockController::OnStarted() {
    clouded_.assign(15, false);
    if (auto* c = effectofConcController.get())
        if (auto* n = c->Notes())
            for (auto& b : n->allbutons)
                if (b) b->interactable = true;
}

void ClockController::ColourFlasks(ThiosulphateController* c) {
    static const char* kStates[] = {"Liquid_Color", "Liquid_Color_B", "Liquid_Color_C", "Liquid_Color_D",
                                    "Liquid_Color_E"};
    // Five consecutive slots of clouded_ belong to one experiment: kind 1, flask 2 uses slot 1 * 5
    // + 2 = 7. With 15 slots, kind() has to stay within 0 to 2.
    int base = c->kind() * 5;
    float now = std::nearbyint(timer);
    for (int k = 0; k < 5; ++k) {
        float at = 0;
        // Reached or passed: in time lapse the shown seconds skip, and a skipped second must not
        // leave a flask clear.
        if (clouded_[base + k] || !kit::ClockSeconds(c->Flasks()[k]->time, at) || now < at) continue;
        // Set before the animator is looked up, so a flask without one is logged once and not
        // again each frame.
        clouded_[base + k] = true;
        engine::Log::Info(std::string(1, "ABCDE"[k]) + " chnage Color");
        if (k < static_cast<int>(c->Flask.size()) && c->Flask[k])
            if (auto* a = c->Flask[k]->GetComponentInParent<engine::Animator>()) a->Play(kStates[k], 0, 0);
    }
}

void ClockController::Update() {
    if (!IsCounting()) return;
    if (auto* c = effectofConcController.get()) ColourFlasks(c);
    if (auto* c = effectofHclConcController.get()) ColourFlasks(c);
    if (auto* c = effectOfTempController.get()) ColourFlasks(c);
}

void ColorChange::Update() {
    // played_ is never cleared here, so the clip plays once in this object's life, not once per
    // count.
    if (doonce || played_ || !clockController || !clockController->IsCounting() || !animator) return;
    float at = 0, now = 0;
    if (!kit::ClockSeconds(time, at) || !kit::ClockSeconds(clockController->Text(), now) || now < at) return;
    played_ = true;
    animator->Play("Liquid_Color", 0, 0);
}

}  // namespace CK
