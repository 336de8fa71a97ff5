/*
 * Holds the lab's frame around the activities: which tab's objects are shown, the way back to the
 * tab list, the reset of the running activity and which buttons can be pressed. The managers reach
 * each other through static instances, tested before use because a scene may lack one. Going back
 * first asks for a reset of the activity, then restores tabs, cameras, zoom and guidance. The
 * reset itself finds the activity by looking for the one that is active, so it has to come before
 * anything is hidden.
 */
#include "experiments/biology/transportation/Frame.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "framework/instructions/InstructionsManager.h"
#include "experiments/biology/transportation/Cameras.h"
#include "experiments/biology/transportation/Cards.h"
#include "experiments/biology/transportation/Circulatory.h"
#include "experiments/biology/transportation/Excretory.h"
#include "experiments/biology/transportation/Heartbeat.h"
#include "experiments/biology/transportation/Osmometer.h"
#include "experiments/biology/transportation/Quizzes.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"

namespace TransportationInAnimalsAndPlants {

// --- TabsObjectsController -----------------------------------------------------------------------

void TabsObjectsController::Start() { DeactivateAll(); }

// Ten groups of three objects each. A new group must be listed here as well, or DeactivateAll
// would leave it on screen when the tab changes.
std::vector<engine::GameObject*> TabsObjectsController::All() const {
    return {circulatorySystem_Main.get(),          circulatorySystem_UI.get(),
            circulatorySystem_World.get(),         conceptAndSystem_Circulatory_Main.get(),
            conceptAndSystem_Circulatory_UI.get(), conceptAndSystem_Circulatory_World.get(),
            bloodActivity_Main.get(),              bloodActivity_UI.get(),
            bloodActivity_World.get(),             heartBeatQuiz_Main.get(),
            heartBeatQuiz_UI.get(),                heartBeatQuiz_World.get(),
            excretorySystem_Main.get(),            excretorySystem_UI.get(),
            excretorySystem_World.get(),           conceptAndSystem_Excretory_Main.get(),
            conceptAndSystem_Excretory_UI.get(),   conceptAndSystem_Excretory_World.get(),
            kidneyQuiz_Main.get(),                 kidneyQuiz_UI.get(),
            kidneyQuiz_World.get(),                transportationSystem_Main.get(),
            transportationSystem_UI.get(),         transportationSystem_World.get(),
            transportationQuiz_Main.get(),         transportationQuiz_UI.get(),
            transportationQuiz_World.get(),        transportationActivity_Main.get(),
            transportationActivity_UI.get(),       transportationActivity_World.get()};
}

void TabsObjectsController::DeactivateAll() {
    for (auto* go : All()) kit::Show(go, false);
}

// Only shows and never hides, which lets an activity's group be added on top of its topic's.
void TabsObjectsController::ActivateTab(const std::vector<engine::GameObject*>& objects) {
    for (auto* go : objects) kit::Show(go, true);
}

void TabsObjectsController::ShowGroup(const engine::Ref<engine::GameObject>& main, const engine::Ref<engine::GameObject>& ui,
                                 const engine::Ref<engine::GameObject>& world) {
    ActivateTab({main.get(), ui.get(), world.get()});
}

// A topic shows its own group; an activity its topic's and then its own.
void TabsObjectsController::Button_CirculatorySystem() {
    DeactivateAll();
    ShowGroup(circulatorySystem_Main, circulatorySystem_UI, circulatorySystem_World);
}
void TabsObjectsController::Button_ConceptAndSystem_Circulatory() {
    // The topic comes first because its method hides every group; called after ShowGroup, it would
    // take the activity away again.
    Button_CirculatorySystem();
    ShowGroup(conceptAndSystem_Circulatory_Main, conceptAndSystem_Circulatory_UI, conceptAndSystem_Circulatory_World);
}
void TabsObjectsController::Button_BloodActivity() {
    Button_CirculatorySystem();
    ShowGroup(bloodActivity_Main, bloodActivity_UI, bloodActivity_World);
}
void TabsObjectsController::Button_HeartbeatQuiz() {
    Button_CirculatorySystem();
    ShowGroup(heartBeatQuiz_Main, heartBeatQuiz_UI, heartBeatQuiz_World);
}
void TabsObjectsController::Button_ExcretorySystem() {
    DeactivateAll();
    ShowGroup(excretorySystem_Main, excretorySystem_UI, excretorySystem_World);
}
void TabsObjectsController::Button_ConceptAndSystem_Excretory() {
    Button_ExcretorySystem();
    ShowGroup(conceptAndSystem_Excretory_Main, conceptAndSystem_Excretory_UI, conceptAndSystem_Excretory_World);
}
void TabsObjectsController::Button_KidneyQuiz() {
    // With all references set, thirty objects go off, then the three of the excretory topic and
    // the three of this quiz come on.
    Button_ExcretorySystem();
    ShowGroup(kidneyQuiz_Main, kidneyQuiz_UI, kidneyQuiz_World);
}
void TabsObjectsController::Button_TransportSystemInPlants() {
    DeactivateAll();
    ShowGroup(transportationSystem_Main, transportationSystem_UI, transportationSystem_World);
}
void TabsObjectsController::Button_TransportationQuiz() {
    Button_TransportSystemInPlants();
    ShowGroup(transportationQuiz_Main, transportationQuiz_UI, transportationQuiz_World);
}
void TabsObjectsController::Button_TransportationActivity() {
    Button_TransportSystemInPlants();
    ShowGroup(transportationActivity_Main, transportationActivity_UI, transportationActivity_World);
}

// --- UI_Manager ----------------------------------------------------------------------------------

void UI_Manager::Start() {
    if (tabsBackButton) tabsBackButton->onClick.AddListener([this] { Button_TabsBackClick(); });
    // Starting the demonstration also returns to the tab list.
    if (instructionShowButton) instructionShowButton->onClick.AddListener([this] { Button_TabsBackClick(); });
    // References set in the scene win; the static instances only fill the empty ones. An instance
    // not yet set at this point leaves the reference null, which Button_TabsBackClick allows for.
    if (!tabsManagerButtonEnable) tabsManagerButtonEnable = EnableAllChildsButtonOfTabsManager::instance;
    if (!zoomInOutCon) zoomInOutCon = CameraZoomInOutSliderContainer::instance;
    kit::Show(tabsBackButton, false);
    kit::Show(usecaseBackButton, true);
    kit::Show(fakeSubmitButton, false);
}

// Swaps only the tab list for its back button; the objects of the chosen tab are switched by
// TabsObjectsController.
void UI_Manager::TabButton_HideTabsAndShowBackButton() {
    kit::Show(tabsManager, false);
    kit::Show(tabsBackButton, true);
}

// The reset comes first because ResetIfShown passes over an activity that is no longer active, as
// one would be once backPressDeactivateObjects has been switched off.
void UI_Manager::Button_TabsBackClick() {
    // Each piece the scene lacks is skipped; the rest of the way back still runs.
    if (auto* reset = ResetCurrentExperiment::instance.get()) reset->ResetExperimentByTabsBackButton();
    kit::Show(tabsManager, true);
    kit::Show(tabsBackButton, false);
    kit::Show(usecaseBackButton, true);
    kit::ShowAll(backPressDeactivateObjects, false);
    // Undoes the camera switch made when the heart's or the kidney's animation starts.
    if (auto* cams = GameController::instance.get()) {
        cams->ToggleLabObject(true);
        cams->ToggleLTFRparent(true);
        cams->SwitchToCamera(true);
        cams->SetCamerasToStarting();
    }
    TogglePauseButton(true);
    if (auto* buttons = tabsManagerButtonEnable.get()) buttons->EnableAllChildButtons();
    if (auto* zoom = zoomInOutCon.get()) zoom->SetDefaultZoomValues();
    ToggleLabelButton(true);
    // Set after the reset, so the guidance ends at rest whatever step the activity had reached.
    kit::JumpToStep(kGuidanceAtRest);
    kit::Show(fakeSubmitButton, false);
    // An activity left while paused would keep the time scale at 0 and freeze the tab list too. It
    // is set here as well as in Button_ResetButton, so it holds even when the scene has no reset
    // component.
    engine::Time::timeScale = 1;
}

void UI_Manager::TogglePauseButton(bool on) { kit::Show(pauseButton, on); }
// Off while the heart or the kidney plays; their resets and the way back turn it on again.
void UI_Manager::ToggleLabelButton(bool on) { kit::Show(toggleLabelsButton, on); }

void UI_Manager::ReloadScene() { engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name); }

bool UI_Manager::IsInstructionActive() const {
    // Instructions count as active when the button that shows them cannot be used: missing, hidden
    // or disabled. A visible, enabled button therefore gives false, and a scene without the button
    // gives true.
    auto* b = instructionShowButton.get();
    return !(b && b->gameObject()->activeInHierarchy() && b->enabled());
}

void UI_Manager::ShowNextInstructionIfInstActive() {
    if (IsInstructionActive() && insManager) insManager->ShowNextInstruction();
}

// --- ResetCurrentExperiment ----------------------------------------------------------------------

void ResetCurrentExperiment::Start() {
    // The reset button passes false, so the guidance goes back to the activity's first step as
    // well.
    if (auto* own = gameObject()->GetComponent<engine::Button>())
        own->onClick.AddListener([this] { Button_ResetButton(false); });
}

// The pointer to a member function lets one template serve activities whose reset methods have
// different names and no common base. It returns true only when a reset ran, which tells the
// caller to stop looking.
template <class Activity>
bool ResetCurrentExperiment::ResetIfShown(Activity* activity, void (Activity::*reset)(), const Lab::Step& first,
                                          bool byBack) {
    // A missing activity and one that is hidden, itself or through a parent, are treated alike:
    // nothing is reset and the search goes on.
    if (!activity || !activity->gameObject()->activeInHierarchy()) return false;
    (activity->*reset)();
    // The jump follows the reset, so the guidance ends on this step even if the reset moved it. On
    // the way back it is left out, since Button_TabsBackClick puts the guidance at rest itself.
    if (!byBack) kit::JumpToStep(first);
    return true;
}

// The first activity shown, in a fixed order, is the one reset.
void ResetCurrentExperiment::Button_ResetButton(bool trueByBackBtnFalseByResetBtn) {
    kit::Show(fakeResetButton, false);
    // Time runs again before any reset, because Pause may have left it at 0 and neither the
    // circulatory nor the excretory reset sets it.
    engine::Time::timeScale = 1;
    const bool byBack = trueByBackBtnFalseByResetBtn;
    // With the heartbeat quiz on screen, for example, this call and the next return false, the
    // third resets the quiz and the method ends there.
    if (ResetIfShown(circulatorySystem.get(), &CirculatorySystem::ResetCirculatorySystem, kCirculatoryConcept, byBack))
        return;
    if (ResetIfShown(bloodActivityQuiz.get(), &BloodActivityQuiz::ResetQuiz, kBloodQuiz, byBack)) return;
    if (ResetIfShown(heartBeatQuiz.get(), &HeartBeatQuiz::ResetQuizAndRestart, kHeartbeatQuiz, byBack)) return;
    // The guidance returns to the step that KidneySelection reports when the person is clicked,
    // which fits the view this reset brings back.
    if (ResetIfShown(exceretSystem.get(), &ExcretorySyst::ResetExperiment, kKidneyChosen, byBack)) return;
    if (ResetIfShown(kidneyQuiz.get(), &KidneyQuiz::ResetQuiz, kKidneyQuizStep, byBack)) return;
    if (ResetIfShown(transportationQuiz.get(), &TransportationQuiz::ResetTransportationQuiz, kCardQuiz, byBack))
        return;
    // The last candidate, so its result is not needed; with no activity shown, only the time scale
    // and the fake button have changed.
    ResetIfShown(transportationActivity.get(), &TransportationActivity::ResetTransportationActivitiy, kPotatoActivity,
                 byBack);
}

void ResetCurrentExperiment::ShowHideContextualByResetButton(int index) { kit::JumpToStep(index); }

// --- EnableAllChildsButtonOfTabsManager ----------------------------------------------------------

void EnableAllChildsButtonOfTabsManager::Start() {
    // Emptied first so that a repeated start does not list a button twice. The argument true takes
    // in inactive children too, such as buttons in a folded part of the list.
    allChildButtons.clear();
    for (auto* b : gameObject()->GetComponentsInChildren<engine::Button>(true)) allChildButtons.emplace_back(b);
}

// Works on the list gathered in Start: before that it is empty and nothing is enabled, and buttons
// added later are not reached.
void EnableAllChildsButtonOfTabsManager::EnableAllChildButtons() {
    for (auto& b : allChildButtons)
        if (b) b->set_interactable(true);
}

// --- InstruSpecifiButtonsControl -----------------------------------------------------------------

std::vector<engine::Button*> InstruSpecifiButtonsControl::All() const {
    // The twenty buttons that are locked and unlocked together. One left out would stay pressable
    // while the others are locked; unset ones come through as null, so each loop tests for that.
    return {leftButton.get(),
            topButton.get(),
            frontButton.get(),
            rightButton.get(),
            circularSystem_parentButton.get(),
            concept_CircuSyst_childButton.get(),
            bloodActivity_childButton.get(),
            heartbeatQuiz_childButton.get(),
            exeretorySystem_parentButton.get(),
            concept_ExectSyst_childButton.get(),
            kidneyQuiz_childButton.get(),
            transportationSystem_parentButton.get(),
            transportationQuiz_childButton.get(),
            transportationActivity_childButton.get(),
            zoomIn_Button.get(),
            zoomOut_Button.get(),
            useCaseBackButton.get(),
            tabsBackButton.get(),
            restartButton.get(),
            contextualToggleButton.get()};
}

// Locks everything, then opens the given buttons; the other way round they would be locked again.
// Passing just frontButton leaves it as the only one of the twenty that can be pressed. A button
// outside that list is opened too, but no later call here locks it.
void InstruSpecifiButtonsControl::IntractableThisAndOthersNot(const std::vector<engine::Button*>& buttons) {
    SetAllButtonsInteractable_False();
    for (auto* b : buttons)
        if (b) b->set_interactable(true);
}

void InstruSpecifiButtonsControl::SetAllButtonsInteractable_False() {
    for (auto* b : All())
        if (b) b->set_interactable(false);
}

void InstruSpecifiButtonsControl::SetAllButtonsInteractable_True() {
    for (auto* b : All())
        if (b) b->set_interactable(true);
}

void InstruSpecifiButtonsControl::Trigger_CameraFrontView() {
    // Runs the button's listeners directly, without a press and without asking whether the button
    // is interactable, so the guidance can turn the view while the buttons are locked.
    if (frontButton) frontButton->onClick.Invoke();
}

// --- HideContextualsByLabelsToggle ---------------------------------------------------------------

void HideContextualsByLabelsToggle::Start() {
    if (auto* own = gameObject()->GetComponent<engine::Button>())
        own->onClick.AddListener([this] { HideContextualByLabelsToggleButton(); });
}

// Within the circulatory steps it finishes their labels step, then within the plants' steps theirs.
void HideContextualsByLabelsToggle::HideContextualByLabelsToggleButton() {
    // The counter is compared with each labels step in turn. If those stood at 4 and 12, a counter
    // of 3 would report the first, 7 the second and 13 neither. The circulatory step has to be
    // tried first, since an early counter lies before both.
    const int counter = kit::GuidanceCounter();
    for (const Lab::Step* step : {&kCirculatoryLabels, &kPlantLabels}) {
        int at = kit::StepIndex(*step);
        // A negative index means the step was not found, so it is passed over and the next one is
        // tried.
        if (at >= 0 && counter <= at) {
            kit::ReportStep(*step);
            return;
        }
    }
}

}  // namespace TransportationInAnimalsAndPlants
