#include "engine/reflect/Reflect.h"
#include "framework/events/Controller.h"
#include "framework/events/EventManager.h"
#include "framework/events/TabB.h"

using namespace framework;

QUILLET_REGISTER(FrameworkEvents) {
    engine::Class<EventManager, engine::Behaviour>("EventManager").Method("Init", &EventManager::Init);
    engine::Class<Controller, engine::Behaviour>("Controller")
        .Field("UIManager", &Controller::UIManager)
        .Method("HideAll", &Controller::HideAll);
    engine::Class<TabB, engine::Behaviour>("TabB")
        .Method("Enable", &TabB::Enable)
        .Method("Disable", &TabB::Disable);
}
