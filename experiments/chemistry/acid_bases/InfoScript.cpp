/*
 * Drives the information pages by finding scene objects by name and working their UI components.
 * Opening and closing switch the Canvas component and leave the object itself active. A missing
 * object or component makes the call do nothing.
 */
#include "experiments/chemistry/acid_bases/InfoScript.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "experiments/kit/common/Children.h"

namespace AcidBases {

void InfoScript::OpenPanels() {
    if (engine::GameObject* go = kit::FindAny("Info1 (2)", this))
        if (auto* c = go->GetComponent<engine::Canvas>()) c->set_enabled(true);
}

void InfoScript::ClosePanels() {
    if (engine::GameObject* go = kit::FindAny("Info1 (2)", this))
        if (auto* c = go->GetComponent<engine::Canvas>()) c->set_enabled(false);
}

// The names passed in must match the scene's toggles exactly, as a mismatch goes unreported.
void InfoScript::SwitchOn(const char* toggle) {
    engine::GameObject* go = kit::FindAny(toggle, this);
    auto* t = go ? go->GetComponent<engine::Toggle>() : nullptr;
    if (t) t->set_isOn(true);
}

// Invokes the close button's own listeners, so whatever is bound to that button runs here as well.
void InfoScript::EndInfo() {
    engine::GameObject* go = kit::FindAny("CloseInfoButton", this);
    if (auto* b = go ? go->GetComponent<engine::Button>() : nullptr) b->onClick.Invoke();
}

}  // namespace AcidBases
