#pragma once
// One answer panel of the V-I activity ("PanelResistance", "PanelResistivity",
// "PanelResistancePerUnitLength", by its object's name): each time it opens the answer is empty
// and Submit blue; Submit turns green for an answer within 0.5 of what the circuit now gives, red
// otherwise with the show-answer button, which writes the expected value.
#include "engine/core/GameObject.h"
#include "experiments/physics/current_electricity/LabFrame.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace CurrentElectricity {

class VI_CurveUI;

class QuestionResistance1 : public Lab::Thin<QuestionResistance1, engine::Behaviour, "QuestionResistance1"> {
  public:
    engine::Ref<engine::Button> SubmitButton, ShowAnswer, Close;
    engine::Ref<engine::InputField> Answer;
    engine::Ref<VI_CurveUI> ViCurveUi;
    float AnswerCal = 0;

    void OnEnable() override;
    void CheckAnswer();
    void ShowCorrectAnswer();
    void CloseResistancePanel();

    // Within 0.5 of the expected value, both bounds included.
    static bool Accepts(float expected, float answer);

  private:
    void TakeExpected();
    int closeListener_ = -1;
    int submitListener_ = -1, showListener_ = -1;
};

}  // namespace CurrentElectricity
