/*
 * Logs the name that Model holds at the moment of enabling, then activates its game object;
 * disabling logs and deactivates it.
 */
#include "framework/events/TabB.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/events/Model.h"

namespace framework {

void TabB::Enable() {
    engine::Debug::Log("enabling tab b");
    engine::Debug::Log(Model::Instance().getterSetter());
    gameObject()->SetActive(true);
}

void TabB::Disable() {
    engine::Debug::Log("disabling tab b");
    gameObject()->SetActive(false);
}

}  // namespace framework
