#include "experiments/chemistry/physical_chemical_changes/BurnerHeatControl.h"

#include "engine/ui/Slider.h"

namespace PhysicalAndChemicalChanges {

void BurnerHeatControl::OnEnable() {
    ++benchesOut_;
    if (controls) controls->SetActive(true);
}

void BurnerHeatControl::OnDisable() {
    if (benchesOut_ > 0) --benchesOut_;
    if (benchesOut_ > 0) return;
    // Its change notice puts the game clock back to normal speed as well.
    if (slider) slider->set_value(slider->minValue);
    if (controls) controls->SetActive(false);
}

}  // namespace PhysicalAndChemicalChanges
