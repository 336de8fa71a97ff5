#include "experiments/chemistry/physical_chemical_changes/bench_props/PEPERFOLDINGCONTROLLER.h"

#include "experiments/chemistry/bench_common/BenchParts.h"

void PEPERFOLDINGCONTROLLER::funelpeperon() { bench::Show(funalpeper.get(), true); }
