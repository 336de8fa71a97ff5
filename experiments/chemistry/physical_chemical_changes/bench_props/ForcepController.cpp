#include "experiments/chemistry/physical_chemical_changes/bench_props/ForcepController.h"

#include "experiments/kit/bench/BenchParts.h"

void ForcepController::egguperburner() { kit::Show(egguperburnerr.get(), false); }
