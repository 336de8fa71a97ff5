#include "experiments/chemistry/physical_chemical_changes/bench_props/beaker2.h"

#include "experiments/chemistry/bench_common/BenchParts.h"

void beaker2::flameofff() {
    bench::Show(flameoff.get(), false);
    bench::Show(Bubbleoff.get(), false);
    bench::Show(vapouroff.get(), true);
    Invoke("vapourOff", 3);
}
void beaker2::vapourOff() { bench::Show(vapouroff.get(), false); }
