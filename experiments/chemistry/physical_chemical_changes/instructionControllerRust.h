#pragma once
// The tour of "Prevention of rusting": inspect one part, one year later, the prevention panel with
// its two hints, one year later again, and the inference.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

namespace engine {
class Button;
}

namespace PhysicalAndChemicalChanges {

class Interation_Preventation;

class instructionControllerRust
    : public Lab::Thin<instructionControllerRust, engine::Behaviour, "instructionControllerRust"> {
  public:
    std::vector<engine::Ref<Interation_Preventation>> allparts;
    int count = 0;
    std::vector<engine::Ref<engine::Button>> Buttons;
    engine::Ref<engine::GameObject> OneyearInstruction;
    engine::Ref<engine::GameObject> preventrustInstruction;
    engine::Ref<engine::GameObject> one;
    engine::Ref<engine::GameObject> two;

    void Awake() override {
        Thin::Awake();
        count = 0;
    }
    void Start() override;
    void countPlus() { ++count; }
    void currentmethod();
    void InstructionReset();
    engine::Routine resetIns();

  private:
    void OfferOneYearLater();
    bool oneYearWired_ = false;
};

}  // namespace PhysicalAndChemicalChanges
