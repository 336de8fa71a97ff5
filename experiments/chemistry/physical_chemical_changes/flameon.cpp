#include "experiments/chemistry/physical_chemical_changes/flameon.h"

#include "experiments/chemistry/bench_common/BenchParts.h"

namespace PhysicalAndChemicalChanges {

flameon::flameon() { look = {{5, 10, 5}, {{5, 7, 5}, {5, 8.5f, 5}, {5, 10, 5}}, {0.5f, 1, 2}}; }

void flameon::Start() {
    bench::Show(bubbles.get(), false);
    bench::Show(vapor.get(), false);
    bench::Show(flameSlider.get(), false);
}

void flameon::flameOn() {
    bench::Show(bubbles.get(), true);
    bench::Show(vapor.get(), true);
}

}  // namespace PhysicalAndChemicalChanges
