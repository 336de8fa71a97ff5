/*
 * Registers the activity types with the engine's reflection, tying C++ members to text names. A
 * member left out, such as TabA's Update override, gets no name here. The strings are separate
 * from the identifiers, so renaming a member in C++ leaves its text name as it was.
 */
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "framework/events/Acitivity.h"
#include "framework/events/Controller.h"
#include "framework/events/EventManager.h"
#include "framework/events/TabA.h"
#include "framework/events/TabB.h"

using namespace framework;

QUILLET_REGISTER(FrameworkEvents) {
    engine::Class<EventManager, engine::Behaviour>("EventManager").Method("Init", &EventManager::Init);
    engine::Class<Controller, engine::Behaviour>("Controller")
        .Field("UIManager", &Controller::UIManager)
        .Method("HideAll", &Controller::HideAll);
    engine::Class<TabA, engine::Behaviour>("TabA")
        .Method("Enable", &TabA::Enable)
        .Method("Disable", &TabA::Disable);
    // Registered as a record with no Behaviour base, unlike the classes around it.
    engine::Record<Acitivity>("Acitivity")
        .Field("ActivityType", &Acitivity::ActivityType)
        .Field("Container", &Acitivity::Container)
        .Field("SubActivities", &Acitivity::SubActivities)
        .Field("UI", &Acitivity::UI)
        .Field("SubActivityButton", &Acitivity::SubActivityButton);
    engine::Class<TabB, engine::Behaviour>("TabB")
        .Method("Enable", &TabB::Enable)
        .Method("Disable", &TabB::Disable);
}
