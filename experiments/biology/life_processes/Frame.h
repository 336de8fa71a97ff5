#pragma once
// The module's frame: the four main tabs and their sub-tab panels, the six activities' sub-tabs
// (each resets what was selected, shows its set-up, points the guidance at its first step and
// reports that step after a delay), and the controls the activities share (reset, play/pause of
// the slide view, speed, the lock-down for the instruction cards).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/biology/life_processes/LabFrame.h"
#include "experiments/kit/labframe/TabbedLabUI.h"

namespace engine {
class Button;
class Text;
class Sprite;
}  // namespace engine
namespace framework {
class InstructionsManager;
}

namespace LifeProcesses {

class UIManegerLifeProcess
    : public Lab::Thin<UIManegerLifeProcess, engine::Behaviour, "UIManegerLifeProcess"> {
  public:
    engine::Ref<engine::Button> playPause;
    engine::Ref<engine::GameObject> resetButton;
    engine::Ref<engine::GameObject> lableButton;
    engine::Ref<engine::Transform> fastForwardMssg;
    engine::Ref<engine::Text> speedText;
    engine::Ref<engine::Button> instructionButton;
    engine::Ref<engine::Button> fastForwardB;
    engine::Color clickColor{0.98f, 0.62f, 0.16f, 1}, unClickColor{0.13f, 0.19f, 0.3f, 0.95f};
    bool isPlayPause = false;
    std::vector<engine::Ref<engine::GameObject>> instructionGameObject;
    engine::Ref<framework::InstructionsManager> instManager;
    float cHelpDelay = 2;

    void ResetScene();
    void PlayPause();
    void FastForward();
    void InstructionInteractibilityDisable();
    // The speed notice, shown or put away.
    void ShowSpeedNotice(bool on);
};

// The tab bar: the kit's tabbed lab, its four tabs and their rows of activities laid out in the
// scene (a tab opens its row and closes the others). Opening a tab clears what was selected, tints
// its button (locked in instruction mode) and points the guidance at the tab's first step.
class SelectTabMananger : public Lab::Thin<SelectTabMananger, kit::TabbedLabUI, "SelectTabMananger"> {
  public:
    engine::Ref<engine::GameObject> otherSimMessg;
    engine::Ref<engine::GameObject> tabAll;

    void NutritionTab() { ShowTabs(std::string("NutritionTab")); }
    void RespirationTab() { ShowTabs(std::string("RespirationTab")); }
    void TransportationTab() { ShowTabs(std::string("TransportationTab")); }
    void ExertionTab() { ShowTabs(std::string("ExcretionTab")); }
    // What was selected cleared, every tab untinted and every row closed.
    void DisableAllSelected();
    engine::Button* TabAt(int i) const;

  protected:
    void OnTabShown(const std::string& tab) override;
    // In instruction mode a closed row opens when the card frees one of its sub-tabs.
    void EachFrame() override;

  private:
    void ClearSelection();
};

class SelectSubTabManeger : public Lab::Thin<SelectSubTabManeger, engine::Behaviour, "SelectSubTabManeger"> {
  public:
    std::vector<engine::Ref<engine::Button>> firstTabChildB, secoundChildB, thirdChildB, fourthChildB;
    engine::Ref<engine::GameObject> cellularResUI, bloodPressureUI, nephronUI;
    engine::Ref<engine::GameObject> cameraButton, camZoomSlider;
    std::vector<engine::Ref<engine::GameObject>> setupsExp;
    engine::Ref<engine::GameObject> chemistryLab, postProcessing;
    bool isHeterotrophic = false, isLimeWater = false, isLungCapacity = false, isCellularRespiration = false,
         isBloodPress = false, isNephron = false;
    engine::Ref<engine::GameObject> mainCam, followCam;

    void ChangeAllButtonColor();
    void HeterotrophicTab();
    void LimeWaterExperimentTab();
    void LungCapacityTab();
    void CellularRespirationTab();
    void BloodPressureTab();
    void NephronTab();

    // The delayed reporters, called by name.
    void DelayHeterotrophicCHelp() { kit::ReportStepAtGate(kHeterotrophicStep); }
    void DelayLimewaterCHelp() { kit::ReportStepAtGate(kLimeWaterStep); }
    void DelayLungCapacityCHelp() { kit::ReportStepAtGate(kLungCapacityStep); }
    void DelayCellularRespirationCHelp();
    void DelayStartRunCHelp() { kit::ReportStepAtGate(kStartRunStep); }
    void DelayBloodCHelp() { kit::ReportStepAtGate(kBloodPressureStep); }
    void DelayNephronCHelp() { kit::ReportStepAtGate(kNephronStep); }

    engine::Button* SubTab(const std::vector<engine::Ref<engine::Button>>& row, int i) const;

  private:
    // The common start of a sub-tab: the selection cleared, the set-up shown, the button tinted.
    void Open(bool& flag, int setup, const std::vector<engine::Ref<engine::Button>>& row, int index);
    // The common end: the button locked in instruction mode, the guidance pointed at `step`.
    void Point(const std::vector<engine::Ref<engine::Button>>& row, int index, const Lab::Step& step,
               const Lab::Step& restart, const std::string& reporter, float delay);
};

class SimulationPopUp : public Lab::Thin<SimulationPopUp, engine::Behaviour, "SimulationPopUp"> {
  public:
    engine::Ref<engine::Text> simMessgeText;
    void ChangeWriteUp(const std::string& message);
};

}  // namespace LifeProcesses
