/*
 * Sets the flame sizes for the egg bench and runs the boiling effects beside the flame. Putting
 * the flame out doesn't stop the boiling at once: the bubbles and the egg's clip go on for 2 more
 * seconds.
 */
#include "experiments/chemistry/physical_chemical_changes/burnerController.h"

#include "experiments/kit/bench/BenchParts.h"

namespace PhysicalAndChemicalChanges {

burnerController::burnerController() {
    look = {{1.1f, 1.1f, 1.1f}, {{0.5f, 0.5f, 0.5f}, {0.8f, 0.8f, 0.8f}, {1.1f, 1.1f, 1.1f}}, {0.5f, 1, 2}};
}

void burnerController::flameOff() {
    if (flame) {
        SetLook({0, 0, 0}, 0);
        flame->SetActive(false);
    }
    // This stands outside the flame check, so the boiling ends even when no flame is assigned.
    Invoke("DancingEggandWaterbubblesOff", 2);
}

void burnerController::DancingEggandWaterbubbles() {
    for (auto& b : waterbubbles) kit::Show(b.get(), true);
    kit::PlayState(dancingegg.get(), "boling_Egg");
}

void burnerController::DancingEggandWaterbubblesOff() {
    for (auto& b : waterbubbles) kit::Show(b.get(), false);
    kit::PlayState(dancingegg.get(), "New State");
}

}  // namespace PhysicalAndChemicalChanges
