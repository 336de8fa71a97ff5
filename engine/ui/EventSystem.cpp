/*
 * Answers pointer and selection queries by passing them to UiInputSystem, and keeps current
 * pointing at one enabled event system, handing it on when that one is disabled.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UiInputSystem.h"

namespace engine {

bool EventSystem::IsPointerOverGameObject() { return IsPointerOverGameObject(-1); }

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    Vector2 at{Input::mousePosition.x, Input::mousePosition.y};
    // A negative id means the mouse position; others are looked up among the current touches.
    if (pointerId >= 0) {
        bool found = false;
        for (const Touch& t : Input::touches)
            if (t.fingerId == pointerId) {
                at = t.position;
                found = true;
            }
        // An unknown finger is over nothing; the mouse position must not stand in for it.
        if (!found) return false;
    }
    std::vector<RaycastResult> hits;
    UiInputSystem::Raycast(at, hits);
    return !hits.empty();
}

void EventSystem::RaycastAll(const PointerEventData& e, std::vector<RaycastResult>& results) {
    UiInputSystem::Raycast(e.position, results);
}

GameObject* EventSystem::currentSelectedGameObject() { return UiInputSystem::Selected(); }
void EventSystem::SetSelectedGameObject(GameObject* go) { UiInputSystem::SetSelected(go); }
bool EventSystem::alreadySelecting() { return UiInputSystem::Selecting(); }

void EventSystem::OnEnable() {
    // The first one enabled stays current; later ones do not replace it.
    if (!current) current = Ref<EventSystem>(this);
}

void EventSystem::OnDisable() {
    if (current.get() != this) return;
    // Cleared before the search, because the search reads a set current as a sign that a successor
    // was found.
    current.reset();
    // Another enabled event system takes over.
    if (World* w = World::CurrentOrNull())
        w->ForEachObject(
            [&](GameObject* go) {
                if (current) return;
                if (auto* es = go->GetComponent<EventSystem>(); es && es != this && es->isActiveAndEnabled())
                    current = Ref<EventSystem>(es);
            },
            false);
}

void EventSystem::Start() {
    if (GameObject* first = firstSelectedGameObject.get()) SetSelectedGameObject(first);
}

}  // namespace engine
