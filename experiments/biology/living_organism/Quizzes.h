#pragma once
// The living-organisms part: its two quizzes opened and closed, and its pager.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/biology/living_organism/LabFrame.h"

namespace LivingOrganism {

// Opens and closes the two quizzes and puts both back to their first question.
class Reproduction : public Lab::Thin<Reproduction, engine::Behaviour, "Reproduction"> {
  public:
    engine::Ref<engine::GameObject> reproductionQuiz, respirationQuiz, reproInfo, resInfo, childTab, parentTab, slider, showAnswersTab, showAnswersTab2;
    std::vector<engine::Ref<engine::GameObject>> ques;
    std::vector<engine::Ref<engine::Button>> optionsBtn;
    engine::Ref<QuizUI> GetQuizUI, resQuizUi;
    engine::Ref<QuizManager> GetQuizManager, resQuizManager;

    void Start() override;
    void reproductionQuizTrue();
    void respirationQuizTrue();
    void quizQuit();
    void optionBtn();
};

// A pager of pages: one shown at a time.
class QuesManager : public Lab::Thin<QuesManager, engine::Behaviour, "QuesManager"> {
  public:
    int count = 0;
    int i = 0;
    std::vector<engine::Ref<engine::GameObject>> questions;

    void nextQues();
    void lastQues();
    void resetQues();
};

}  // namespace LivingOrganism
