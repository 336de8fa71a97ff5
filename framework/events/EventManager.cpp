/*
 * Routes named events through one manager found in the scene and cached in a static reference.
 * StartListening and TriggerEvent may search for it, while StopListening uses only the cached one.
 * Without a manager, calls return without effect.
 */
#include "framework/events/EventManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace framework {

EventManager* EventManager::Instance() {
    // A manager already marked for destruction is passed over, so a live one can take its place.
    if (auto* m = eventManger.get(); m && !m->IsDestroyRequested()) return m;
    EventManager* found = nullptr;
    if (auto* w = engine::World::CurrentOrNull()) {
        w->ForEachObject(
            [&](engine::GameObject* go) {
                // The walk goes on after a match; this keeps the first manager found.
                if (found) return;
                if (auto* m = go->GetComponent<EventManager>(); m && m->isActiveAndEnabled()) found = m;
            },
            false);
    }
    if (!found) {
        eventManger.reset();
        engine::Debug::Log("There needs to be one active EventManager script on a gameobject in your scene.");
        return nullptr;
    }
    eventManger = found;
    found->Init();
    return found;
}

void EventManager::Init() {
    // Clears the table once per manager, so finding the same one again does not wipe its
    // listeners.
    if (initialised_) return;
    initialised_ = true;
    eventDictionary.clear();
}

void EventManager::StartListening(const std::string& eventName, const EventListener& listener) {
    EventManager* m = Instance();
    if (!m) return;
    // The first listener for a name creates its event entry.
    m->eventDictionary[eventName].AddListener(listener);
}

void EventManager::StopListening(const std::string& eventName, const EventListener& listener) {
    // While a scene is torn down the manager may already be gone: do not search again then.
    EventManager* m = eventManger.get();
    if (!m) return;
    auto it = m->eventDictionary.find(eventName);
    if (it != m->eventDictionary.end()) it->second.RemoveListener(listener);
}

void EventManager::TriggerEvent(const std::string& eventName, const std::any& argument) {
    EventManager* m = Instance();
    if (!m) return;
    auto it = m->eventDictionary.find(eventName);
    // A name nobody has registered is ignored; nothing is queued for later listeners.
    if (it != m->eventDictionary.end()) it->second.Invoke(argument);
}

}  // namespace framework
