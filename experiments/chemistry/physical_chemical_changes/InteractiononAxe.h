#pragma once
// The axe of "Burning of wood": a click (or the tour bubble's button) turns off its collider and
// outlines, plays its animation and starts the bench clock.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace PhysicalAndChemicalChanges {

class InteractiononAxe : public engine::Behaviour {
  public:
    static inline engine::Ref<InteractiononAxe> instance;
    std::string animationTrigger;
    engine::Ref<engine::GameObject> wood;

    void Awake() override { instance = this; }
    void OnMouseDown() override { Interact(gameObject()->name); }
    void Interact(const std::string& name);
    void Interact1(const std::string& name) { Interact(name); }
};

}  // namespace PhysicalAndChemicalChanges
