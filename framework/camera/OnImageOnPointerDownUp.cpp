/*
 * Pairs each release with a press that fired, using held_ as the memory between the two handlers.
 */
#include "framework/camera/OnImageOnPointerDownUp.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"

namespace framework {

bool OnImageOnPointerDownUp::Free() const {
    // A Selectable on the object decides alone; the canvas groups are asked directly only when
    // there is none.
    if (auto* control = gameObject()->GetComponent<engine::Selectable>()) return control->IsInteractable();
    return engine::CanvasGroup::AllowsInteraction(transform());
}

void OnImageOnPointerDownUp::OnPointerDown(engine::PointerEventData&) {
    if (held_ || !Free()) return;
    held_ = true;
    onPointerDownEvent.Invoke();
}

void OnImageOnPointerDownUp::OnPointerUp(engine::PointerEventData&) {
    if (!held_) return;
    held_ = false;
    onPointerUpEvent.Invoke();
}

}  // namespace framework
