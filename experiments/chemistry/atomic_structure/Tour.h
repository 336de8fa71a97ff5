#pragma once
// The bonding lab's guided tour: a panel of screens stepped through in order, whose buttons do the
// lab's own actions (choose a bond, fly in, play, reset, back), so the tour drives the real scene.
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/chemistry/atomic_structure/LabFrame.h"

namespace engine {
class Button;
}

namespace AtomicStructure {

class InstructionScript : public Lab::Thin<InstructionScript, engine::Behaviour, "InstructionScript"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> InstructionSscreens;
    engine::Ref<engine::GameObject> closeInstructionButton;
    int index = 0;
    engine::Ref<engine::GameObject> BottomPanel;
    engine::Ref<engine::Button> playBtn, resetBtn, backBtn;

    void Start() override;
    void StartInstruction();
    void NextButton();
    void ObjectiveButton();
    void IonicButton();
    void CovalentButton();
    void MetallicButton();
    void QuizButton();
    void ZoomObject();
    void PlayButton();
    void ResetButton();
    void BackButton();
    void ExitButton();
    engine::Routine waitNext();
    engine::Routine waitBond();

  private:
    void Choose(const char* choice);
    bool waiting_ = false;
};

}  // namespace AtomicStructure
