#include "experiments/biology/transportation/Frame.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "experiments/biology/transportation/Cameras.h"
#include "experiments/biology/transportation/Circulatory.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"

namespace TransportationInAnimalsAndPlants {

// --- TabsObjectsController -----------------------------------------------------------------------

void TabsObjectsController::Start() { DeactivateAll(); }

std::vector<engine::GameObject*> TabsObjectsController::All() const {
    return {circulatorySystem_Main.get(),
            circulatorySystem_UI.get(),
            circulatorySystem_World.get(),
            conceptAndSystem_Circulatory_Main.get(),
            conceptAndSystem_Circulatory_UI.get(),
            conceptAndSystem_Circulatory_World.get()};
}

void TabsObjectsController::DeactivateAll() {
    for (auto* go : All()) kit::Show(go, false);
}

void TabsObjectsController::ActivateTab(const std::vector<engine::GameObject*>& objects) {
    for (auto* go : objects) kit::Show(go, true);
}

void TabsObjectsController::Button_CirculatorySystem() {
    DeactivateAll();
    ActivateTab({circulatorySystem_Main.get(), circulatorySystem_UI.get(), circulatorySystem_World.get()});
}

void TabsObjectsController::Button_ConceptAndSystem_Circulatory() {
    Button_CirculatorySystem();
    ActivateTab({conceptAndSystem_Circulatory_Main.get(), conceptAndSystem_Circulatory_UI.get(),
                 conceptAndSystem_Circulatory_World.get()});
}

// --- UI_Manager ----------------------------------------------------------------------------------

void UI_Manager::Start() {
    if (tabsBackButton) tabsBackButton->onClick.AddListener([this] { Button_TabsBackClick(); });
    if (tabsBackButton) kit::Show(tabsBackButton->gameObject(), false);
    kit::Show(usecaseBackButton, true);
    kit::Show(fakeSubmitButton, false);
}

void UI_Manager::TabButton_HideTabsAndShowBackButton() {
    kit::Show(tabsManager, false);
    if (tabsBackButton) kit::Show(tabsBackButton->gameObject(), true);
}

void UI_Manager::Button_TabsBackClick() {
    // Each piece the scene lacks is skipped; the rest of the way back still runs.
    if (auto* reset = ResetCurrentExperiment::instance.get()) reset->ResetExperimentByTabsBackButton();
    kit::Show(tabsManager, true);
    if (tabsBackButton) kit::Show(tabsBackButton->gameObject(), false);
    kit::Show(usecaseBackButton, true);
    kit::ShowAll(backPressDeactivateObjects, false);
    if (auto* cams = GameController::instance.get()) {
        cams->ToggleLabObject(true);
        cams->ToggleLTFRparent(true);
        cams->SwitchToCamera(true);
        cams->SetCamerasToStarting();
    }
    TogglePauseButton(true);
    if (auto* zoom = CameraZoomInOutSliderContainer::instance.get()) zoom->SetDefaultZoomValues();
    ToggleLabelButton(true);
    kit::JumpToStep(kGuidanceAtRest);
    kit::Show(fakeSubmitButton, false);
    engine::Time::timeScale = 1;
}

void UI_Manager::TogglePauseButton(bool on) { kit::Show(pauseButton, on); }
void UI_Manager::ToggleLabelButton(bool on) { kit::Show(toggleLabelsButton, on); }

// --- ResetCurrentExperiment ----------------------------------------------------------------------

void ResetCurrentExperiment::Start() {
    if (auto* own = gameObject()->GetComponent<engine::Button>())
        own->onClick.AddListener([this] { Button_ResetButton(false); });
}

void ResetCurrentExperiment::Button_ResetButton(bool trueByBackBtnFalseByResetBtn) {
    kit::Show(fakeResetButton, false);
    engine::Time::timeScale = 1;
    if (auto* circulatory = circulatorySystem.get(); circulatory && circulatory->gameObject()->activeInHierarchy()) {
        circulatory->ResetCirculatorySystem();
        if (!trueByBackBtnFalseByResetBtn) kit::JumpToStep(kCirculatoryConcept);
    }
}

// --- HideContextualsByLabelsToggle ---------------------------------------------------------------

void HideContextualsByLabelsToggle::Start() {
    if (auto* own = gameObject()->GetComponent<engine::Button>())
        own->onClick.AddListener([this] { HideContextualByLabelsToggleButton(); });
}

void HideContextualsByLabelsToggle::HideContextualByLabelsToggleButton() {
    int at = kit::StepIndex(kCirculatoryLabels);
    if (at >= 0 && kit::GuidanceCounter() <= at) kit::ReportStep(kCirculatoryLabels);
}

}  // namespace TransportationInAnimalsAndPlants
