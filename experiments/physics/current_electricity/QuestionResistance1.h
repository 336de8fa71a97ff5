#pragma once
// One answer panel of the V-I activity ("PanelResistance", "PanelResistivity",
// "PanelResistancePerUnitLength", by its object's name): an answer within 0.5 of what the circuit
// now gives passes.
#include "experiments/physics/current_electricity/AnswerPanel.h"
#include "experiments/physics/current_electricity/LabFrame.h"

namespace CurrentElectricity {

class VI_CurveUI;

class QuestionResistance1 : public Lab::Thin<QuestionResistance1, AnswerPanel, "QuestionResistance1"> {
  public:
    engine::Ref<VI_CurveUI> ViCurveUi;

    // Within 0.5 of the expected value, both bounds included.
    static bool Accepts(float expected, float answer);

  protected:
    bool TakeExpected() override;
    const char* Tolerance() const override { return "0.5"; }
    void Opened() override;
};

}  // namespace CurrentElectricity
