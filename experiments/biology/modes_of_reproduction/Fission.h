#pragma once
// Fragmentation (a spirogyra filament and its question of five options, explained on five pages),
// regeneration (planaria under the microscope, cut one of four ways, regrowing by a slider) and
// multiple fission (a video, then the choice between a pond with water and food and one without).
#include <vector>

#include "experiments/biology/modes_of_reproduction/Activity.h"
#include "experiments/biology/modes_of_reproduction/LabFrame.h"

namespace Modes_Of_Reproduction {

class Fragmentation : public Lab::Thin<Fragmentation, Activity, "Fragmentation"> {
  public:
    engine::Ref<engine::GameObject> spyrogiraModel, spyrogiratitle, panel, submitBtn, showExplanation;
    Objects options, explanationPanel;
    OptionMarks marks;
    int currentPos = 0;

    // Options 3 and 4 are right.
    static const std::vector<bool>& Key();

    void Update() override;
    void OnClickFragmentation();
    void Option(int k);
    void Option1() { Option(0); }
    void Option2() { Option(1); }
    void Option3() { Option(2); }
    void Option4() { Option(3); }
    void Option5() { Option(4); }
    void OnSubmit();
    void OnClickShowExplanation();
    void NextPanel();
    void PreviousPanel();
    void GoBack();
    void RestartFragmentation();
};

class Regenaration : public Lab::Thin<Regenaration, Activity, "Regenaration"> {
  public:
    engine::Ref<engine::GameObject> microScopeSetup, label, labelsBtn, eye, eyeBudding, planariaTitle,
        mainPlanariaModel;
    engine::Ref<engine::Animator> animator;
    Objects spotlight, cutModels, sliders, restCutModels;
    std::vector<engine::Ref<engine::Button>> cutBtns;
    engine::Ref<MouseMovement> mouseMovement;  // the orbit camera, held still while a cut is studied

    void Update() override;
    void OnClickRegeneration();
    void ActivateEye();
    void OnClickEye();
    void ClickCut(int k);
    void ClickCut1() { ClickCut(0); }
    void ClickCut2() { ClickCut(1); }
    void ClickCut3() { ClickCut(2); }
    void ClickCut4() { ClickCut(3); }
    void ResetToPlanaria();
    void GoBack();
};

class MultipleFission : public Lab::Thin<MultipleFission, Activity, "MultipleFission"> {
  public:
    Objects parentAndChildTabs, videoPlayers;
    engine::Ref<engine::GameObject> title;
    std::vector<engine::Ref<engine::Button>> optionBtns;

    void ShowMultipleFission();
    void OnClickWaterAndFood();
    void OnClickNoWaterAndFood();
    void OnClickWAF();
    void OnClickNWAF();
    void GoBack();
    void ResetMultipleFission();

  private:
    void Video(int from, int to);
    void Button(int k, bool shown);
};

}  // namespace Modes_Of_Reproduction
