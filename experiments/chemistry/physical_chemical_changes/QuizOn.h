#pragma once
// An animation event of the magnesium bench that opens its quiz panel.
#include "engine/core/Behaviour.h"

namespace PhysicalAndChemicalChanges {

class QuizOn : public engine::Behaviour {
  public:
    void quizeon();
};

}  // namespace PhysicalAndChemicalChanges
