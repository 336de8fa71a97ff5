#pragma once
// A module's own string-keyed event bus: one component in the lab scene, found on first use.
// Each module names its bus by a channel text, so a module's events never reach another module's
// listeners (nor the framework's bus). A module subclasses it as its EventManager.
#include <any>
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "experiments/kit/bus/ThisEvent.h"

namespace kit {

class ModuleEventBus : public engine::Behaviour {
  public:
    virtual std::string Channel() const = 0;

    // The bus of a channel in the loaded scenes, or null (with the lab's diagnostic) when none.
    static ModuleEventBus* Find(const std::string& channel);
    // Adds the action under the name, creating the event on first use. Returns an id.
    static int StartListening(const std::string& channel, const std::string& eventName, BusAction action,
                              engine::Object* owner = nullptr);
    // Does nothing when no bus exists yet or the name has no registrations.
    static void StopListening(const std::string& channel, const std::string& eventName, int id);
    // Calls every action under the name at once; a name without registrations does nothing.
    static void TriggerEvent(const std::string& channel, const std::string& eventName,
                             const std::any& argument = {});

    int ListenerCount(const std::string& eventName) const;

  private:
    std::map<std::string, ThisEvent> eventDictionary;
};

}  // namespace kit
