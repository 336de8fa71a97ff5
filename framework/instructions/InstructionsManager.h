/*
 * Declares a scene component that holds a list of cards and a counter into it, and shows the card
 * at that index on one of two displayers. Scene references and running state are public fields
 * side by side, so other code can read and change them directly. The private part holds the timed
 * routines and the listener kept on a card's own button.
 */
#pragma once
// Runs one ordered sequence of instruction cards. Experiments report a done card with
// ShowNextInstruction and read `instructionCounter` to act only while a given card is current.
// A scene may hold several managers; there is no static instance (scenes name the object
// "InstructionsManager").
#include <functional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "framework/instructions/InstructionData.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace framework {

class InstructionDisplayer;
class InstructionUI;

class InstructionsManager : public engine::Behaviour {
  public:
    engine::Ref<InstructionDisplayer> worldInstructionDisplayer;
    engine::Ref<InstructionDisplayer> uIInstructionDisplayer;
    engine::Ref<engine::Button> startInstruction_Btn;
    engine::Ref<engine::GameObject> endInstruction_Btn;
    engine::Ref<engine::GameObject> instructionBackground;
    engine::Ref<engine::GameObject> objectivePanel;
    // Index into allInstructions, or -1 while no card has been shown.
    int instructionCounter = -1;
    std::vector<InstructionData> allInstructions;
    // Kept apart from the main list until Start appends copies of them.
    std::vector<InstructionData> endingInstructions;
    std::vector<engine::Ref<InstructionUI>> instructionsUI;
    // Working values that SetForInstruction fills from the displayer and then copies into the
    // card.
    engine::Vector3 displayerPos, handPos, enlargedDispPos;
    engine::Quaternion handRot;
    // Indexed like allInstructions and sized by Start, so it holds no slot for the ending cards.
    std::vector<NextButtonOnClickHolder> nextButtonAtRuntimeAddedOnClickActions;
    engine::Coroutine activateAfterWaiting_Coroutine;
    // The displayer picked for the latest card; empty until one has been shown.
    engine::Ref<InstructionDisplayer> currentInsDisplayer;
    engine::Ref<engine::Animator> objectiveContainer_AnimComp;
    const std::string objectiveContainerInAnimClip = "ObjectiveContainer_In";
    const std::string objectiveContainerOutAnimClip = "ObjectiveContainer_Out";
    engine::Coroutine delayedCallMethod_Coroutine;
    // True while the displayer is held back by the card's waitDuration; a card without a wait sets
    // it to false.
    bool routineStart = false;

    std::vector<InstructionData>& AllInstructions() { return allInstructions; }
    // Call it before Start, which sizes the action slots and appends the ending cards to whatever
    // list is there. Replacing the list later also invalidates the card pointer given to
    // DisplayInstruction.
    void SetAllInstructions(std::vector<InstructionData> v) { allInstructions = std::move(v); }

    void Start() override;
    void ShowNextInstruction();
    void OnClick_StartToShowInstruction();
    void OnClick_ShowNextInst_FromObjectivePanel();
    void OnClick_EndToShowInstruction();
    void SetToSeeCurrentInstruction();
    void AppearObjectivePanel();
    void DisAppearObjectivePanel();
    void DelayedCallTheMethod(float timeDelay, std::function<void()> callbackMethod,
                              bool trueOneByOneFalseAllAtOnce,
                              std::vector<std::function<void()>> methodsToCall);
    void AddNextButtonOnClickEvnt(std::function<void()> action);
    void AddNextButtonOnClickEventAtInstructionIndex(int index, std::vector<std::function<void()>> actions);
    void CheckForRuntimeNextButtonEventsAndAdd();
    void AddButtonAtRuntime(int index, engine::Button* button);

    // Authoring.
    void SetInstructionsAsNumbered();
    void GetInsDispHandleEnlargePosRotEtc();
    void SetForInstruction(InstructionData& card);
    static void SetAnchorsToCorner(engine::RectTransform* rect);

    void AddEndingInstructionsToAllInstructions();
    InstructionDisplayer* GetAppropriateInstructionDisplayer(InstructionType type) const;
    void SetDetailsAndShowInstruction();
    void CurrentSelectableInteractableOthersNot();

  private:
    engine::Routine ActivateAfterWaiting(engine::Ref<InstructionDisplayer> displayer, float wait);
    engine::Routine DelayedCall(float timeDelay, std::function<void()> callback, bool oneByOne,
                                std::vector<std::function<void()>> methods);
    void FindObjectiveAnimator();
    void DetachSceneButtonMoveOn();

    // These two change together: the scene button of the current card and the id needed to remove
    // this manager's listener from it.
    engine::Ref<engine::Button> moveOnButton_;
    int moveOnListener_ = 0;
};

}  // namespace framework
