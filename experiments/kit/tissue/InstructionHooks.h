#pragma once
// What ties the tissue explorers' 3D objects to the scene's numbered instruction cards:
// - `InstructionHook` (a module's AnimalTissueInstructionHandler): a slide or tissue type the
//   student clicks clears `instructionCalledFromButton` and asks CheckForNextInstruction, which shows
//   the next card only while the cards are in use, and then sets the flag again, so that one click
//   moves the cards on once and none while they are put away;
// - `InstructionHookOn` (InstructionOnCheck): sets the hook's flag (a following check does nothing
//   until a click clears it);
// - `InstructionPress` (InstructionTest): its Next, or a press on its collider, shows the next card.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
}

namespace framework {
class InstructionsManager;
}

namespace kit {

class InstructionHook : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> instructionBackground;
    engine::Ref<framework::InstructionsManager> instructionManagerRef;
    engine::Ref<engine::Button> nextLevelButton;  // the scene's; no code reads it
    bool instructionCalledFromButton = true;

    void Awake() override { instructionCalledFromButton = true; }
    void CheckForNextInstruction();
    // A click on a 3D object the instructions wait for: clears the flag and checks.
    void ClickedOnBench();
};

class InstructionHookOn : public engine::Behaviour {
  public:
    engine::Ref<InstructionHook> animalTissueInstructionControl;
    bool isInstructionFromButton = false;  // the scene's; no code reads it

    void SetBooleanOn();
};

class InstructionPress : public engine::Behaviour {
  public:
    engine::Ref<framework::InstructionsManager> instructionScript;

    void Next();
    void OnMouseDown() override { Next(); }
};

}  // namespace kit
