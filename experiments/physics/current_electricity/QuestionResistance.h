#pragma once
// The metre bridge's question: the wire's resistance from the balance, R l / (100 - l) with the
// jockey at l cm and the box's R, at the moment of the answer (the bridge the galvanometer reads,
// read back). An answer passes within 0.005 ohm (worked out to two decimals), not only when it
// equals the single-precision number exactly.
#include "experiments/physics/current_electricity/AnswerPanel.h"
#include "experiments/physics/current_electricity/LabFrame.h"

namespace CurrentElectricity {

class QuestionResistance : public Lab::Thin<QuestionResistance, AnswerPanel, "QuestionResistance"> {
  public:
    float Resistance = 0;
    float JockeyPosVal = 0;

  protected:
    bool TakeExpected() override;
    const char* Tolerance() const override { return "0.005"; }
};

}  // namespace CurrentElectricity
