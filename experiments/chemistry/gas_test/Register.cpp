// The gas tests' classes, by the names their scene uses ("GasTest.TestTube").
#include "engine/reflect/Reflect.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/chemistry/gas_test/CameraControls.h"
#include "experiments/chemistry/gas_test/InstructionCards.h"
#include "experiments/chemistry/gas_test/SceneHelpers.h"
#include "experiments/chemistry/gas_test/TestEnvironments.h"
#include "experiments/chemistry/gas_test/UIManager.h"

using namespace GasTest;

// Each string below is the name the scene knows a field or method by, while the member pointer
// beside it is what the compiler checks. A C++ member can therefore be renamed freely as long as
// its string stays as it is. Changing or mistyping a string still compiles but no longer matches
// the scene. Spellings such as "ToggleAllLables" and "instrucionTextToShow" are part of those
// names and have to be kept.
QUILLET_REGISTER(GasTestModule) {
    // The names carry no values, so position alone ties each one to its enumerator, and the list
    // must follow the order in which TestType is declared. A further test also needs its place in
    // FirstStepOf, EnvironmentOf, TabOf, GetTopButtonsActions, kTests and the click table in
    // TestSelectionTabs::Start.
    engine::EnumNames<TestType>({"Chlorine", "HCL", "SulphurDioxide", "HydrogenSulphide", "Ammonia", "WaterVapour"});
    // Classes that get no field or method entries of their own in this module. Their names aren't
    // repeated here because each class carries its own: TasksManager, for instance, passes
    // "TasksManager" to Lab::Thin. A class that has to expose a member to the scene needs a
    // ClassOf chain like those below.
    kit::RegisterThin<Lab, MoveInCurvePath, ContextualHighlightIndex, ContextualHighlightToast, CustomHighlightToast,
                      Timer, EquationUnit, EquationsDisplayer, PopUpMessage, Label, Nameplate, NameplatesParent,
                      AlwaysLookAtCamera, FillingLiquidEffect, TestTube, Beaker, TubeCork, Dropper, ConicalFlask,
                      ColorChanger, LitmusPaper, HydratedCopperSulphate, SmokeEffect, SmellSignDisplayer, ShowSmell,
                      BunsenBurner, GasesTestEnvironment, TasksManager, ExperimentOverNotifier, MouseMovement,
                      CameraSwitch, StirringRod, Stirrer, Pipette, Spatula, Liquid, Powder, FilterPaper,
                      ChangeSpriteAlphaGradually, Precipitate, CameraZoom, CameraOrbit>();
    // The scene may leave timer unset, since CommonForAllTests::Start then looks for a Timer among
    // the object's children.
    kit::ClassOf<Lab, CommonForAllTests>()
        .Field("timer", &CommonForAllTests::timer)
        .Method("ResetForCurrentTestEnvironment", &CommonForAllTests::ResetForCurrentTestEnvironment);
    using E = TestsSetupEnvironments;
    // currentTestEnvironment, previousTestEnvironment and labels have no entry because the
    // switcher fills them while it runs. An environment field left empty in the scene makes
    // EnvironmentOf return null for that test, and picking its tab then logs a message and leaves
    // the environment on show where it is.
    kit::ClassOf<Lab, E>()
        .Field("commonForAllTests", &E::commonForAllTests)
        .Field("chlorine_TestEnv", &E::chlorine_TestEnv)
        .Field("hcl_TestEnv", &E::hcl_TestEnv)
        .Field("sulphurDioxide_TestEnv", &E::sulphurDioxide_TestEnv)
        .Field("hydrogenSulphide_TestEnv", &E::hydrogenSulphide_TestEnv)
        .Field("ammonia_TestEnv", &E::ammonia_TestEnv)
        .Field("waterVapour_TestEnv", &E::waterVapour_TestEnv)
        .Field("isShowingLabels", &E::isShowingLabels)
        .Method("ResetCurrentTestEnvironment", &E::ResetCurrentTestEnvironment)
        .Method("DeactivateCurrentTestEnvironment", &E::DeactivateCurrentTestEnvironment)
        .Method("HideAllTestEnvironments", &E::HideAllTestEnvironments)
        .Method("ToggleAllLables", &E::ToggleAllLables);
    using T = TestSelectionTabs;
    // TestSelectionTabs::Start already attaches the six OnClick methods to their buttons in code.
    // A button that also called its method by name from the scene would run Pick twice for one
    // press. The two colours have defaults in the class, opaque green for the picked tab and
    // opaque white for the others, which hold unless the scene gives its own.
    kit::ClassOf<Lab, T>()
        .Field("chlorine_Btn", &T::chlorine_Btn)
        .Field("hcl_Btn", &T::hcl_Btn)
        .Field("sulphurDioxide_Btn", &T::sulphurDioxide_Btn)
        .Field("hydrogenSulphide_Btn", &T::hydrogenSulphide_Btn)
        .Field("ammonia_Btn", &T::ammonia_Btn)
        .Field("waterVapour_Btn", &T::waterVapour_Btn)
        .Field("selectedColor", &T::selectedColor)
        .Field("normalColor", &T::normalColor)
        .Field("experimentStand", &T::experimentStand)
        .Method("OnClick_ChlorineTab", &T::OnClick_ChlorineTab)
        .Method("OnClick_HCLTab", &T::OnClick_HCLTab)
        .Method("OnClick_SulphurDioxideTab", &T::OnClick_SulphurDioxideTab)
        .Method("OnClick_HydrogenSulphideTab", &T::OnClick_HydrogenSulphideTab)
        .Method("OnClick_AmmoniaTab", &T::OnClick_AmmoniaTab)
        .Method("OnClick_WaterVapourTab", &T::OnClick_WaterVapourTab)
        .Method("ToggleExperimentStand", &T::ToggleExperimentStand)
        .Method("ResetContextualHighlightingForCurrentTab", &T::ResetContextualHighlightingForCurrentTab);
    // buttonComp has no entry because Start takes the Button from the component's own object.
    kit::ClassOf<Lab, ResetContextualByResetButton>().Method("OnResetButtonClicked",
                                                              &ResetContextualByResetButton::OnResetButtonClicked);
    // testEnvSetup and testSelectionTabs have no entry; UIManager::Start fills them from the two
    // classes' instances. ResetCurrentTestEnvironment is registered here and on
    // TestsSetupEnvironments, and the two differ: this one does nothing while isInstructionActive
    // is set and also sends the guidance back to its first step, while the switcher's resets the
    // bench in either mode.
    kit::ClassOf<Lab, UIManager>()
        .Field("isInstructionActive", &UIManager::isInstructionActive)
        .Field("instructionShowButton", &UIManager::instructionShowButton)
        .Field("playPause_Btn", &UIManager::playPause_Btn)
        .Field("back_Btn", &UIManager::back_Btn)
        .Field("loadingImage", &UIManager::loadingImage)
        .Field("resetToDoAgainPopup", &UIManager::resetToDoAgainPopup)
        .Field("instructionHintObjects", &UIManager::instructionHintObjects)
        .Method("ToggleLables", &UIManager::ToggleLables)
        .Method("ResetALLtestEnvironments", &UIManager::ResetALLtestEnvironments)
        .Method("ResetCurrentTestEnvironment", &UIManager::ResetCurrentTestEnvironment)
        .Method("ToggleResetExperimentPopUp", &UIManager::ToggleResetExperimentPopUp)
        .Method("DeactivateCurrentTestEnv", &UIManager::DeactivateCurrentTestEnv)
        .Method("PauseResume", &UIManager::PauseResume)
        .Method("ActivateExperimentOverResetToDoAgain", &UIManager::ActivateExperimentOverResetToDoAgain)
        .Method("SetIsInstructionActive", &UIManager::SetIsInstructionActive)
        .Method("OnClick_BackButton", &UIManager::OnClick_BackButton)
        .Method("ShowNextInstructionIfInstActive", &UIManager::ShowNextInstructionIfInstActive);
    // Tied to CardStep by position, like the test names above. A name put in after "Tab" would
    // move "Task" from index 2 to 3 and shift all that follow, so the enum has to change in the
    // same place.
    engine::EnumNames<CardStep>({"None", "Tab", "Task", "Reload", "LeftView", "FrontView", "Zoom", "Orbit"});
    // A plain record rather than a component, so its name is passed here as a string instead of
    // coming from the class.
    kit::RecordOf<Lab, InstructionSet>("InstructionSet")
        .Field("name", &InstructionSet::name)
        .Field("instrucionTextToShow", &InstructionSet::instrucionTextToShow)
        .Field("targetPos", &InstructionSet::targetPos)
        .Field("handImgPosition", &InstructionSet::handImgPosition)
        .Field("handImageRotation", &InstructionSet::handImageRotation)
        .Field("androidInstPos", &InstructionSet::androidInstPos)
        .Field("waitTime", &InstructionSet::waitTime)
        .Field("nextStep", &InstructionSet::nextStep)
        .Field("stepTest", &InstructionSet::stepTest)
        .Field("stepTask", &InstructionSet::stepTask);
    using D = InstructionDisplayer;
    kit::ClassOf<Lab, D>()
        .Field("textChild", &D::textChild)
        .Field("nextBtn", &D::nextBtn)
        .Field("instNumAndWaitTime_Text", &D::instNumAndWaitTime_Text)
        .Field("timerText", &D::timerText)
        .Method("HideInstruction", &D::HideInstruction)
        .Method("ToggleNextButton", &D::ToggleNextButton);
    using MI = MasterInstructionManager;
    kit::ClassOf<Lab, MI>()
        .Field("instrDisplayer", &MI::instrDisplayer)
        .Field("allTasksManagers", &MI::allTasksManagers)
        .Field("allInstructions", &MI::allInstructions)
        .Field("showInstructions", &MI::showInstructions)
        .Method("StartInstructionMode", &MI::StartInstructionMode)
        .Method("StartAtInstruction", &MI::StartAtInstruction)
        .Method("DisplayNextInstruction", &MI::DisplayNextInstruction)
        .Method("ExitInstructionMode", &MI::ExitInstructionMode)
        .Method("SetNamesWithNumber", &MI::SetNamesWithNumber);
    // This entry must keep the name "Deactivate": AutoDeactivate::OnEnable asks for the call by
    // that string through Invoke, with a delay of kAfter, 2 seconds. A different string here would
    // no longer match that request.
    kit::ClassOf<Lab, AutoDeactivate>().Method("Deactivate", &AutoDeactivate::Deactivate);
    // Only the field needs a name. OnPointerEnter and OnPointerExit override the engine's pointer
    // interfaces and are reached through those.
    kit::ClassOf<Lab, PointerDrag>().Field("EnlargedObj", &PointerDrag::EnlargedObj);
    using Z = CameraZoomInOutSliderContainer;
    kit::ClassOf<Lab, Z>()
        .Field("zoomIn_Btn", &Z::zoomIn_Btn)
        .Field("zoomOut_Btn", &Z::zoomOut_Btn)
        .Field("zoomSlider", &Z::zoomSlider)
        .Method("ToggleInteractable", &Z::ToggleInteractable);
}
