#include "experiments/chemistry/physical_chemical_changes/bench_props/mag_Ribbon.h"

#include "experiments/chemistry/bench_common/BenchParts.h"

void mag_Ribbon::ribbonon() {
    for (auto& r : ribbon) bench::Show(r.get(), true);
}
void mag_Ribbon::magneshiummribbinoff() { bench::Show(magneshiumribbun.get(), false); }
