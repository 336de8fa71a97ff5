/*
 * Shows and moves the water of the cylinder and the third beaker as animation events come in.
 * Start hides both levels; wateroff then runs the beaker from 0 to 0.8, and Beaker3Addmoreadd goes
 * on from 0.8 to 0.86, so they belong in that order.
 */
#include "experiments/chemistry/physical_chemical_changes/Measuring_Cylinder.h"

#include "experiments/kit/bench/BenchParts.h"

namespace PhysicalAndChemicalChanges {

void Measuring_Cylinder::Start() {
    kit::Show(waterlevelofMeasuring.get(), false);
    kit::Show(Beaker3water.get(), false);
}

void Measuring_Cylinder::wateroff() {
    kit::Show(Beaker3water.get(), true);
    StartCoroutine(kit::LevelRoutine(Beaker3water, 0, 0.8f, 1));
}

void Measuring_Cylinder::Beaker3Addmoreadd() {
    kit::Show(Beaker3water.get(), true);
    StartCoroutine(kit::LevelRoutine(Beaker3water, 0.8f, 0.86f, 1));
}

void Measuring_Cylinder::waterlevel() {
    StartCoroutine(kit::LevelRoutine(waterlevelofMeasuring, 0.57f, 0, 1));
}

void Measuring_Cylinder::waterleveldownwhenaddinbeaker3() {
    StartCoroutine(kit::LevelRoutine(waterlevelofMeasuring, 0.1f, 0.01f, 1));
}

void Measuring_Cylinder::smallpartOff() {
    for (auto& c : smallCrystal) kit::Show(c.get(), false);
}

}  // namespace PhysicalAndChemicalChanges
