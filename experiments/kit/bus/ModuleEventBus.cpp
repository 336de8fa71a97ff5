/*
 * Keeps one remembered bus per channel text and routes the static calls to it by event name.
 * Registering and triggering both go through the lookup, which reuses the remembered bus while its
 * object is active and otherwise walks the current world for another. Removing a registration
 * reads only the remembered bus, so it neither searches nor logs.
 */
#include "experiments/kit/bus/ModuleEventBus.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace kit {

namespace {
std::map<std::string, engine::Ref<ModuleEventBus>>& Cache() {
    static std::map<std::string, engine::Ref<ModuleEventBus>> cache;
    return cache;
}
}  // namespace

ModuleEventBus* ModuleEventBus::Find(const std::string& channel) {
    auto& cached = Cache()[channel];
    if (cached && cached->gameObject()->activeInHierarchy()) return cached.get();
    // The walk below skips objects once the slot is filled, so an inactive bus must be dropped
    // first or it would be returned again.
    cached.reset();
    if (auto* world = engine::World::CurrentOrNull()) {
        world->ForEachObject(
            [&](engine::GameObject* go) {
                if (cached) return;
                for (auto* bus : go->GetComponents<ModuleEventBus>())
                    if (bus->Channel() == channel) {
                        cached = bus;
                        return;
                    }
            },
            false);
    }
    if (!cached)
        engine::Log::Error("There needs to be one active EventManager script on a gameobject in your scene.");
    return cached.get();
}

int ModuleEventBus::StartListening(const std::string& channel, const std::string& eventName, BusAction action,
                                   engine::Object* owner) {
    ModuleEventBus* bus = Find(channel);
    // Ids start at 1, so 0 marks a registration that was not made, and passing it to StopListening
    // removes nothing.
    if (!bus) return 0;
    return bus->eventDictionary[eventName].AddListener(std::move(action), owner);
}

void ModuleEventBus::StopListening(const std::string& channel, const std::string& eventName, int id) {
    auto& cached = Cache()[channel];
    if (!cached) return;
    auto it = cached->eventDictionary.find(eventName);
    if (it != cached->eventDictionary.end()) it->second.RemoveListener(id);
}

void ModuleEventBus::TriggerEvent(const std::string& channel, const std::string& eventName,
                                  const std::any& argument) {
    ModuleEventBus* bus = Find(channel);
    if (!bus) return;
    // Using find rather than the index operator keeps names nobody listens to out of the
    // dictionary.
    auto it = bus->eventDictionary.find(eventName);
    if (it == bus->eventDictionary.end()) return;
    // Invoke runs over a snapshot, so a listener may register under the same name meanwhile.
    it->second.Invoke(argument);
}

int ModuleEventBus::ListenerCount(const std::string& eventName) const {
    auto it = eventDictionary.find(eventName);
    return it == eventDictionary.end() ? 0 : it->second.ListenerCount();
}

}  // namespace kit
