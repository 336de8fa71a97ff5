#pragma once
// A bench burner's flame with its three-step size slider.
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"
#include "experiments/kit/bench/BurnerFlame.h"

namespace PhysicalAndChemicalChanges {

class burnerflame : public Lab::Thin<burnerflame, kit::BurnerFlame, "burnerflame"> {
  public:
    burnerflame() { look = {{5, 11, 5}, {{5, 7.8f, 5}, {5, 8.5f, 5}, {5, 11, 5}}, {0.5f, 1, 2}}; }
    void Start() override;
    void fireOn() { FlameOnLook(); }
    void flameOn() {}
};

}  // namespace PhysicalAndChemicalChanges
