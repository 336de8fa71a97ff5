#pragma once
// The module's frame: which objects each tab shows (TabsObjectsController), the way back from an
// activity to the tab list (UI_Manager), the reset of the activity shown (ResetCurrentExperiment)
// and the labels button's guidance report (HideContextualsByLabelsToggle).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/biology/transportation/LabFrame.h"

namespace engine {
class Button;
}

namespace TransportationInAnimalsAndPlants {

class CirculatorySystem;

// Each tab group's general, screen and 3D objects; a tab hides every group, then shows its own
// (its topic's first).
class TabsObjectsController
    : public Lab::Thin<TabsObjectsController, engine::Behaviour, "TabsObjectsController"> {
  public:
    engine::Ref<engine::GameObject> circulatorySystem_Main, circulatorySystem_UI, circulatorySystem_World;
    engine::Ref<engine::GameObject> conceptAndSystem_Circulatory_Main, conceptAndSystem_Circulatory_UI,
        conceptAndSystem_Circulatory_World;

    void Start() override;
    void Button_CirculatorySystem();
    void Button_ConceptAndSystem_Circulatory();
    void DeactivateAll();
    void ActivateTab(const std::vector<engine::GameObject*>& objects);

  private:
    std::vector<engine::GameObject*> All() const;
};

class UI_Manager : public Lab::Thin<UI_Manager, engine::Behaviour, "UI_Manager"> {
  public:
    engine::Ref<engine::GameObject> tabsManager;
    engine::Ref<engine::Button> tabsBackButton;
    engine::Ref<engine::GameObject> usecaseBackButton, pauseButton, toggleLabelsButton, fakeSubmitButton;
    std::vector<engine::Ref<engine::GameObject>> backPressDeactivateObjects;

    void Start() override;
    // A tab chosen: the tab bar gives way to the tab back button.
    void TabButton_HideTabsAndShowBackButton();
    void Button_TabsBackClick();
    void GoBackToMainScreen() { Button_TabsBackClick(); }
    void TogglePauseButton(bool on);
    void ToggleLabelButton(bool on);
};

class ResetCurrentExperiment
    : public Lab::Thin<ResetCurrentExperiment, engine::Behaviour, "ResetCurrentExperiment"> {
  public:
    engine::Ref<CirculatorySystem> circulatorySystem;
    engine::Ref<engine::GameObject> fakeResetButton;

    void Start() override;
    // Resets the activity shown; the reset button (false) also shows that activity's first step.
    void Button_ResetButton(bool trueByBackBtnFalseByResetBtn);
    void ResetExperimentByTabsBackButton() { Button_ResetButton(true); }
};

// On the labels button: a press finishes the circulatory labels step while the guidance has not
// passed it.
class HideContextualsByLabelsToggle
    : public Lab::Thin<HideContextualsByLabelsToggle, engine::Behaviour, "HideContextualsByLabelsToggle"> {
  public:
    void Start() override;
    void HideContextualByLabelsToggleButton();
};

}  // namespace TransportationInAnimalsAndPlants
