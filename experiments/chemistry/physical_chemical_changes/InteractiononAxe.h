#pragma once
// The axe of "Burning of wood": a click (or the tour bubble's button) turns off its collider and
// outlines, plays its animation and starts the bench clock.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

namespace PhysicalAndChemicalChanges {

class InteractiononAxe : public Lab::Thin<InteractiononAxe, engine::Behaviour, "InteractiononAxe"> {
  public:
    std::string animationTrigger;
    engine::Ref<engine::GameObject> wood;

    void OnMouseDown() override { Interact(gameObject()->name); }
    void Interact(const std::string& name);
    void Interact1(const std::string& name) { Interact(name); }
};

}  // namespace PhysicalAndChemicalChanges
