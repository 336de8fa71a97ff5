#pragma once
// The module's own bus: its events never reach the framework's bus or another module's.
#include <any>
#include <string>

#include "experiments/kit/bus/ModuleEventBus.h"

namespace EffectsofHeating {

using ThisEvent = kit::ThisEvent;

class EventManager : public kit::ModuleEventBus {
  public:
    static constexpr const char* kChannel = "EffectsofHeating";
    std::string Channel() const override { return kChannel; }

    static int StartListening(const std::string& name, kit::BusAction action,
                              engine::Object* owner = nullptr) {
        return kit::ModuleEventBus::StartListening(kChannel, name, std::move(action), owner);
    }
    static void StopListening(const std::string& name, int id) {
        kit::ModuleEventBus::StopListening(kChannel, name, id);
    }
    static void TriggerEvent(const std::string& name, const std::any& argument = {}) {
        kit::ModuleEventBus::TriggerEvent(kChannel, name, argument);
    }
};

// Guided mode (the tour) is on.
bool TourOn();

}  // namespace EffectsofHeating
