/*
 * Hides the water level at start, then makes it visible before starting a level routine on it; the
 * cover calls play one of two named states on a separate object.
 */
#include "experiments/chemistry/physical_chemical_changes/bench_props/Beaker1controller.h"

#include "experiments/kit/bench/BenchParts.h"

namespace PhysicalAndChemicalChanges {

void Beaker1controller::Start() { kit::Show(waterlevelofMeasuring.get(), false); }
void Beaker1controller::waterDropOn() {
    kit::Show(waterlevelofMeasuring.get(), true);
    StartCoroutine(kit::LevelRoutine(waterlevelofMeasuring, 0, 0.1f, 1));
}
void Beaker1controller::h2so4coverAnimOn() { kit::PlayState(h2so4cover.get(), "cover_plate"); }
void Beaker1controller::h2so4coverAnimOff() { kit::PlayState(h2so4cover.get(), "cover_plate_re"); }

}  // namespace PhysicalAndChemicalChanges
