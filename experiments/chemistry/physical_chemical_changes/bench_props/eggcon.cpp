#include "experiments/chemistry/physical_chemical_changes/bench_props/eggcon.h"

#include "experiments/chemistry/bench_common/BenchParts.h"

void eggcon::eggon() { bench::Show(egg.get(), true); }
