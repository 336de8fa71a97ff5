/*
 * Collects the bench's objects where other classes can reach them through instance:
 * Beaker4Controller uses the dish, and ExperimentObject animates the filter paper, the ice and the
 * water level.
 */
#pragma once
// "Crystallization": the filter paper, the evaporating dish and its liquid, and the crystals.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

namespace engine {
class Animator;
class Renderer;
}  // namespace engine

namespace PhysicalAndChemicalChanges {

class CrystallizationController
    : public Lab::Thin<CrystallizationController, engine::Behaviour, "CrystallizationController"> {
  public:
    engine::Ref<engine::GameObject> peparfiltermayan;
    engine::Ref<engine::GameObject> Plate, paper;
    engine::Ref<engine::GameObject> Bowl;
    // Its material gets a new colour after "Measuring_Cylinder1".
    engine::Ref<engine::Renderer> skinnedMesh;
    std::vector<engine::Ref<engine::GameObject>> cristal;
    std::vector<engine::Ref<engine::GameObject>> cristalpaper;
    engine::Ref<engine::GameObject> StartguidentText;
    engine::Ref<engine::Animator> icemelt;
    // Its height scale sinks from 2.5 to 1.8 in waterleveldownBawl.
    engine::Ref<engine::GameObject> bawlwater;

    // The bench enabled last takes over instance.
    void OnEnable() override { instance = this; }
    void Start() override;
    void crystalon();
    void crystaloff();
};

}  // namespace PhysicalAndChemicalChanges
