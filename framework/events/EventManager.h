#pragma once
// The named-event bus of a scene: one EventManager component on a scene object; its class
// operations find it on first use. Firing a name runs every listener registered under it, at once.
#include <any>
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "framework/events/ThisEvent.h"

namespace framework {

class EventManager : public engine::Behaviour {
  public:
    std::map<std::string, ThisEvent> eventDictionary;
    // The manager in use; reads null once its scene is gone, so the next scene's is found afresh.
    static inline engine::Ref<EventManager> eventManger;

    // The manager of the loaded scenes, or null (with a diagnostic) when there is none.
    static EventManager* Instance();
    void Init();

    static void StartListening(const std::string& eventName, const EventListener& listener);
    static void StopListening(const std::string& eventName, const EventListener& listener);
    static void TriggerEvent(const std::string& eventName, const std::any& argument = {});

  private:
    bool initialised_ = false;
};

}  // namespace framework
