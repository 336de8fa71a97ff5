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
namespace framework {
class InstructionsManager;
}

namespace TransportationInAnimalsAndPlants {

class CirculatorySystem;
class BloodActivityQuiz;
class HeartBeatQuiz;
class ExcretorySyst;
class KidneyQuiz;
class TransportationQuiz;
class TransportationActivity;
class CameraZoomInOutSliderContainer;
class EnableAllChildsButtonOfTabsManager;

// Each tab group's general, screen and 3D objects; a tab hides every group, then shows its own
// (its topic's first).
class TabsObjectsController
    : public Lab::Thin<TabsObjectsController, engine::Behaviour, "TabsObjectsController"> {
  public:
    engine::Ref<engine::GameObject> circulatorySystem_Main, circulatorySystem_UI, circulatorySystem_World;
    engine::Ref<engine::GameObject> conceptAndSystem_Circulatory_Main, conceptAndSystem_Circulatory_UI,
        conceptAndSystem_Circulatory_World;
    engine::Ref<engine::GameObject> bloodActivity_Main, bloodActivity_UI, bloodActivity_World;
    engine::Ref<engine::GameObject> heartBeatQuiz_Main, heartBeatQuiz_UI, heartBeatQuiz_World;
    engine::Ref<engine::GameObject> excretorySystem_Main, excretorySystem_UI, excretorySystem_World;
    engine::Ref<engine::GameObject> conceptAndSystem_Excretory_Main, conceptAndSystem_Excretory_UI,
        conceptAndSystem_Excretory_World;
    engine::Ref<engine::GameObject> kidneyQuiz_Main, kidneyQuiz_UI, kidneyQuiz_World;
    engine::Ref<engine::GameObject> transportationSystem_Main, transportationSystem_UI, transportationSystem_World;
    engine::Ref<engine::GameObject> transportationQuiz_Main, transportationQuiz_UI, transportationQuiz_World;
    engine::Ref<engine::GameObject> transportationActivity_Main, transportationActivity_UI,
        transportationActivity_World;

    void Start() override;
    void Button_CirculatorySystem();
    void Button_ConceptAndSystem_Circulatory();
    void Button_BloodActivity();
    void Button_HeartbeatQuiz();
    void Button_ExcretorySystem();
    void Button_ConceptAndSystem_Excretory();
    void Button_KidneyQuiz();
    void Button_TransportSystemInPlants();
    void Button_TransportationQuiz();
    void Button_TransportationActivity();
    void DeactivateAll();
    void ActivateTab(const std::vector<engine::GameObject*>& objects);

  private:
    void ShowGroup(const engine::Ref<engine::GameObject>& main, const engine::Ref<engine::GameObject>& ui,
              const engine::Ref<engine::GameObject>& world);
    std::vector<engine::GameObject*> All() const;
};

class UI_Manager : public Lab::Thin<UI_Manager, engine::Behaviour, "UI_Manager"> {
  public:
    engine::Ref<engine::GameObject> tabsManager;
    engine::Ref<framework::InstructionsManager> insManager;
    engine::Ref<engine::Button> tabsBackButton;
    engine::Ref<engine::GameObject> usecaseBackButton, pauseButton, toggleLabelsButton;
    engine::Ref<engine::Button> instructionShowButton;
    engine::Ref<engine::GameObject> fakeSubmitButton;
    std::vector<engine::Ref<engine::GameObject>> backPressDeactivateObjects;
    engine::Ref<EnableAllChildsButtonOfTabsManager> tabsManagerButtonEnable;
    engine::Ref<CameraZoomInOutSliderContainer> zoomInOutCon;

    void Start() override;
    // A tab chosen: the tab bar gives way to the tab back button.
    void TabButton_HideTabsAndShowBackButton();
    void Button_TabsBackClick();
    void GoBackToMainScreen() { Button_TabsBackClick(); }
    void TogglePauseButton(bool on);
    void ToggleLabelButton(bool on);
    void ReloadScene();
    // The guided demonstration counts as running while its start button is hidden or locked.
    bool IsInstructionActive() const;
    // A click that completes a step moves the demonstration's card on, when one is running.
    void ShowNextInstructionIfInstActive();
};

class ResetCurrentExperiment
    : public Lab::Thin<ResetCurrentExperiment, engine::Behaviour, "ResetCurrentExperiment"> {
  public:
    engine::Ref<CirculatorySystem> circulatorySystem;
    engine::Ref<BloodActivityQuiz> bloodActivityQuiz;
    engine::Ref<HeartBeatQuiz> heartBeatQuiz;
    engine::Ref<ExcretorySyst> exceretSystem;
    engine::Ref<KidneyQuiz> kidneyQuiz;
    engine::Ref<TransportationQuiz> transportationQuiz;
    engine::Ref<TransportationActivity> transportationActivity;
    engine::Ref<engine::GameObject> fakeResetButton;

    void Start() override;
    // Resets the activity shown; the reset button (false) also shows that activity's first step.
    void Button_ResetButton(bool trueByBackBtnFalseByResetBtn);
    void ResetExperimentByTabsBackButton() { Button_ResetButton(true); }
    void ShowHideContextualByResetButton(int index);

  private:
    // Resets `activity` when it is shown: true when it was.
    template <class Activity>
    bool ResetIfShown(Activity* activity, void (Activity::*reset)(), const Lab::Step& first, bool byBack);
};

// On the tab bar: every button under it, inactive ones included, made interactable again.
class EnableAllChildsButtonOfTabsManager
    : public Lab::Thin<EnableAllChildsButtonOfTabsManager, engine::Behaviour, "EnableAllChildsButtonOfTabsManager"> {
  public:
    std::vector<engine::Ref<engine::Button>> allChildButtons;

    void Start() override;
    void EnableAllChildButtons();
};

// The guided demonstration's gate: its cards leave only the buttons they ask for interactable.
class InstruSpecifiButtonsControl
    : public Lab::Thin<InstruSpecifiButtonsControl, engine::Behaviour, "InstruSpecifiButtonsControl"> {
  public:
    engine::Ref<engine::Button> leftButton, topButton, frontButton, rightButton;
    engine::Ref<engine::Button> circularSystem_parentButton, concept_CircuSyst_childButton,
        bloodActivity_childButton, heartbeatQuiz_childButton;
    engine::Ref<engine::Button> exeretorySystem_parentButton, concept_ExectSyst_childButton, kidneyQuiz_childButton;
    engine::Ref<engine::Button> transportationSystem_parentButton, transportationQuiz_childButton,
        transportationActivity_childButton;
    engine::Ref<engine::Button> zoomIn_Button, zoomOut_Button, useCaseBackButton, tabsBackButton, restartButton,
        contextualToggleButton;

    void IntractableThisAndOthersNot(const std::vector<engine::Button*>& buttons);
    void SetAllButtonsInteractable_False();
    void SetAllButtonsInteractable_True();
    void SetAllInteractableFalse() { SetAllButtonsInteractable_False(); }
    void Trigger_CameraFrontView();
    void Activate_LEFT() { IntractableThisAndOthersNot({leftButton.get()}); }
    void Activate_All_LTFR() {
        IntractableThisAndOthersNot({leftButton.get(), rightButton.get(), topButton.get(), frontButton.get()});
    }
    void Activate_CirculatorySystem() { IntractableThisAndOthersNot({circularSystem_parentButton.get()}); }
    void Activate_Concept_CirculatorySystem() { IntractableThisAndOthersNot({concept_CircuSyst_childButton.get()}); }
    void Activate_BloodActivity() { IntractableThisAndOthersNot({bloodActivity_childButton.get()}); }
    void Activate_HeartBeat() { IntractableThisAndOthersNot({heartbeatQuiz_childButton.get()}); }
    void Activate_ExeretorySystem() { IntractableThisAndOthersNot({exeretorySystem_parentButton.get()}); }
    void Activate_Concept_ExerectorySystem() { IntractableThisAndOthersNot({concept_ExectSyst_childButton.get()}); }
    void Activate_KidneyQuiz() { IntractableThisAndOthersNot({kidneyQuiz_childButton.get()}); }
    void Activate_TransportationSystem() { IntractableThisAndOthersNot({transportationSystem_parentButton.get()}); }
    void Activate_TransportationQuiz() { IntractableThisAndOthersNot({transportationQuiz_childButton.get()}); }
    void Activate_TransportationActivity() {
        IntractableThisAndOthersNot({transportationActivity_childButton.get()});
    }
    void Activate_RestartButton() { IntractableThisAndOthersNot({restartButton.get()}); }
    void Activate_BackButton() { IntractableThisAndOthersNot({tabsBackButton.get()}); }

  private:
    std::vector<engine::Button*> All() const;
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
