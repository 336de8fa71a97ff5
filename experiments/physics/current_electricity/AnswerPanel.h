#pragma once
// An answer panel of the current electricity benches: each time it opens the answer is empty and
// Submit blue; Submit turns green for an answer within the panel's tolerance of what the bench now
// gives, red otherwise with the show-answer button, which writes the expected value. Each bench's
// panel says what it expects and how close an answer must come.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace CurrentElectricity {

class AnswerPanel : public engine::Behaviour {
  public:
    engine::Ref<engine::Button> SubmitButton, ShowAnswer, Close;
    engine::Ref<engine::InputField> Answer;
    float AnswerCal = 0;

    void OnEnable() override;
    void CheckAnswer();
    void ShowCorrectAnswer();
    void CloseResistancePanel();

  protected:
    // The bench's answer now, into AnswerCal (false when the bench gives none).
    virtual bool TakeExpected() = 0;
    // How far an answer may be from it: a decimal text ("0.5").
    virtual const char* Tolerance() const = 0;
    // The panel has opened (after the answer is emptied).
    virtual void Opened() {}
    // The answer stands: given right, or shown after a wrong one.
    virtual void Answered() {}

  private:
    int closeListener_ = -1, submitListener_ = -1, showListener_ = -1;
};

}  // namespace CurrentElectricity
