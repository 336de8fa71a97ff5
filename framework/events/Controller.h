#pragma once
// The activity switcher: on "iAmEvent" it disables every child activity, then enables the child
// whose object name is the event's argument.
#include <any>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "framework/events/ThisEvent.h"

namespace framework {

class Controller : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> UIManager;
    std::vector<engine::Ref<engine::GameObject>> activities;
    std::map<std::string, engine::Ref<engine::GameObject>> dictionary;
    EventListener someListener;

    void Awake() override;
    void Start() override;
    void Function(const std::any& argument);
    void HideAll();
};

}  // namespace framework
