#pragma once
// The guided demonstration: the instruction cards walk through the screens while the student
// watches. Its start puts the whole module into demonstration mode (every control and collider
// passive, the chlorophyll bench switched off) and its cards drive the bench set-ups' clips and the
// sliding window directly; leaving it reloads the scene. InstructionEnhancer (the framework's)
// inserts or deletes a card of the instruction manager's list while authoring.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/biology/nutrients_in_plants/LabFrame.h"
#include "framework/instructions/InstructionEnhancer.h"

namespace engine {
class Animator;
class Button;
class Collider;
class Slider;
}  // namespace engine

namespace Nutrients_In_Plants {

class HighlightScript;
class Chlorophyll_Object_Click;

class Instruction_Functionality_Script : public Lab::Thin<Instruction_Functionality_Script, engine::Behaviour,
                                                          "Instruction_Functionality_Script"> {
  public:
    std::vector<engine::Ref<engine::Button>> parentBtns, childBtns, camBtns;
    engine::Ref<engine::Button> labelBtn, resetbtn, backbtn, pauseBtn, pauseBtn1, pauseBtn2;
    engine::Ref<engine::Slider> slider;
    std::vector<engine::Ref<engine::Collider>> allColliders;
    engine::Ref<engine::Animator> co2Anim, cl_Anim;
    std::vector<engine::Ref<HighlightScript>> cl_highlight;
    engine::Ref<Chlorophyll_Object_Click> cl_script;
    engine::Ref<engine::GameObject> lightpanel;

    void Start() override;
    void InstructionStarted();
    void DisableAllButtons();
    void DisableBtns(const std::vector<engine::Ref<engine::Button>>& btns);
    void DisableColliders();
    void DisableAllHighlights();
    void PlayAnimtion(int count);
    void PlayCL_Animation(int count);
    void PlayLeafAnim();
    void MainBack();
    // The clock slid in with its eight hours passing on it (as the experiment's wait shows them), or
    // slid out showing them passed: the card that takes it away says "eight hours later".
    void WindowFunc(bool openWin);

  private:
    engine::Routine LeafAnim();
    engine::Routine HoursPass();
    engine::Coroutine hours_;
    engine::Routine MainBackAfter();
};

// The framework's card-list authoring aid under this module's name.
class InstructionEnhancer
    : public Lab::Thin<InstructionEnhancer, framework::InstructionEnhancer, "InstructionEnhancer"> {};

}  // namespace Nutrients_In_Plants
