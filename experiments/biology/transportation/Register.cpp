// Transportation in Animals and Plants's classes, by the names its scene uses
// ("TransportationInAnimalsAndPlants.UI_Manager").
#include "engine/anim/Animator.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/biology/transportation/Cameras.h"
#include "experiments/biology/transportation/Circulatory.h"
#include "experiments/biology/transportation/Frame.h"

using namespace TransportationInAnimalsAndPlants;

// Each chain pairs a quoted name with a pointer to member. The compiler checks the pointer but not
// the text, so a member renamed in C++ still compiles with its old string, and a string changed
// alone no longer matches a scene that uses the old one. The pointers are taken outside the
// classes, so the members listed must stay accessible from here.
QUILLET_REGISTER(TransportationInAnimalsAndPlantsModule) {
    using Tabs = TabsObjectsController;
    // Tabs is a local alias and the same type as TabsObjectsController, so it shortens these lines
    // without registering a second class. The six fields are two parallel sets of Main, UI and
    // World. Check the prefix on both sides of a line when copying one, since string and pointer
    // can disagree without an error.
    kit::ClassOf<Lab, Tabs>()
        .Field("circulatorySystem_Main", &Tabs::circulatorySystem_Main)
        .Field("circulatorySystem_UI", &Tabs::circulatorySystem_UI)
        .Field("circulatorySystem_World", &Tabs::circulatorySystem_World)
        .Field("conceptAndSystem_Circulatory_Main", &Tabs::conceptAndSystem_Circulatory_Main)
        .Field("conceptAndSystem_Circulatory_UI", &Tabs::conceptAndSystem_Circulatory_UI)
        .Field("conceptAndSystem_Circulatory_World", &Tabs::conceptAndSystem_Circulatory_World)
        .Method("Button_CirculatorySystem", &Tabs::Button_CirculatorySystem)
        .Method("Button_ConceptAndSystem_Circulatory", &Tabs::Button_ConceptAndSystem_Circulatory)
        .Method("DeactivateAll", &Tabs::DeactivateAll);
    // The bare name resolves through the using directive above to this lab's class, giving the
    // scene name "TransportationInAnimalsAndPlants.UI_Manager". Another lab also has a UI_Manager,
    // in namespace Why_We_Fall_Ill; a second using directive for that namespace, with its class
    // declared here, would make this line ambiguous.
    kit::ClassOf<Lab, UI_Manager>()
        .Field("tabsManager", &UI_Manager::tabsManager)
        .Field("tabsBackButton", &UI_Manager::tabsBackButton)
        .Field("usecaseBackButton", &UI_Manager::usecaseBackButton)
        .Field("pauseButton", &UI_Manager::pauseButton)
        .Field("toggleLabelsButton", &UI_Manager::toggleLabelsButton)
        .Field("fakeSubmitButton", &UI_Manager::fakeSubmitButton)
        .Field("backPressDeactivateObjects", &UI_Manager::backPressDeactivateObjects)
        .Method("TabButton_HideTabsAndShowBackButton", &UI_Manager::TabButton_HideTabsAndShowBackButton)
        .Method("Button_TabsBackClick", &UI_Manager::Button_TabsBackClick)
        .Method("GoBackToMainScreen", &UI_Manager::GoBackToMainScreen)
        .Method("TogglePauseButton", &UI_Manager::TogglePauseButton)
        .Method("ToggleLabelButton", &UI_Manager::ToggleLabelButton);
    // Two separate methods are registered for resetting, so a change to the signature or name of
    // one has to be carried to its own line here.
    kit::ClassOf<Lab, ResetCurrentExperiment>()
        .Field("circulatorySystem", &ResetCurrentExperiment::circulatorySystem)
        .Field("fakeResetButton", &ResetCurrentExperiment::fakeResetButton)
        .Method("Button_ResetButton", &ResetCurrentExperiment::Button_ResetButton)
        .Method("ResetExperimentByTabsBackButton", &ResetCurrentExperiment::ResetExperimentByTabsBackButton);
    // One method and no field: the chain ends at once, and nothing in this class's data is exposed
    // by name.
    kit::ClassOf<Lab, HideContextualsByLabelsToggle>().Method(
        "HideContextualByLabelsToggleButton", &HideContextualsByLabelsToggle::HideContextualByLabelsToggleButton);

    // Each method is passed as a plain &Class::Name. Adding an overload of SwitchToCamera or
    // SetCamerasToStarting would leave that expression without a single type, and the line would
    // then need a cast to pick one.
    kit::ClassOf<Lab, GameController>()
        .Field("useCaseCamera", &GameController::useCaseCamera)
        .Field("animationCamera", &GameController::animationCamera)
        .Field("labObject", &GameController::labObject)
        .Field("cam_LTFR_parent", &GameController::cam_LTFR_parent)
        .Method("SwitchToCamera", &GameController::SwitchToCamera)
        .Method("SetCamerasToStarting", &GameController::SetCamerasToStarting);
    using Zoom = CameraZoomInOutSliderContainer;
    // Zoom stands for CameraZoomInOutSliderContainer in C++ only. The step value is exposed beside
    // the object references, so a value held outside the code may depend on its name and type as
    // much as on its default.
    kit::ClassOf<Lab, Zoom>()
        .Field("slider", &Zoom::slider)
        .Field("zoomInButton", &Zoom::zoomInButton)
        .Field("zoomOutButton", &Zoom::zoomOutButton)
        .Field("mainCam", &Zoom::mainCam)
        .Field("animationCam", &Zoom::animationCam)
        .Field("step", &Zoom::step)
        .Method("Button_ZoomIn", &Zoom::Button_ZoomIn)
        .Method("Button_ZoomOut", &Zoom::Button_ZoomOut)
        .Method("SetDefaultZoomValues", &Zoom::SetDefaultZoomValues);
    // The leading underscore belongs to the registered name, so "_sensitivity" and "sensitivity"
    // are different strings.
    kit::ClassOf<Lab, ObjectRotator>().Field("_sensitivity", &ObjectRotator::_sensitivity);

    using Panel = AnimPlayPauseTextRelated;
    // "pauseButton" is also a field name in UI_Manager's chain. The two don't clash, because each
    // name is registered on the class its chain was opened for.
    kit::ClassOf<Lab, Panel>()
        .Field("uiCanvas", &Panel::uiCanvas)
        .Field("playButton", &Panel::playButton)
        .Field("pauseButton", &Panel::pauseButton)
        .Field("previousButton", &Panel::previousButton)
        .Field("nextButton", &Panel::nextButton)
        .Field("textPanel", &Panel::textPanel)
        .Field("hintText", &Panel::hintText)
        .Method("HideText", &Panel::HideText)
        .Method("ActivatePreviousNextButton", &Panel::ActivatePreviousNextButton);
    using Anims = CirculatorySystemAnimations;
    // The field here is "animPlayPauseRelated", while CirculatorySystem has "animPlayPasueRel" and
    // ShowHeartAnimationsTexts has "animPlayPauseTextRel". The three strings aren't
    // interchangeable; copy each exactly from its own class.
    kit::ClassOf<Lab, Anims>()
        .Field("nonAnimChild", &Anims::nonAnimChild)
        .Field("animatorCompChild", &Anims::animatorCompChild)
        .Field("circulatoryAnimationClips", &Anims::circulatoryAnimationClips)
        .Field("playAnim_Button", &Anims::playAnim_Button)
        .Field("animPlayPauseRelated", &Anims::animPlayPauseRelated)
        .Method("Button_OnNextClicked", &Anims::Button_OnNextClicked)
        .Method("Button_OnPreviousClicked", &Anims::Button_OnPreviousClicked);
    // The spelling "animPlayPasueRel" is the same in string and member. Renaming the member for
    // tidiness must leave the string alone unless the data that uses it changes too.
    kit::ClassOf<Lab, CirculatorySystem>()
        .Field("nonAnimation", &CirculatorySystem::nonAnimation)
        .Field("animationRelated", &CirculatorySystem::animationRelated)
        .Field("humanModel", &CirculatorySystem::humanModel)
        .Field("humanLabels", &CirculatorySystem::humanLabels)
        .Field("theHeart", &CirculatorySystem::theHeart)
        .Field("theHeartLabels", &CirculatorySystem::theHeartLabels)
        .Field("animPlayPasueRel", &CirculatorySystem::animPlayPasueRel)
        .Method("ResetCirculatorySystem", &CirculatorySystem::ResetCirculatorySystem);
    // Fields only, so no method of this class can be reached by name through this registration.
    // "humanModelLabels" and "heartModelLabels" differ from CirculatorySystem's "humanLabels" and
    // "theHeartLabels", so lines can't be moved between the two chains unchanged.
    kit::ClassOf<Lab, ActivateHeart>()
        .Field("humanModel", &ActivateHeart::humanModel)
        .Field("humanModelLabels", &ActivateHeart::humanModelLabels)
        .Field("heartModel", &ActivateHeart::heartModel)
        .Field("heartModelLabels", &ActivateHeart::heartModelLabels)
        .Field("playAnimationButton", &ActivateHeart::playAnimationButton)
        .Field("clickOnHeart", &ActivateHeart::clickOnHeart);
    using Texts = ShowHeartAnimationsTexts;
    // Steps 1 to 7 each need two lines, a field "step_N" and a method "Trigger_ShowStep_N"; a
    // further step needs both. Trigger_HideText carries no number and is registered once.
    kit::ClassOf<Lab, Texts>()
        .Field("animPlayPauseTextRel", &Texts::animPlayPauseTextRel)
        .Field("step_1", &Texts::step_1)
        .Field("step_2", &Texts::step_2)
        .Field("step_3", &Texts::step_3)
        .Field("step_4", &Texts::step_4)
        .Field("step_5", &Texts::step_5)
        .Field("step_6", &Texts::step_6)
        .Field("step_7", &Texts::step_7)
        .Method("Trigger_ShowStep_1", &Texts::Trigger_ShowStep_1)
        .Method("Trigger_ShowStep_2", &Texts::Trigger_ShowStep_2)
        .Method("Trigger_ShowStep_3", &Texts::Trigger_ShowStep_3)
        .Method("Trigger_ShowStep_4", &Texts::Trigger_ShowStep_4)
        .Method("Trigger_ShowStep_5", &Texts::Trigger_ShowStep_5)
        .Method("Trigger_ShowStep_6", &Texts::Trigger_ShowStep_6)
        .Method("Trigger_ShowStep_7", &Texts::Trigger_ShowStep_7)
        .Method("Trigger_HideText", &Texts::Trigger_HideText);
}
