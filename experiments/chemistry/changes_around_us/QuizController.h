#pragma once
// The heat-transfer picture quiz of this lab: the kit's quiz on this lab's bus and tour.
#include "experiments/chemistry/changes_around_us/LabFrame.h"
#include "experiments/kit/quiz/HeatTransferQuiz.h"

namespace ChangesAroundUs {

class QuizController : public Lab::Thin<QuizController, kit::HeatTransferQuiz, "QuizController"> {
  protected:
    std::string Channel() const override;
};

}  // namespace ChangesAroundUs
