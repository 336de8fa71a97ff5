#pragma once
// An animation event of the magnesium bench that opens its quiz panel.
#include "engine/core/Behaviour.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

namespace PhysicalAndChemicalChanges {

class QuizOn : public Lab::Thin<QuizOn, engine::Behaviour, "QuizOn"> {
  public:
    void quizeon();
};

}  // namespace PhysicalAndChemicalChanges
