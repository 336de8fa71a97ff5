/*
 * Holds the state through which ExperimentObject drives this bench: it finds the controller by
 * instance, switches the board texts and sets the flag that FixedUpdate polls.
 */
#pragma once
// "Baking soda + Vinegar": the powder's reaction flag, the observation board and the inference.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

namespace engine {
class Animator;
}

namespace PhysicalAndChemicalChanges {

class BakingSodaController
    : public Lab::Thin<BakingSodaController, engine::Behaviour, "BakingSodaController"> {
  public:
    engine::Ref<engine::Animator> Tube_cork;
    engine::Ref<engine::GameObject> StartguidentText;
    engine::Ref<engine::GameObject> Observaation;
    // Latched on the first call of the panel; without it every later tick would queue another one,
    // since bakingsodainference stays true.
    bool DoOnce = false;
    bool bakingsodainference = false;
    // The tube's colour change plays after "Test_Tube_1" only if this is true by then.
    bool isPowderdala = false;
    engine::Ref<engine::Animator> testtube1;
    std::vector<engine::Ref<engine::GameObject>> boardtext;

    void OnEnable() override { instance = this; }
    void Start() override;
    void FixedUpdate() override;
    void InferencePanel();
    void InferencePanelInstruction();
    void InstructionReset();
    engine::Routine resetIns();
};

}  // namespace PhysicalAndChemicalChanges
