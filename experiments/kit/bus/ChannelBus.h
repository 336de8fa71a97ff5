#pragma once
// A module's EventManager: the module bus bound to the module's channel, so that the module calls
// EventManager::TriggerEvent("name", argument) without naming its channel each time.
//   inline constexpr char kBusChannel[] = "MyModule";
//   class EventManager : public kit::ChannelBus<kBusChannel> {};
#include <any>
#include <string>

#include "experiments/kit/bus/ModuleEventBus.h"

namespace kit {

template <const char* Name>
class ChannelBus : public ModuleEventBus {
  public:
    static constexpr const char* kChannel = Name;
    std::string Channel() const override { return kChannel; }

    static int StartListening(const std::string& name, BusAction action, engine::Object* owner = nullptr) {
        return ModuleEventBus::StartListening(kChannel, name, std::move(action), owner);
    }
    static void StopListening(const std::string& name, int id) {
        ModuleEventBus::StopListening(kChannel, name, id);
    }
    static void TriggerEvent(const std::string& name, const std::any& argument = {}) {
        ModuleEventBus::TriggerEvent(kChannel, name, argument);
    }
};

}  // namespace kit
