#pragma once
// The mirrors lab's instruction mode: the general cards, then the cards of the root shown, while
// the camera is locked on the front view and the post-processing takes the instruction profile.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/mirrors/Frame.h"
#include "experiments/physics/mirrors/LabFrame.h"

namespace engine {
class PostProcessProfile;
}

namespace Mirrors {

class InstructionMode : public Lab::Thin<InstructionMode, engine::Behaviour, "InstructionMode"> {
  public:
    bool InstructionModeON = false;
    std::vector<engine::Ref<engine::GameObject>> instructions;
    engine::Ref<engine::GameObject> InstructionBG;
    engine::Ref<engine::GameObject> InstrctionMode;
    engine::Ref<engine::GameObject> InstructionPanel;
    engine::Ref<engine::GameObject> InstructionButton;
    int instructionIndex = 0;

    void Awake() override;
    void Start() override;

    void OnShowIsntructions();
    void ShowNextInstructions();
    void CloseInstruction();
    void ShowInstruction();
    void HideInstruction(bool reloadScene);
    void HideAllInstructionPanels();
    void ShowSceneInstruction();
    void HideSceneInstructions();
    void CurrentSceneInstructionsComplete() { HideSceneInstructions(); }

    // Whether the scene's instruction mode is on (false without one).
    static bool On();

  private:
    engine::Routine WaitForPostFX();
    engine::Routine WaitForLabBench();
    void SetRaycaster(bool on);
};

// Switches the scene's post-processing between the instruction look and the normal one.
class PostFX : public Lab::Thin<PostFX, engine::Behaviour, "PostFX"> {
  public:
    std::shared_ptr<engine::PostProcessProfile> instructionFX, defaultFX;
    void ChangePostFXto(const std::string& fx);
};

}  // namespace Mirrors
