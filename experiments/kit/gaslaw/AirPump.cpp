/*
 * Runs a one-time pump animation and pressure ramp, writing the rising value into the TyrePanel on
 * the same bus. Interact and Interact_Instruction share Pump, which refuses a foreign name or a
 * second press; Interact alone reports the guidance step. When the ramp ends, Pumping writes the
 * exact final value and calls allbuttonon.
 */
#include "experiments/kit/gaslaw/AirPump.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/render/MeshOutline.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/gaslaw/GasLawLinks.h"
#include "experiments/kit/gaslaw/GasLawNames.h"
#include "experiments/kit/gaslaw/TyrePanel.h"

namespace kit::gaslaw {

bool AirPump::Pump(const std::string& name) {
    if (name != gameObject()->name || doonce) return false;
    if (auto* o = GetComponent<engine::MeshOutline>()) o->set_enabled(false);
    if (auto* a = GetComponent<engine::Animator>()) a->Play(STATE, -1, 0);
    StartCoroutine(Pumping());
    doonce = true;
    return true;
}

void AirPump::Interact(const std::string& name) {
    if (Pump(name)) Reached(bus, names::kTyrePump, ProfileOf(bus));
}

void AirPump::Interact_Instruction(const std::string& name) { Pump(name); }

engine::Routine AirPump::Pumping() {
    float t = 0;
    while (t <= kSeconds) {
        t += engine::Time::deltaTime;
        TyrePanel* panel = TyrePanel::Of(bus);
        if (!panel) co_return;
        // The cap matters on the last pass, where t can exceed kSeconds: with pumpTo 50 and t 6.06
        // the plain ratio gives 50.5.
        panel->initial_pressure = std::min(t / kSeconds * ProfileOf(bus).pumpTo, ProfileOf(bus).pumpTo);
        if (panel->initial_pressure > 10 && text)
            SetText(text.get(), engine::FormatFixed(panel->initial_pressure, 0) + " psi");
        co_await engine::NextFrame{};
    }
    // Looked up afresh, because the panel may have gone while the routine waited for the next
    // frame.
    TyrePanel* panel = TyrePanel::Of(bus);
    if (!panel) co_return;
    panel->initial_pressure = ProfileOf(bus).pumpTo;
    if (text) SetText(text.get(), engine::FormatFixed(ProfileOf(bus).pumpTo, 0) + " psi");
    panel->allbuttonon();
}

}  // namespace kit::gaslaw
