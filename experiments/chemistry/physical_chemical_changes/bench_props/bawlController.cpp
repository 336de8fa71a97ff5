/*
 * Raises the water of beaker 3 in two stages and hides the flame. The second stage starts at 0.5,
 * where the first one ends, so they must run in that order or the level jumps.
 */
#include "experiments/chemistry/physical_chemical_changes/bench_props/bawlController.h"

#include "experiments/kit/bench/BenchParts.h"

namespace PhysicalAndChemicalChanges {

void bawlController::Addwaterlevelupbeaker3() {
    StartCoroutine(kit::LevelRoutine(beaker3water, 0, 0.5f, 2, true));
}
void bawlController::Addwaterlevelupbeaker3more() {
    StartCoroutine(kit::LevelRoutine(beaker3water, 0.5f, 0.8f, 2, true));
}
void bawlController::flameOff() { kit::Show(flame.get(), false); }

}  // namespace PhysicalAndChemicalChanges
