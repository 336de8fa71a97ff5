#pragma once
// Pollination and double fertilisation. Pollination plays its video with two captions, then asks a
// question of six options the student marks, then a matching question in which arrows are drawn
// from four boxes to the option buttons of their pair. Double fertilisation plays its video, then
// steps through picture questions each answered "Fertilisation" or "Double fertilisation" (the
// kit's multiple-choice quiz, moving on half a second after each answer) and marks one result per
// question.
#include <vector>

#include "experiments/biology/modes_of_reproduction/Activity.h"
#include "experiments/biology/modes_of_reproduction/LabFrame.h"
#include "experiments/kit/quiz/MultipleChoiceQuiz.h"
#include "experiments/kit/quiz/QuizQuestions.h"

namespace Modes_Of_Reproduction {

class PollinationQuiz;

class Pollination : public Lab::Thin<Pollination, Activity, "Pollination"> {
  public:
    engine::Ref<engine::GameObject> panel, submitBtn, videoPlayer, pauseBtn, text1, text2;
    Objects options;
    engine::Ref<PollinationQuiz> quiz, quiz2;
    OptionMarks marks;

    // Option 2 is the wrong one: the others are true of pollination.
    static const std::vector<bool>& Key();

    void SetActivePanel();
    void Text2();
    void PanelActive();
    void Option(int k);
    void Option1() { Option(0); }
    void Option2() { Option(1); }
    void Option3() { Option(2); }
    void Option4() { Option(3); }
    void Option5() { Option(4); }
    void Option6() { Option(5); }
    void OnSubmit();
    void NextPanel();
    void ResetQuiz1();
    void GoBack();
    void ResetPollination();
};

class PollinationQuiz : public Lab::Thin<PollinationQuiz, engine::Behaviour, "PollinationQuiz"> {
  public:
    engine::Ref<engine::GameObject> panel, active, submitBtn;
    std::vector<engine::Ref<engine::Button>> topOptions, bottomOptions;
    Objects topOpt, arrowsTop, arrowsBottom, redArrows, greenArrows, redArrows2, greenArrows2;
    bool clickFirstBox = true, clickSecondBox = true, clickThirdBox = true, clickFourthBox = true;
    bool t = false, td = false, dt = false, b = false;
    bool t1 = false, td1 = false, dt1 = false, b1 = false;

    void OnClickFirstButton();
    void OnClickSecondButton();
    void OnClickThirdButton();
    void OnClickFourthButton();
    void StraightArrowT();
    void TopDownArrow();
    void DownTopArrow();
    void StraightArrowB();
    void StraightArrowT2();
    void TopDownArrow2();
    void DownTopArrow2();
    void StraightArrowB2();
    void OnSubmit();
    void ResetMatches();
    void GoBack();

  private:
    // The pair's two option buttons lead from the clicked box: option 0 and option 1 draw the arrows
    // named, in place of what the previous box bound.
    void Bind(std::vector<engine::Ref<engine::Button>>& pair, size_t clear, const char* first,
              const char* second);
    void Draw(bool& box, const Objects& arrows, int index, bool& drawn);
};

class DoubleFerilisation : public Lab::Thin<DoubleFerilisation, kit::QuizQuestions, "DoubleFerilisation"> {
  public:
    engine::Ref<engine::GameObject> active, pauseBtn;
    Objects parentAndChildTabsAndLab;

    void GoBack();
    void ResetDoubleFertilization();
};

class DoubleFertilizationQuizUI
    : public Lab::Thin<DoubleFertilizationQuizUI, kit::MultipleChoiceQuiz, "DoubleFertilizationQuizUI"> {
  public:
    engine::Ref<engine::Button> fertilisationBtn, doubleFertBtn;
    engine::Ref<engine::GameObject> videoPlayer, text1, text2;
    Objects parentAndChildTabsAndLab;

    void Awake() override;
    // The two answer buttons are the quiz's shared row of options, open from the first picture.
    void Start() override;
    void DoubleFertilization();
    void Text2();
    void OnClickDoubleFertilization();

  protected:
    void Opened() override;
};

}  // namespace Modes_Of_Reproduction
