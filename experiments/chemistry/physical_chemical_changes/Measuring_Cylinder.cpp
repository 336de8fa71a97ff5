#include "experiments/chemistry/physical_chemical_changes/Measuring_Cylinder.h"

#include "experiments/chemistry/bench_common/BenchParts.h"

namespace PhysicalAndChemicalChanges {

void Measuring_Cylinder::Start() {
    bench::Show(waterlevelofMeasuring.get(), false);
    bench::Show(Beaker3water.get(), false);
}

void Measuring_Cylinder::wateroff() {
    bench::Show(Beaker3water.get(), true);
    StartCoroutine(bench::LevelRoutine(Beaker3water, 0, 0.8f, 1));
}

void Measuring_Cylinder::Beaker3Addmoreadd() {
    bench::Show(Beaker3water.get(), true);
    StartCoroutine(bench::LevelRoutine(Beaker3water, 0.8f, 0.86f, 1));
}

void Measuring_Cylinder::waterlevel() {
    StartCoroutine(bench::LevelRoutine(waterlevelofMeasuring, 0.57f, 0, 1));
}

void Measuring_Cylinder::waterleveldownwhenaddinbeaker3() {
    StartCoroutine(bench::LevelRoutine(waterlevelofMeasuring, 0.1f, 0.01f, 1));
}

void Measuring_Cylinder::smallpartOff() {
    for (auto& c : smallCrystal) bench::Show(c.get(), false);
}

}  // namespace PhysicalAndChemicalChanges
