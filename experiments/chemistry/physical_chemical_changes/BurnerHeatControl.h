#pragma once
// On a bench with a burner: the burner's heat control is on the screen while the bench is out. The
// last such bench to go puts the control away and back to its lowest heat, so the next bench starts
// at normal speed and a bench without a burner shows no control.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

namespace engine {
class Slider;
}

namespace PhysicalAndChemicalChanges {

class BurnerHeatControl : public Lab::Thin<BurnerHeatControl, engine::Behaviour, "BurnerHeatControl"> {
  public:
    engine::Ref<engine::GameObject> controls;  // the panel with its caption and slider
    engine::Ref<engine::Slider> slider;

    void OnEnable() override;
    void OnDisable() override;

  private:
    static inline int benchesOut_ = 0;
};

}  // namespace PhysicalAndChemicalChanges
