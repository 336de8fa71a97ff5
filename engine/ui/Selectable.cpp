/*
 * Keeps three flags from pointer and selection events and derives one state and its tint from
 * them. The state is worked out on each call and not stored, so a change to `interactable` or to a
 * canvas group counts at once, without an event. Select only asks the EventSystem for the
 * selection; hasSelection_ follows when OnSelect or OnDeselect arrives.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(transform());
}

// The order of the tests is the precedence: a selected control that is held down reads Pressed,
// and a selected one under the pointer reads Selected, not Highlighted.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::currentTransitionColor() const {
    Color c = colors.normalColor;
    switch (currentSelectionState()) {
        case SelectionState::Normal:
            c = colors.normalColor;
            break;
        case SelectionState::Highlighted:
            c = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = colors.pressedColor;
            break;
        case SelectionState::Selected:
            c = colors.selectedColor;
            break;
        case SelectionState::Disabled:
            c = colors.disabledColor;
            break;
    }
    float m = colors.colorMultiplier;
    // The multiplier scales alpha as well as the colour channels.
    return {c.r * m, c.g * m, c.b * m, c.a * m};
}

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic.get()); }

void Selectable::Select() {
    if (EventSystem::currentSelectedGameObject() != gameObject())
        EventSystem::SetSelectedGameObject(gameObject());
}

void Selectable::Awake() {
    // A target set beforehand is kept.
    if (!targetGraphic) targetGraphic = Ref<Graphic>(gameObject()->GetComponent<Graphic>());
}

// Cleared so that a control enabled again does not come back pressed or highlighted.
void Selectable::OnDisable() { pointerInside_ = pointerDown_ = hasSelection_ = false; }

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable()) Select();
    // Set even when the control is not interactable; the state still reads Disabled, which is
    // tested first.
    pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    pointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }
void Selectable::OnSelect(PointerEventData&) { hasSelection_ = true; }
void Selectable::OnDeselect(PointerEventData&) { hasSelection_ = false; }

}  // namespace engine
