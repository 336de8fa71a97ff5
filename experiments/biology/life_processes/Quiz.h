#pragma once
// The module's multiple-choice quiz: one question panel at a time with previous and next, submit
// on the last, and a result screen marking the correct option and the student's choice.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class Image;
class Toggle;
}  // namespace engine

namespace LifeProcesses {

struct Question {
    engine::Ref<engine::GameObject> QuestionBlock;
    int answerID = 1;      // the correct option, 1 to 4 (A to D)
    int answerInput = -1;  // the chosen option, 1 to 4; anything else means none chosen
};

struct AnswerGrid {
    std::vector<engine::Ref<engine::GameObject>> AllAnswers;
};

class QuizManager : public engine::Behaviour {
  public:
    static inline engine::Ref<QuizManager> instance;
    std::vector<Question> questions;
    int currentQuestion = 0;

    void Awake() override { instance = this; }
    void ShowFirstQuestion();
    void ShowNextQuestion();
    void ShowPrevQuestion();
    void ShowLastQuestion();
    void SelectOption(int option);
    std::vector<int> GetCorrectAnswers() const;
    std::vector<int> GetInputAnswers() const;
    void ResetAnswers();
    void ShowResults() {}
    bool OnLast() const { return currentQuestion >= int(questions.size()) - 1; }

  private:
    void ShowCurrent();
};

class OptionUI : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::Image>> panels;
    std::vector<engine::Ref<engine::GameObject>> correctIcons, incorrectIcons;
    engine::Color defaultColor{1, 1, 1, 1}, correctColor{0.45f, 0.85f, 0.45f, 1};

    void Clear();
    // The correct option coloured; the chosen one marked right or wrong (none when not answered).
    void Mark(int answerID, int chosen);
};

class QuizUI : public engine::Behaviour {
  public:
    static inline engine::Ref<QuizUI> instance;
    engine::Ref<LifeProcesses::QuizManager> QuizManager;
    engine::Ref<engine::GameObject> QuestionPanel, ResultPanel, ResultButtons;
    engine::Ref<engine::Button> submitButton, nextButton, prevButton;
    std::vector<engine::Ref<OptionUI>> OptionsGrid;
    std::vector<engine::Ref<engine::Toggle>> toggleGroups;

    void Awake() override { instance = this; }
    void Start() override;

    void Retry();
    void Init();
    void Reset();
    void PrevClicked();
    void NextClicked();
    void OptionA() { Choose(1); }
    void OptionB() { Choose(2); }
    void OptionC() { Choose(3); }
    void OptionD() { Choose(4); }
    void SubmitButtonClicked();
    void Finish();
    void InfoButtonClicked() {}
    void OptionHighlight(int) {}
    void TryAgain() {}

  private:
    void Choose(int option);
    LifeProcesses::QuizManager* Manager();
};

}  // namespace LifeProcesses
