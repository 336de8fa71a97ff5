#pragma once
// The heat-transfer picture quiz of this lab: the kit's quiz on this lab's bus and tour. Its last
// button, which ends the quiz step of the tour, answers only once the fourth question is done, so
// a click on it before then cannot end the tour at once.
#include "experiments/kit/quiz/HeatTransferQuiz.h"
#include "experiments/physics/work_energy/LabFrame.h"

namespace Work_Power_And_Energy {

class QuizController : public Lab::Thin<QuizController, kit::HeatTransferQuiz, "QuizController"> {
  public:
    void Update() override;
    bool Finished() const;

  protected:
    std::string Channel() const override;
};

}  // namespace Work_Power_And_Energy
