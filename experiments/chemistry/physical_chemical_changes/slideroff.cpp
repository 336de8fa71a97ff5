/*
 * Switches the linked slider off at every enable, if one is assigned.
 */
#include "experiments/chemistry/physical_chemical_changes/slideroff.h"

namespace PhysicalAndChemicalChanges {

void slideroff::OnEnable() {
    if (slider) slider->SetActive(false);
}

}  // namespace PhysicalAndChemicalChanges
