#pragma once
// The metre bridge's questions: the wire's resistance from the balance (R (100 - l) / l with the
// wire in the right gap, R l / (100 - l) in the left, the jockey at l cm and the box's R at the
// moment of the answer: the bridge the galvanometer reads, read back), and for wires joined in
// series or in parallel the gap's equivalent resistance and each wire's. An answer passes within
// 0.005 ohm (worked out to two decimals), not only when it equals the single-precision number.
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

// One answer of a combination question: the gap's equivalent resistance, or (`individual`) each
// wire's, from the number of wires joined now.
class QuestionSeriesParallel : public Lab::Thin<QuestionSeriesParallel, AnswerPanel, "QuestionSeriesParallel"> {
  public:
    bool Series = true;
    bool individual = false;
    float Resistance = 0;
    float JockeyPosVal = 0;

  protected:
    bool TakeExpected() override;
    const char* Tolerance() const override { return "0.005"; }
};

}  // namespace CurrentElectricity
