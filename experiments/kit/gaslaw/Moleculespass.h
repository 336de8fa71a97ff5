#pragma once
// On each molecule (a lab's Moleculespass): a molecule that reaches the open door ("Door"-tagged
// collider) leaves the chamber.
#include <string>

#include "engine/core/Behaviour.h"

namespace kit::gaslaw {

class Moleculespass : public engine::Behaviour {
  public:
    std::string bus;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};

}  // namespace kit::gaslaw
