/*
 * Hides the flame and bubbles at once, but shows the vapour and leaves it to a delayed vapourOff
 * to hide it.
 */
#include "experiments/chemistry/physical_chemical_changes/bench_props/beaker2.h"

#include "experiments/kit/bench/BenchParts.h"

namespace PhysicalAndChemicalChanges {

void beaker2::flameofff() {
    kit::Show(flameoff.get(), false);
    kit::Show(Bubbleoff.get(), false);
    kit::Show(vapouroff.get(), true);
    Invoke("vapourOff", 3);
}
void beaker2::vapourOff() { kit::Show(vapouroff.get(), false); }

}  // namespace PhysicalAndChemicalChanges
