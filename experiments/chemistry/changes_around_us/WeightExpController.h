#pragma once
// The weighing bench: which of the six weights (rubber band and spring, 100 g, 200 g, 500 g) can be
// clicked, the answer the quiz expects, and the end of both series.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/changes_around_us/LabFrame.h"

namespace ChangesAroundUs {

// The wanted state of one weight: collider (cc) and outline (oo) enabled.
struct ComponentTracker {
    bool cc = false;
    bool oo = false;
};

class WeightExpController : public Lab::Thin<WeightExpController, engine::Behaviour, "WeightExpController"> {
  public:
    engine::Ref<engine::GameObject> rubberWeights, springWeights;
    engine::Ref<engine::GameObject> quizWindow;
    engine::Ref<engine::GameObject> panelToBlockClick;
    engine::Ref<engine::GameObject> instructionDummy;
    ComponentTracker rubber100g, rubber200g, rubber500g, spring100g, spring200g, spring500g;
    std::string correctAnswer;
    bool isSpring100gmDone = false;
    bool isRubberExpOver = false, isSpringExpOver = false;

    void Awake() override;
    void Update() override;
    void SetOutlineAndColiderForAll();
    void HandleObjects(const std::string& eventName);
    void HandleRubberObjects(const std::string& eventName);
    void HandleSpringObjects(const std::string& eventName);
    void ShowResetInstructionIfOver();
    engine::Routine EnableOutlineAfterDelay(float t, engine::Ref<engine::GameObject> obj);
    engine::Routine EnableCapsuleColliderAfterDelay(float t, engine::Ref<engine::GameObject> obj);
    void EnableQuiz();
    engine::Routine EnableQuizAfterDelay();

  private:
    // The end of the weighing waits for the question its last weight asks (it opens 4 s after the
    // click that ends the weighing), so that the inference does not come before the answer.
    engine::Routine EndAfterTheQuestion();
    bool quizComing_ = false;
    void Lock(engine::GameObject* series);
    void Open(engine::GameObject* series, int k, float after);
};

// A weight: the first click hangs it, later clicks take it off; each decides which weights open
// next and, at the telling moments, opens the reversible-or-irreversible question.
class InteractiveObjectTriggerWeighingObject
    : public Lab::Thin<InteractiveObjectTriggerWeighingObject, engine::Behaviour,
                       "InteractiveObjectTriggerWeighingObject"> {
  public:
    std::string animationTrigger, animationTrigger2, currentAnimationTrigger;
    engine::Ref<engine::GameObject> rubber, spring;
    engine::Ref<engine::GameObject> panelToBlockClick;
    engine::Ref<WeightExpController> wxc;
    bool isReversible = true;

    void Start() override;
    void OnMouseDown() override;
    engine::Routine PlayAnimationAfterDelay(float t, engine::Ref<engine::GameObject> obj, std::string state);
    engine::Routine DisableAfterDelay(float t, engine::Ref<engine::GameObject> obj);
    engine::Routine EnableOutlineAfterDelay(float t, engine::Ref<engine::GameObject> obj);
};

}  // namespace ChangesAroundUs
