#pragma once
// The heat-transfer picture quiz of this lab: the kit's quiz on this lab's bus and tour.
#include "experiments/kit/quiz/HeatTransferQuiz.h"

namespace ChangesAroundUs {

class QuizController : public kit::HeatTransferQuiz {
  protected:
    std::string Channel() const override;
};

}  // namespace ChangesAroundUs
