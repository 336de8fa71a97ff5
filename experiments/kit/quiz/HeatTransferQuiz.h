#pragma once
// The heat-transfer picture quiz: four questions, each a picture with three slots; the student
// picks an answer button ("Radiation", "Conduction", "Convection") and clicks the slot it belongs
// in. With all three placed the answer can be submitted: right slots get a tick, wrong answers come
// back to be placed again; the right answer can be shown. The last button hands the tour on.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

namespace kit {

// One quiz for every lab that has it; a lab gives the bus channel its last button speaks on.
class HeatTransferQuiz : public engine::Behaviour {
  public:
    engine::Ref<engine::Button> radiationButton, convectionButton, conductionButton;
    engine::Ref<engine::Button> radiationFillArea, convectionFillArea, conductionFillArea;
    engine::Ref<engine::GameObject> radiationTickMark, convectionTickMark, conductionTickMark;
    engine::Ref<engine::Button> submitButton, nextButton, exitQuizButton, showAnswer;
    engine::Ref<engine::GameObject> answerPanel;
    engine::Ref<engine::GameObject> quiz1, quiz2, quiz3, quiz4;
    std::shared_ptr<engine::Sprite> quiz1Answer, quiz2Answer;
    engine::Ref<engine::Button> lastNext;
    engine::Ref<engine::GameObject> InstructionParent;
    engine::Ref<engine::GameObject> currentObject;
    std::string currentAnswer;
    int currentQuiz = 1;

    void Start() override;
    void Update() override;

    void SelectRadiationButton();
    void SelectConvectionButton();
    void SelectConductionButton();
    void SetAnswerRadiation();
    void SetAnswerConvection();
    void SetAnswerConduction();
    void DisableEnableLHSButtons();
    void DisableEnableSubmitButton();
    void ValidateAnswers();
    void ShowRightAnswers();
    void GoForNextQuiz();
    void ResetQuizVariables();
    void ExitQuiz();

  protected:
    // The module bus the last page's events go to, and whose guided tour shows the quiz's cards.
    virtual std::string Channel() const { return {}; }

  private:
    void Select(const engine::Ref<engine::Button>& b);
    void Place(const engine::Ref<engine::Button>& slot);
    void AddSlotListeners();
    void RevealFor(int quiz, bool shown);
    // The page of question 1..4 (`quiz1` ... `quiz4`), and a part of it by name.
    engine::GameObject* Question(int quiz) const;
    engine::GameObject* PartOf(int quiz, const std::string& name) const;
    void SetPanelText(const std::string& text);
    engine::Button* AnswerButton(const std::string& mode) const;
};

}  // namespace kit
