#include "experiments/chemistry/physical_chemical_changes/bench_props/bawlController.h"

#include "experiments/chemistry/bench_common/BenchParts.h"

void bawlController::Addwaterlevelupbeaker3() {
    StartCoroutine(bench::LevelRoutine(beaker3water, 0, 0.5f, 2, true));
}
void bawlController::Addwaterlevelupbeaker3more() {
    StartCoroutine(bench::LevelRoutine(beaker3water, 0.5f, 0.8f, 2, true));
}
void bawlController::flameOff() { bench::Show(flame.get(), false); }
