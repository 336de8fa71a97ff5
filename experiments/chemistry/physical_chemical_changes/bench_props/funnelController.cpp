#include "experiments/chemistry/physical_chemical_changes/bench_props/funnelController.h"

#include "experiments/chemistry/bench_common/BenchParts.h"

void funnelController::funalon() { bench::Show(funal.get(), true); }
