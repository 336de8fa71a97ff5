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

    // Entering, closing and leaving the tour.
    void OnClickInstruction();
    void onClickCloseButton();
    void onClickExitInstruction();
    // Each card's Next, in the tour's order.
    void OnClickObjectiveNext();
    void OnClickCameraViewLeftNext();
    void OnClickCameraViewFrontNext();
    void OnClickSelectMassElementNext();
    void OnClickNoticeBoardNext();
    void ClickOnBeakerNext();
    void ClickOnZeroNext();
    void FormulaNext();
    void onClickHoveringNext();
    void onClickEnterMoleNext();
    void onClickEnterGramNext();
    void onClickSubmitNext();
    void onClickDispensingNext();
    void onClickMassResetNext();
    void onClickVolumeNext();
    void onClickSelectTempNext();
    void onClickSelectGasNext();
    void onClickVolNoticeBoardNext();
    void onClickVolFormulaNext();
    void onVolEnterMoleNext();
    void onVolEnterVolumeNext();
    void onVolSubmitNext();
    void onVolObserveNext();
    void onVolResetNext();
    void onBalanceNext();
    void onSelectElement1_Next();
    void onSelectElement2_Next();
    void onClickGenerateQuestionNext();
    void onClickBalNoticeBoardNext();
    void onClickBalFormulaNext();
    void onClickBalEnterMoleNext();
    void onClickBalEnterGram1Next();
    void onClickBalEnterGram2Next();
    void onClickBalSubmitNext();
    void onClickBalObserveNext();
    void onClickOnBalResetNext();

    // The tour is running: its close button shows.
    static bool Running();
    // A card shown or hidden, and whether it shows (nothing without a tour in the scene).
    static void ShowCard(Card card, bool on);
    static bool CardShown(Card card);
    // The tour's reset button made usable or not.
    static void ResetButtonUsable(bool on);

  private:
    // Every control the tour locks at its start, locked or unlocked.
    void LockBench(bool locked);
    // Every card hidden.
    void HideCards();
    void Objective(bool on);
    // The formula panel hidden when it shows (the next press shows it again).
    void CloseFormula(engine::Ref<engine::GameObject> panel);
    bool Rtp() const;
};

// A button (or the button on an object) made usable or not.
void SetClickable(engine::Button* b, bool on);
void SetClickable(engine::GameObject* go, bool on);

}  // namespace Mole
