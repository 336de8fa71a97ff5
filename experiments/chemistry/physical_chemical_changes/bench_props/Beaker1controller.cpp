#include "experiments/chemistry/physical_chemical_changes/bench_props/Beaker1controller.h"

#include "experiments/chemistry/bench_common/BenchParts.h"

void Beaker1controller::Start() { bench::Show(waterlevelofMeasuring.get(), false); }
void Beaker1controller::waterDropOn() {
    bench::Show(waterlevelofMeasuring.get(), true);
    StartCoroutine(bench::LevelRoutine(waterlevelofMeasuring, 0, 0.1f, 1));
}
void Beaker1controller::h2so4coverAnimOn() { bench::PlayState(h2so4cover.get(), "cover_plate"); }
void Beaker1controller::h2so4coverAnimOff() { bench::PlayState(h2so4cover.get(), "cover_plate_re"); }
