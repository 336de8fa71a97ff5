#include "experiments/chemistry/physical_chemical_changes/bench_props/splintlermagneshium.h"

#include "experiments/chemistry/bench_common/BenchParts.h"

void splintlermagneshium::aseshoff() {
    bench::Show(asesh.get(), false);
    bench::Show(ash1.get(), true);
}
