/*
 * Sends left clicks through Press, so clicks and code calls share one check.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    Press();
}

}  // namespace engine
