#pragma once
// Sex determination: a blood sample from a man and from a woman, then quiz panels whose boxes take
// a picture option each; the boxes are checked in pairs, either order within a pair. Also the
// drag-and-drop picture panel of the same family.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "experiments/biology/heredity_and_evolution/LabFrame.h"
#include "experiments/biology/heredity_and_evolution/QuizBoard.h"

namespace engine {
class Button;
}

namespace Heredity_And_Evolution {

class Back;

struct QuestionSexDetermination {
    engine::Ref<engine::GameObject> answerID, answerInput;
};

class SexDeteminationQuiz : public Lab::Thin<SexDeteminationQuiz, engine::Behaviour, "SexDeteminationQuiz"> {
  public:
    std::vector<QuestionSexDetermination> Questions;
    int currentQuestion = 0;
    bool result = false;
    // Pairs (0, 1), (2, 3) ... each pass when they hold their two right options in either order.
    bool CheckResults();
    void ClearAll();
};

// One quiz of the activity: a board whose boxes take the option's picture; an autofill passes the
// next submit.
class SexDeterminationQuizUI
    : public Lab::Thin<SexDeterminationQuizUI, QuizBoard<SexDeteminationQuiz>, "SexDeterminationQuizUI"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> panels;
    engine::Ref<engine::Button> ClearButton;
    engine::Ref<engine::GameObject> nextPanel, wrongPanel, retryPanel, autoFill, currentPanel;
    bool autofill1 = false;

    void OnSubmitClicked() override;
    void Retry();
    void Autofill();
    void AutofillFalse() { autofill1 = false; }
    void ResetSexDetermination();
};

class SexDetermination : public Lab::Thin<SexDetermination, engine::Behaviour, "SexDetermination"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> panels;
    engine::Ref<engine::GameObject> parentTabs, childTabs, menBloodSample, womenBloodSample;
    engine::Ref<Back> back;
    std::vector<engine::Ref<engine::GameObject>> microscopeSetup, autofills;
    engine::Ref<CameraSwitch> cameraSwitch;
    std::vector<engine::Ref<SexDeterminationQuizUI>> quiz;
    engine::Ref<engine::GameObject> guidanceText;
    bool anim1 = false, anim2 = false;

    void Start() override;
    engine::GameObject* Panel(int i) const;
    void OnClickSexDetermination();
    void OnClickMen();
    void OnClickWomen();
    void ShowPanel2();
    void Panel2();
    void Finish();
    void ResetSexDetermination();
    void ResetforBack();
};

class SexDeterminationQuizManager
    : public Lab::Thin<SexDeterminationQuizManager, engine::Behaviour, "SexDeterminationQuizManager"> {
  public:
    engine::Ref<engine::GameObject> carrot, car, grapes, dog, carrotBlack, carBlack, grapesBlack, dogBlack;
    engine::Vector3 initialCarrotPosition, initialCarPosition, initialGrapesPosition, initialDogPosition,
        initialSheepPosition;
    bool carrotBool = false, carBool = false, grapesBool = false, dogBool = false;

    void Start() override;
    void DragCarrot() { Drag(carrot); }
    void DragCar() { Drag(car); }
    void DragGrapes() { Drag(grapes); }
    void DragDog() { Drag(dog); }
    void DropCarrot() { Drop(carrot, carrotBlack, initialCarrotPosition, carrotBool, false); }
    void DropCar() { Drop(car, carBlack, initialCarPosition, carBool, false); }
    void DropGrapes() { Drop(grapes, grapesBlack, initialGrapesPosition, grapesBool, false); }
    void DropDog() { Drop(dog, dogBlack, initialDogPosition, dogBool, true); }

  private:
    static void Drag(engine::GameObject* picture);
    static void Drop(engine::GameObject* picture, engine::GameObject* silhouette, engine::Vector3 start,
                     bool& landed, bool takeScale);
};

// A picture's drag events, bound on the scene: every pointer move while it is dragged, and the drop.
class DragRelay : public Lab::Thin<DragRelay, engine::Behaviour, "DragRelay">,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
  public:
    engine::Event<> onDrag, onEndDrag;
    void OnDrag(engine::PointerEventData&) override { onDrag.Invoke(); }
    void OnEndDrag(engine::PointerEventData&) override { onEndDrag.Invoke(); }
};

}  // namespace Heredity_And_Evolution
