/*
 * Awake indexes the child objects by name and binds the listener, Start subscribes it, and each
 * event then switches the active child through Function.
 */
#include "framework/events/Controller.h"

#include "engine/core/Transform.h"
#include "framework/events/ActivityInterface.h"
#include "framework/events/EventManager.h"

namespace framework {

void Controller::Awake() {
    someListener = EventListener::Bind(this, &Controller::Function, "Function");
    activities.clear();
    dictionary.clear();
    for (engine::Transform* child : transform()->children()) {
        engine::GameObject* go = child->gameObject();
        activities.emplace_back(go);
        // try_emplace keeps the first of several children with the same name.
        dictionary.try_emplace(go->name, go);
    }
}

void Controller::Start() { EventManager::StartListening("iAmEvent", someListener); }

void Controller::Function(const std::any& argument) {
    // Runs before the lookup, so an unknown name leaves every activity disabled.
    HideAll();
    auto it = dictionary.find(ArgumentText(argument));
    if (it == dictionary.end() || !it->second) return;
    if (auto* activity = it->second->GetComponent<ActivityInterface>()) activity->Enable();
}

void Controller::HideAll() {
    // Walks the current children, so ones added after Awake are disabled too, though they are not
    // in dictionary.
    for (engine::Transform* child : transform()->children())
        if (auto* activity = child->gameObject()->GetComponent<ActivityInterface>()) activity->Disable();
}

}  // namespace framework
