#pragma once
// The pressure plate's own door (a lab's interactiononpressureplate): each click plays "Door" and
// "doorclose" in turn.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Animator;
}

namespace kit::gaslaw {

class PlateDoor : public engine::Behaviour {
  public:
    bool doonce = true;
    engine::Ref<engine::Animator> animator;
    void OnMouseDown() override;
    void Interact(const std::string& name);
};

}  // namespace kit::gaslaw
