#pragma once
// The circuit lab's frame: the guided-mode gate and the tour's cards every setup uses, the labels
// of the setup shown, the reset of the whole scene to its starting look, and quitting.
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/physics/electric_ckt/LabFrame.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace framework {
class InstructionsManager;
class LabelsManager;
}  // namespace framework

namespace electricCkt {

class UIManangerElectricCkt : public Lab::Thin<UIManangerElectricCkt, engine::Behaviour, "UIManangerElectricCkt"> {
  public:
    engine::Ref<framework::InstructionsManager> instMananger;
    engine::Ref<engine::Button> instructionButton;
    engine::Ref<engine::Button> resetB;
    engine::Ref<engine::GameObject> backB;
    engine::Ref<engine::Button> labelTextB;
    engine::Ref<engine::Text> labelTitleText;
    engine::Ref<engine::GameObject> bulbBattLabels, torchLabels, conInsLabels;
    std::vector<engine::Ref<engine::GameObject>> instructionGameObject;
    // Starts true: the first frame's HideLabels flips it, so the labels start hidden.
    bool isLabelShow = true;
    int observeDelayCHelp = 8;
    engine::Ref<engine::Button> showHideLableB;
    engine::Ref<framework::LabelsManager> labelMan;

    void Awake() override;
    void Start() override;
    void HideLabels();
    void ShowHideLabels();
    void ResetScene();
    void ApplicationQuit();
    // Leaving the guided tour opens the lab afresh: what the tour locked is free again.
    void EndTour();
};

}  // namespace electricCkt
