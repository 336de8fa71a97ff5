#pragma once
// The quizzes: the question-block quiz (QuizManager with QuizUI: previous, next, submit and a
// result panel), one pollination quiz per agent (PollinationQuiz with PollinationQuizUI: next only,
// a score of 10 a right answer and a tick or cross beside each chosen answer), and the seed
// matching quiz (SeedQuizManager with SeedQuizUI: a description chosen, then the pictures it
// belongs to, scored "Your Score: " 10 a right picture).
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/biology/reproduction_in_plants/LabFrame.h"
#include "experiments/kit/quiz/QuizQuestions.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace ReproductionInPlants {

class QuizManager : public Lab::Thin<QuizManager, kit::QuizQuestions, "QuizManager"> {};
class PollinationQuiz : public Lab::Thin<PollinationQuiz, kit::QuizQuestions, "PollinationQuiz"> {
  public:
    // One per question: its answer is the right one.
    std::vector<bool> GetResults() const;
};

struct AnswerGrid {
    std::vector<engine::Ref<engine::GameObject>> AllAnswers;
};

class QuizUI : public Lab::Thin<QuizUI, engine::Behaviour, "QuizUI"> {
  public:
    engine::Ref<QuizManager> Manager;
    engine::Ref<engine::GameObject> QuestionPanel, ResultPanel;
    engine::Ref<engine::Button> submitButton, nextButton, prevButton;
    std::vector<engine::Ref<engine::Button>> Options;

    void Start() override;
    void Init();
    void Reset();
    void PrevClicked();
    void NextClicked();
    void SubmitButtonClicked();
    void OptionA() { Select(1); }
    void OptionB() { Select(2); }
    void OptionC() { Select(3); }
    void OptionD() { Select(4); }
    void OptionsInteraction(bool state);
    void OnBackPressed();

  private:
    bool bound_ = false;
    void Select(int option);
    QuizManager* Q();
};

class TicksHandler : public Lab::Thin<TicksHandler, engine::Behaviour, "TicksHandler"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> Ticks;
    void OnDisable() override { TurnOffAll(); }
    // The mark of question `index`'s answer (0 or 1: the layout has marks for two answers a
    // question), right (0) or wrong (1); an unanswered question (-1) has none.
    void SetTick(int index, int answer, int value);
    void TurnOffAll();
    static constexpr int kAnswersMarked = 2;
};

class PollinationQuizUI : public Lab::Thin<PollinationQuizUI, engine::Behaviour, "PollinationQuizUI"> {
  public:
    engine::Ref<engine::GameObject> BottomPanel, EndScreen;
    engine::Ref<PollinationQuiz> Manager;
    engine::Ref<engine::GameObject> QuestionPanel, ResultPanel;
    engine::Ref<engine::Text> resultText;
    engine::Ref<TicksHandler> ticksHandler;

    void Start() override;
    void Init();
    void Reset();
    void Finish();
    void NextClicked();
    void SubmitButtonClicked();
    void ShowCorrectAnswers();
    void OptionA() { Select(1); }
    void OptionB() { Select(2); }
    void OptionC() { Select(3); }
    void OptionD() { Select(4); }
    void OnBackPressed() { Reset(); }
    // The score of the answers given: 10 a right one.
    int Score();

  private:
    void Select(int option);
    PollinationQuiz* Q();
};

class ImageOptionUI : public Lab::Thin<ImageOptionUI, engine::Behaviour, "ImageOptionUI"> {
  public:
    engine::Ref<engine::Button> mainButton;
    engine::Ref<engine::Image> optionBG;
    engine::Ref<engine::Button> hintButton;
    engine::Ref<engine::Text> buttonName;
    engine::Ref<engine::GameObject> check, cross;
    int buttonID = 0;

    void Awake() override;
    void Start() override;
    void Select(engine::Color colour);
    void ShowHint();
};

struct QuestionsSeed {
    engine::Ref<engine::GameObject> answerID;     // the right description button
    engine::Ref<engine::GameObject> answerInput;  // the one the student gave
};

class SeedQuizManager : public Lab::Thin<SeedQuizManager, engine::Behaviour, "SeedQuizManager"> {
  public:
    std::vector<QuestionsSeed> questions;
    int currentQuestion = 0;
    void ShowFirstQuestion() { currentQuestion = 0; }
    void ShowNextQuestion();
    void ShowPrevQuestion();
    void SelectOption(int) {}
    void ShowResults() {}
    std::vector<bool> GetResults() const;
    void ResetAnswers();
};

class SeedQuizUI : public Lab::Thin<SeedQuizUI, engine::Behaviour, "SeedQuizUI"> {
  public:
    engine::Ref<SeedQuizManager> Manager;
    engine::Ref<engine::GameObject> TitleTxt, OptionPanel, ResultPanel, TopLabel, UIchildPanel, LFTR;
    engine::Ref<engine::Button> submitButton;
    std::vector<engine::Ref<engine::Button>> Options;
    std::vector<engine::Ref<engine::Button>> Questions;
    std::vector<engine::Ref<engine::GameObject>> Descriptions;
    std::vector<bool> filledAnswers;
    std::vector<engine::Ref<ImageOptionUI>> Images;
    engine::Ref<engine::Text> ScoreTXT;
    bool isInitilized = false;
    int CurrentOption = -1;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void AssignQuestions();
    void Init();
    void SelectQuestion(int j);
    void TurnOffDescription();
    void SelectAnswer(int i);
    bool CheckForSubmit(int i);
    void OnSubmitClicked();
    void ShowResults();
    void ShowCorrectAnswers();
    void TryAgainClicked();
    void Reset();
    void Finish();
    void OnBackPressed();

  private:
    bool started_ = false;
    int submitListener_ = -1;
    SeedQuizManager* Q();
    engine::Color ColourOf(int j) const;
};

}  // namespace ReproductionInPlants
