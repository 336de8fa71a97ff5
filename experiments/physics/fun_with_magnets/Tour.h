#pragma once
// The lab's guided tour: its button starts the instruction cards (and so guided mode, in which every
// activity moves the cards on and locks what the next card does not ask for); its exit reloads the
// scene, which is the only way out of guided mode.
#include "experiments/physics/fun_with_magnets/Frame.h"

namespace funWithMagnets {

class InstructionDataScript : public Lab::Thin<InstructionDataScript, engine::Behaviour, "InstructionDataScript"> {
  public:
    engine::Ref<engine::GameObject> exitButton;

    void InstructionClick();
    void ShowNextInstruction();
    void ExitInstructionMode();
};

}  // namespace funWithMagnets
