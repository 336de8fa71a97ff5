/*
 * Shows or hides a tab's child buttons as one group, and switches off the controls listed for the
 * guided tour.
 */
#include "experiments/biology/modes_of_reproduction/Tabs.h"

#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"

namespace Modes_Of_Reproduction {

void ChildScript::Awake() {
    Thin::Awake();
    ToggleChildren(false);
}

void ChildScript::ToggleChildren(bool value) {
    for (const auto& b : childButtons) kit::Show(b, value);
}

// Buttons and sliders lose only their interactable flag, so they stay on show; null entries are
// skipped.
void InstructionScript::OnClickStartInstructions() {
    for (const auto& c : objects)
        if (c) c->set_enabled(false);
    for (const auto& b : setBtnDisactive)
        if (b) b->interactable = false;
    for (const auto& s : sliders)
        if (s) s->interactable = false;
}

}  // namespace Modes_Of_Reproduction
