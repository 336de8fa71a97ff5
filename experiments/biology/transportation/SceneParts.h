#pragma once
// Small components the scene puts on its objects: the guidance canvas sent behind the sign-on
// background and brought back after it (ReorderCanvasBySSOAuthBg, ReorderCanvasExternally), a mover
// that carries an object along a drawn line (MoveOnCurvedLine), a click on a 3D collider raised as a
// scene event (OnMouseClickOnCollider), a marker for model parents (ModelParent), and a labelled-parts
// picture question whose labels are its hint (ButtonAndLabel, ImagePartsOptionAndClickable).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "experiments/biology/transportation/LabFrame.h"
#include "experiments/biology/transportation/Quizzes.h"

namespace engine {
class Button;
class LineRenderer;
class Text;
}  // namespace engine

namespace TransportationInAnimalsAndPlants {

class ReorderCanvasBySSOAuthBg
    : public Lab::Thin<ReorderCanvasBySSOAuthBg, engine::Behaviour, "ReorderCanvasBySSOAuthBg"> {
  public:
    static constexpr float kBringBackAfter = 1;
    void OnEnable() override;
    void OnDisable() override;
    void BringToFront();
};

class ReorderCanvasExternally
    : public Lab::Thin<ReorderCanvasExternally, engine::Behaviour, "ReorderCanvasExternally"> {
  public:
    void ReorderCanvas(int orderToSet);
};

// Carries `objectToMove` along the line's points (as the line stores them, plus the mover's own
// position) at `speed` units a second: once to the last point, or round again.
class MoveOnCurvedLine : public Lab::Thin<MoveOnCurvedLine, engine::Behaviour, "MoveOnCurvedLine"> {
  public:
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::GameObject> objectToMove;
    float speed = 1;
    bool loop = false;
    bool loopByInstantToFirstPoint = false;
    bool hideLineRend = false;
    std::vector<engine::Vector3> pos;
    int index = 0;
    bool move = false;

    void OnEnable() override;
    void OnDisable() override { move = false; }
    void Update() override { Move(); }
    std::vector<engine::Vector3> GetLinePointsInWorldSpace() const;
    void Move();
};

class OnMouseClickOnCollider
    : public Lab::Thin<OnMouseClickOnCollider, engine::Behaviour, "OnMouseClickOnCollider"> {
  public:
    engine::Event<> onClickOnAttachedCollider;
    void OnMouseUpAsButton() override { onClickOnAttachedCollider.Invoke(); }
};

class ModelParent : public Lab::Thin<ModelParent, engine::Behaviour, "ModelParent"> {};

// One option of the labelled-parts question: its button (on its first child) and its label (its
// second child, with the text under it), each found once when not set.
class ButtonAndLabel : public Lab::Thin<ButtonAndLabel, engine::Behaviour, "ButtonAndLabel"> {
  public:
    engine::Ref<engine::Button> answerButton;
    engine::Ref<engine::Text> labelText;
    engine::Ref<engine::GameObject> label;

    engine::Button* AnswerButton();
    engine::Text* LabelText();
    void ToggleLabels(bool isActive);
};

// Picture questions of five labelled parts: a press only names the part in the diagnostic log;
// nothing is scored.
class ImagePartsOptionAndClickable
    : public Lab::Thin<ImagePartsOptionAndClickable, engine::Behaviour, "ImagePartsOptionAndClickable"> {
  public:
    std::vector<QuestionDetailUnit> questions;
    engine::Ref<engine::Text> questionTextUI;
    engine::Ref<ButtonAndLabel> buttonAndLabel_1, buttonAndLabel_2, buttonAndLabel_3, buttonAndLabel_4,
        buttonAndLabel_5;
    engine::Ref<engine::Button> hintToggle, previousButton, nextButton;
    int questionCounter = 0;
    bool isHintActive = true;

    void Start() override;
    void Button_ToggleHint();
    void Button_PreviousQuestion();
    void Button_NextQuestion();
    void Button_SelectedAnswerIndex(int index);
    void SetQuestionText();
    void SetOptionsButtonsDetails();
    void SetOptionsLabelsTexts();
    void SetAsPerHintActiveState();

  private:
    std::vector<ButtonAndLabel*> Options() const;
};

}  // namespace TransportationInAnimalsAndPlants
