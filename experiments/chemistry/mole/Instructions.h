#pragma once
// The guided tour of the mole bench: a chain of cards through the three activities, mass, volume
// and balance. Each card unlocks the one control it asks for; its Next does the step for the
// student (typing one mole's values into an empty field), and doing the step on the bench moves
// the cards on too. The tour runs exactly while its close button shows.
#include "engine/core/GameObject.h"
#include "experiments/chemistry/mole/LabFrame.h"

namespace engine {
class Button;
}

namespace Mole {

class MoleType;

class Instructions : public Lab::Thin<Instructions, engine::Behaviour, "Instructions"> {
  public:
    using Card = engine::Ref<engine::GameObject> Instructions::*;

    engine::Ref<MoleType> moleType;
    engine::Ref<engine::GameObject> instructions, closeButton, objective;
    engine::Ref<engine::GameObject> cameraViewInstructionLeft, cameraViewInstructionRight;
    engine::Ref<engine::GameObject> resetButton, exploredInstruction;
    // Mole by mass.
    engine::Ref<engine::GameObject> selectMassElement, noticeBoardInstruction, clickOnBeakerInstruction,
        clickOnZeroInstruction, formulaInstruction, resetInstruction, hoveringInstruction, enterMoleInstruction,
        enterGramsInstruction, submitInstruction, dispensingInstruction;
    // Mole by volume.
    engine::Ref<engine::GameObject> volumeInstruction, selectTemperatureInstruction, selectGasInstruction,
        volume_NoticeBoardInstruction, formulaInstructionVol, volMoleInstruction, volGramsInstruction,
        volSubmitInstruction, observeInstruction, volResetInstruction;
    // Mole by balance.
    engine::Ref<engine::GameObject> balanceInstruction, selectElement1Instruction, selectElement2Instruction,
        generateQuestionInstruction, balNoticeBoardInstruction, balFormulaInstruction, balEnterMoleInstruction,
        balEnterGrams1_Instruction, balEnterGrams2_Instruction, balSubmitButtonInstruction,
        balObserveInstruction, balResetInstruction;
    engine::Ref<engine::GameObject> postProcessing;

    // The tour is running: its close button shows.
    static bool Running();
    // A card shown or hidden, and whether it shows (nothing without a tour in the scene).
    static void ShowCard(Card card, bool on);
    static bool CardShown(Card card);
    // The tour's reset button made usable or not.
    static void ResetButtonUsable(bool on);
};

// A button (or the button on an object) made usable or not.
void SetClickable(engine::Button* b, bool on);
void SetClickable(engine::GameObject* go, bool on);

}  // namespace Mole
