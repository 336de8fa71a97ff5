#pragma once
// The module's instruction mode: a button opens an objectives panel over the concept activity,
// then steps through instruction cards; while it is on the scene takes the mode's look, the camera
// rig is held in the front view, the concept video pauses when it starts again and the elephants'
// camera glide waits. Closing restores the default look and camera, and can reload the scene.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/physics/sound/Frame.h"

namespace engine {
class PostProcessProfile;
class PostProcessVolume;
}  // namespace engine

namespace Sound {

class InstructionMode : public Lab::Thin<InstructionMode, engine::Behaviour, "InstructionMode"> {
  public:
    bool InstructionModeON = false;
    engine::Ref<engine::GameObject> InstructionPanel, InstructionBG, InstrctionMode, Objectives;
    // The dim over the bench, drawn under the lab's buttons (InstructionBG takes their clicks).
    engine::Ref<engine::GameObject> InstructionDim;
    std::vector<engine::Ref<engine::GameObject>> instructions;
    int instructionIndex = 0;
    int instructionIndexN = 0;
    engine::Ref<engine::GameObject> InstrcuctionCanvas2D;
    bool showCameraInstructions = true;
    std::shared_ptr<engine::PostProcessProfile> instructionModeProfile;
    engine::Ref<engine::PostProcessVolume> postProcessVolume;
    // The panel's closing words once the scene cards are through: the panel stood empty but for
    // its Close. Hidden whenever a card or the objectives show.
    engine::Ref<engine::GameObject> doneText;

    void Start() override;
    void OnShowIsntructions();
    void ShowObjectives();
    void HideObjectives();
    void ShowNextInstructions();
    void ShowNextInstruction();
    void ShowInstructionPanel();
    void ShowSceneInstruction();
    void ShowInstruction();
    void HideInstruction(bool reloadScene);
    void HideInstructionOnly();
    void HideAllInstructions() { HideInstructionOnly(); }
    void HideAllInstructionPanels();
    void HideSceneInstructions();
    void Closeinstruction();
    void LoadScene(int) {}
    void CurrentSceneInstructionsComplete() { HideSceneInstructions(); }

  private:
    engine::Routine WaitForLook();
    void UIClicks(bool on);
};

class PostFX : public Lab::Thin<PostFX, engine::Behaviour, "PostFX"> {
  public:
    std::shared_ptr<engine::PostProcessProfile> instructionFX, defaultFX;
    void ChangePostFXto(const std::string& fx);
};

// The scene's instruction mode (on the UIManager's object); none: null.
InstructionMode* SceneInstructionMode();
bool InstructionModeOn();

}  // namespace Sound
