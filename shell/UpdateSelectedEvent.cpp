/*
 * Fires while its object stays selected.
 */
#include "shell/UpdateSelectedEvent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace shell {

void UpdateSelectedEvent::Update() {
    const bool selected = engine::EventSystem::currentSelectedGameObject() == gameObject();
    if (selected && wasSelected_) onUpdateSelected.Invoke();
    // Read again, since the handler just invoked may have moved the selection.
    wasSelected_ = engine::EventSystem::currentSelectedGameObject() == gameObject();
}

}  // namespace shell
