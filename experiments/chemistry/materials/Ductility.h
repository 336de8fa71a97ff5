#pragma once
// The ductility bench: a furnace the student makes see-through, five rods whose drawing animation
// plays when one is chosen, and a switch that turns the two rollers.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/chemistry/materials/LabFrame.h"

namespace engine {
class Material;
}

namespace Materials {

class DuctilityController : public Lab::Thin<DuctilityController, engine::Behaviour, "DuctilityController"> {
  public:
    engine::Ref<engine::GameObject> goldRod, silverRod, ironRod, aluminiumRod, woodRod;
    engine::Ref<engine::GameObject> goldDPanel, silverDPanel, ironDPanel, aluminiumDpanel, woodDPanel;
    bool isDGold = false, isDSilver = false, isDIron = false, isDAluminium = false, isDWood = false;

    void ResetRods();
};

class Furnance : public Lab::Thin<Furnance, engine::Behaviour, "Furnance"> {
  public:
    engine::Ref<engine::GameObject> furnanceObject, furnancePanel;
    std::shared_ptr<engine::Material> furnanceMat, furnaceTranMat;
    bool isFurnanceTran = false;

    void OnMouseOver() override;
    void OnMouseExit() override;
    void OnMouseDown() override;
    void FurnaceClick();
    // The frame's reset: opaque again.
    void ResetToOpaque();
};

class DuctilityRotatorOnOff
    : public Lab::Thin<DuctilityRotatorOnOff, engine::Behaviour, "DuctilityRotatorOnOff"> {
  public:
    engine::Ref<engine::GameObject> rotatorButton, upRotator, downRotator;
    std::shared_ptr<engine::Material> buttonOn, buttonOff;
    bool isRotorOn = false;
    float rotatorSpeed = 90;

    void FixedUpdate() override;
    void RotatorOn();
    void RotatorOff();
};

void SetMaterial(engine::GameObject* go, const std::shared_ptr<engine::Material>& m);

}  // namespace Materials
