/*
 * Hides the bubbles, vapour and slider at the start, and flameOn later shows the first two. It
 * doesn't light the burner: that is the header's burnerflameon, a separate call.
 */
#include "experiments/chemistry/physical_chemical_changes/flameon.h"

#include "experiments/kit/bench/BenchParts.h"

namespace PhysicalAndChemicalChanges {

flameon::flameon() { look = {{5, 10, 5}, {{5, 7, 5}, {5, 8.5f, 5}, {5, 10, 5}}, {0.5f, 1, 2}}; }

void flameon::Start() {
    kit::Show(bubbles.get(), false);
    kit::Show(vapor.get(), false);
    kit::Show(flameSlider.get(), false);
}

void flameon::flameOn() {
    kit::Show(bubbles.get(), true);
    kit::Show(vapor.get(), true);
}

}  // namespace PhysicalAndChemicalChanges
