#pragma once
// The breathing quiz: the kit's multiple-choice quiz with four option buttons in each question
// block (ButtonGroup tints the choice), a hint per question, and a score: 10 for a right answer,
// 5 when its hint was used. Its Finish is a back press, which takes the student home.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/biology/respiration/LabFrame.h"
#include "experiments/kit/quiz/MultipleChoiceQuiz.h"
#include "experiments/kit/quiz/QuizOptionMarks.h"
#include "experiments/kit/quiz/QuizQuestions.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Respiration {

class QuizManager : public Lab::Thin<QuizManager, kit::QuizQuestions, "QuizManager"> {};
// The second panel, which marks the right and the chosen option of each question instead of scoring
// (no scene of this module opens it yet).
class QuizUI : public Lab::Thin<QuizUI, kit::MultipleChoiceQuiz, "QuizUI"> {};
class OptionUI : public Lab::Thin<OptionUI, kit::QuizOptionMarks, "OptionUI"> {};

class ButtonGroup : public Lab::Thin<ButtonGroup, engine::Behaviour, "ButtonGroup"> {
  public:
    std::vector<engine::Ref<engine::Button>> OptionButtons;
    engine::Color SelectColor{0.98f, 0.75f, 0.2f, 1}, defaultColor{1, 1, 1, 1};
    void Start() override;
    void Clear();
    void SelectButton(int buttonID);

  private:
    bool read_ = false;
    void ReadDefault();
};

class BreatheQuizUI : public Lab::Thin<BreatheQuizUI, kit::MultipleChoiceQuiz, "BreatheQuizUI"> {
  public:
    engine::Ref<engine::GameObject> LFTR;
    engine::Ref<engine::Text> resultText;
    engine::Color SkippedAnswer{0.6f, 0.6f, 0.6f, 1};
    std::vector<engine::Ref<ButtonGroup>> buttonGroups;  // the scene's "OptionsGrid": one per question
    std::vector<bool> IsHintUsed;
    int score = 0;

    void Start() override;
    void UseHint();
    void ShowLastClicked();
    void FinishButtonClicked() { Finish(); }
    void TryAgainButtonClicked() { Retry(); }
    void OnBackPressed() { Reset(); }
    void Finish() override;
    void OptionHighlight(int index) override;
    // The points of answers against right ones, with the hints used.
    static int Score(const std::vector<int>& inputs, const std::vector<int>& rights,
                     const std::vector<bool>& hints);

  protected:
    void Opened() override;
    void Closed() override;
    void Marked() override;
};

}  // namespace Respiration
