#pragma once
// The question quizzes: the four-option quiz that pages through its questions and scores 10 a right
// answer (QuizTextType, with its result rows QuestionResultUnit); the kidney quiz built on it alone
// (KidneyQuiz); and the blood activity quiz, picture questions whose labels show only as a hint
// (PictureWithOptionsQuiz, BloodActQuestionUnitUI) followed by four-option questions
// (BloodActivityQuiz).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/biology/transportation/LabFrame.h"

namespace engine {
class Button;
class Component;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace TransportationInAnimalsAndPlants {

enum class QuestionType { TextOptions = 0, ImageOptions = 1 };

// One question of the four-option quiz: its options as texts or pictures, its right option and the
// one chosen (1 to 4; -1 for none).
struct QuestionDetailUnit {
    std::string questionText;
    QuestionType type = QuestionType::TextOptions;
    std::vector<std::string> optionsText;
    std::vector<std::shared_ptr<engine::Sprite>> optionsSprites;
    int rightOptionIndex = -1;
    int choosenOptionIndex = -1;

    void ResetQuestionData() { choosenOptionIndex = -1; }
    // The option's text (1 to the number of texts), or the empty text.
    std::string OptionText(int index) const;
};

struct OptionsForText {
    engine::Ref<engine::Button> button_1, button_2, button_3, button_4;
    std::array<engine::Button*, 4> All() const { return {button_1.get(), button_2.get(), button_3.get(), button_4.get()}; }
};
struct OptionsForImage {
    engine::Ref<engine::Button> button_1, button_2, button_3, button_4;
    std::array<engine::Button*, 4> All() const { return {button_1.get(), button_2.get(), button_3.get(), button_4.get()}; }
};

// One row of a result panel: the question, the right answer, the answer given, and the row's
// outline green with its "RightSign" or red with its "WrongSign".
class QuestionResultUnit : public Lab::Thin<QuestionResultUnit, engine::Behaviour, "QuestionResultUnit"> {
  public:
    static constexpr const char* rightSignImage = "RightSign";
    static constexpr const char* wrongSignImage = "WrongSign";
    engine::Ref<engine::Text> questionText, rightAnsText, answeredText, scoreText;
    engine::Ref<engine::Component> outLineComp;

    void SetResultUnitDetail(const std::string& question, const std::string& rightAns, const std::string& answered,
                             bool isRight);
};

class BloodActivityQuiz;
class KidneyQuiz;

class QuizTextType : public Lab::Thin<QuizTextType, engine::Behaviour, "QuizTextType"> {
  public:
    static constexpr int kRightScore = 10;
    bool t_BloodActivity_F_KidneyQuiz = false;
    std::vector<QuestionDetailUnit> questions;
    std::vector<engine::Ref<QuestionResultUnit>> resultUnits_UI;
    QuestionType type = QuestionType::TextOptions;
    engine::Ref<engine::Text> questionTextUI;
    OptionsForText textOptionsButtons;
    OptionsForImage imageOptionButtons;
    engine::Ref<engine::Button> previousButton, nextButton;
    int questionCounter = 0;
    int score = 0;
    engine::Ref<BloodActivityQuiz> bloodActivityQuiz;
    engine::Ref<KidneyQuiz> kidneyQuiz;

    void Awake() override;
    void Start() override;
    void SetQuestionOptionsAndLabelsDetails();
    void SetQuestionText();
    void SetOptionsButtonsDetails();
    void SetOptionsLabelsTexts();
    void Button_SelectedAnswerIndex(int index);
    void Button_PreviousQuestion();
    void Button_NextQuestion();
    bool IsAllQuestionAnswered() const;
    void ShowResults();
    int GetTextQuizScore() const { return score; }
    void ResetQuiz();
    void SwitchToPictureQuiz();
    void CheckIfQuestionIsAlreadyAnswered();
    void HighlightSelectedOption(int index);
    void UnSelectAllOptions();

  private:
    void FindOwner();
    QuestionDetailUnit* Current();
    bool wired_ = false;
};

class KidneyQuiz : public Lab::Thin<KidneyQuiz, engine::Behaviour, "KidneyQuiz"> {
  public:
    engine::Ref<QuizTextType> kidneyTextQuiz;
    engine::Ref<engine::GameObject> resultPanel, scrollBar;
    engine::Ref<engine::Text> totalScoreText;
    engine::Ref<engine::Button> submitButton, doneButton;

    void Start() override;
    void OnEnable() override;
    void Button_SubmitToShowResult();
    void Button_DoneQuiz();
    void Check_IfAllQuestionsHasBeenAnswered();
    void ResetQuiz() { SetAsInitialSetup(); }
    void SetAsInitialSetup();
    void ActivateTextQuestionQuiz();
};

// One picture question: its option buttons (each with its label as its second child) and labels that
// show only while the hint is on.
struct QuestionsData {
    std::string questionText;
    std::vector<std::string> optionsLabelsTexts;
    int rightOptionIndex = 1;
    int answeredOptionIndex = -1;
    bool wasHintOn = false;

    void ResetQuestionData() {
        answeredOptionIndex = -1;
        wasHintOn = false;
    }
    std::string LabelText(int index) const;
};

class PictureWithOptionsQuiz;

class BloodActQuestionUnitUI : public Lab::Thin<BloodActQuestionUnitUI, engine::Behaviour, "BloodActQuestionUnitUI"> {
  public:
    engine::Ref<engine::Text> questionText;
    engine::Ref<engine::Image> questionImage;
    std::vector<engine::Ref<engine::Button>> optionsButtons;
    engine::Ref<PictureWithOptionsQuiz> pictureWithOptionQuiz_Parent;
    bool isLavelsActive = false;

    void Start() override;
    void SetDetailsFor_QuestionUnitUI(const QuestionsData& question);
    // The labels take `isLavelsActive`, which then flips.
    void ToggleLabels();
    void UnSelectAllOptions();
    void ShowIfAnsweredAlready(int index);
    void Button_OptionButtonsClick(int selectedOptionIndex);
    void ResetQuestionUnit() { UnSelectAllOptions(); }
    // The label object of an option button (its second child), or none.
    static engine::GameObject* LabelOf(engine::Button* option);

  private:
    void Wire();
    bool wired_ = false;
};

class PictureWithOptionsQuiz : public Lab::Thin<PictureWithOptionsQuiz, engine::Behaviour, "PictureWithOptionsQuiz"> {
  public:
    static constexpr int kScoreWithoutHint = 10, kScoreWithHint = 5;
    std::vector<QuestionsData> questions;
    engine::Ref<engine::GameObject> quizPanel, resultPanel;
    std::vector<engine::Ref<BloodActQuestionUnitUI>> questionUnits_UI;
    std::vector<engine::Ref<QuestionResultUnit>> resultUnits_UI;
    engine::Ref<engine::Text> totalScoreText;
    engine::Ref<engine::Button> hintButton, previousButton, nextButton, submitButton;
    int questionCounter = 0;
    int score = 0;
    bool isHintOn = false;
    engine::Ref<BloodActivityQuiz> bloodActivityQuiz;

    void Awake() override;
    void Start() override;
    void Button_ToggleLabelByHintButton();
    void Button_PreviousQuestion();
    void Button_NextQuestion();
    void Button_OnClickSubmit();
    void SetQuestionDetail();
    void ThisOptionSelectedForCurrentQuestion(int index);
    // Fills the result rows and the total (the text part's score added); gives the total.
    int ShowResults();
    bool IsAllQuestionAnswered() const;
    void ResetQuiz();
    void SwitchToMCQQuizType();
    void CheckIfAllQuestionsHasBeenAnswered();
    void DeactivateAllQuestionsUnitUI();
    void ActivateQuestionAtIndex(int index);

  private:
    bool wired_ = false;
};

class BloodActivityQuiz : public Lab::Thin<BloodActivityQuiz, engine::Behaviour, "BloodActivityQuiz"> {
  public:
    engine::Ref<PictureWithOptionsQuiz> pictureQuestions_1to8;
    engine::Ref<QuizTextType> textQuestions_9to10;
    engine::Ref<engine::GameObject> resultPanel, scrollBar;
    engine::Ref<engine::Button> submitButton, doneButton;

    void Start() override;
    void OnEnable() override;
    void ResetQuiz();
    void Button_SubmitToShowResult();
    void Button_DoneQuiz();
    void ActivatePictureQuiz();
    void ActivateTextQuestionQuiz();
    void Check_IfAllQuestionsHasBeenAnswered();
    int GetScoreFromQuizTextType() const;
    void SetAsDefaultInitials();
};

}  // namespace TransportationInAnimalsAndPlants
