#pragma once
// The heat-transfer picture quiz: the same four pages as the work-and-energy lab's quiz; only its
// last button speaks to this module's tour.
#include "experiments/physics/work_energy/QuizController.h"

namespace ChangesAroundUs {

class QuizController : public Work_Power_And_Energy::QuizController {
  public:
    void Start() override;
};

}  // namespace ChangesAroundUs
