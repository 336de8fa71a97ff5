#include "experiments/chemistry/physical_chemical_changes/bench_props/ForcepController.h"

#include "experiments/chemistry/bench_common/BenchParts.h"

void ForcepController::egguperburner() { bench::Show(egguperburnerr.get(), false); }
