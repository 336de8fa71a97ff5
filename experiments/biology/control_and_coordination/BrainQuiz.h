#pragma once
// The brain-parts quiz: six questions, each a picture and a video, answered by clicking a part of
// the brain model; each answer is marked at once, its point turns green and the part's name is
// written beside it; after the sixth a submit button shows the results.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/biology/control_and_coordination/LabFrame.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace ControlAndCoordination {

class Hand_Movement;
class QuestionsNextPlay;

enum class AnswerType { Cerebellum = 0, Cerebrum = 1, Medulla_Oblongata = 2, None = 3 };
const char* AnswerName(AnswerType a);

class AnswerAssesmentControl
    : public Lab::Thin<AnswerAssesmentControl, engine::Behaviour, "AnswerAssesmentControl"> {
  public:
    static constexpr int kQuestions = 6;
    std::vector<AnswerType> AnswersList;
    int currentQuestionNo = 1;
    std::shared_ptr<engine::Sprite> rightAnswer, wrongAnswer;
    std::vector<engine::Ref<engine::Image>> results, points;
    std::shared_ptr<engine::Sprite> Greencolor, Greycolor;
    std::vector<engine::Ref<engine::Text>> AnswersToBeDisplayed;

    void Awake() override;
    // A fresh start: question 1, every point grey, and no marks or names of an earlier run.
    void Restart();
    void AnalyzeAnswer(AnswerType answer);
};

class AnswerSelectionControl
    : public Lab::Thin<AnswerSelectionControl, engine::Behaviour, "AnswerSelectionControl"> {
  public:
    AnswerType objAnswerType = AnswerType::None;
    engine::Ref<AnswerAssesmentControl> answerControl;
    engine::Ref<ControlAndCoordination::QuestionsNextPlay> QuestionNextPlayScript;
    void OnMouseDown() override;
};

class QuestionsNextPlay : public Lab::Thin<QuestionsNextPlay, engine::Behaviour, "QuestionsNextPlay"> {
  public:
    std::vector<std::shared_ptr<engine::Sprite>> Questions;
    engine::Ref<AnswerAssesmentControl> AnswerAssesmentScript;
    int CurrentQuestionNumberLocal = 0;
    engine::Ref<engine::Image> QuestionImage, hintImage;
    engine::Ref<engine::GameObject> results;
    engine::Ref<engine::Button> Submit;
    engine::Ref<engine::Button> hintButton;  // shown while questions are open, gone with the results
    engine::Ref<Hand_Movement> handMovementScript;
    engine::Ref<AnswerAssesmentControl> answerAssesmentControlScript;
    std::vector<engine::Ref<engine::GameObject>> QuestionsVideoRaawImgeParentIndividual;

    void Start() override;
    void OnNextClicked();
    void OnpressActivityButton();
    void OnHintClicked();
    void HideHint();
    void OnsubmitButtonClicked();
    void RefreshVideos();
    void OnApplicationQuit() override;

  private:
    void ShowVideo(int question, bool shown);  // question 1 to 6
};

}  // namespace ControlAndCoordination
