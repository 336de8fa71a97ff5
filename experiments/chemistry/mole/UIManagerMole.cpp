/*
 * Answers the bar's buttons by asking the bench which activity is active: mass, volume or balance.
 * The formula button toggles that activity's panel and reports the step to the guidance. The reset
 * puts the camera back to the front, resets the one active activity, and a second later moves the
 * guidance back to that activity's early step. With no bench set, both do nothing.
 */
#include "experiments/chemistry/mole/UIManagerMole.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "experiments/chemistry/mole/CameraSwitchMole.h"
#include "experiments/chemistry/mole/MoleType.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/WayBack.h"

namespace Mole {

void UIManagerMole::Awake() {
    Thin::Awake();
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer) kit::Show(backButton, false);
}

void UIManagerMole::FormulaButton() {
    MoleType* bench = moleType.get();
    if (!bench) return;
    engine::Ref<engine::GameObject> panel = bench->massButtonClicked     ? massFormula
                                            : bench->volumeButtonClicked ? volumeFormula
                                            : bench->balanceButtonClicked ? balanceFormula
                                                                          : engine::Ref<engine::GameObject>();
    if (!panel) return;
    kit::Show(panel, isClicked);
    if (isClicked && panel == volumeFormula) kit::ReportStep(kVolumeFormula);
    if (isClicked && panel == balanceFormula) kit::ReportStep(kBalanceFormula);
    // One flag serves the three panels and holds what the next press will do: true shows, false
    // hides. It flips only after a panel was found, so a press with no activity active leaves it
    // unchanged.
    isClicked = !isClicked;
}

void UIManagerMole::Reset() {
    engine::Log::Info("this function use to reset the use-case");
    MoleType* bench = moleType.get();
    if (!bench) return;
    if (bench->cameraSwitchMole) bench->cameraSwitchMole->FrontCameraView();
    if (bench->volumeButtonClicked)
        bench->ResetMoleByVolume();
    else if (bench->balanceButtonClicked)
        bench->ResetMoleByBalance();
    else if (bench->massButtonClicked)
        bench->ResetMoleByMass();
    // The call goes by name, so the string must stay equal to the method's name. The activity
    // flags are read again when it runs, not carried over from here.
    Invoke("ResetContextualHelp", 1);
}

void UIManagerMole::ResetContextualHelp() {
    MoleType* bench = moleType.get();
    if (!bench) return;
    // A reset after the guidance has gone past the activity's last step leaves it where it is.
    int counter = kit::GuidanceCounter();
    if (bench->massButtonClicked && counter <= kit::StepIndex(kWeighed))
        kit::JumpToStep(kChooseSubstance);
    else if (bench->volumeButtonClicked && counter <= kit::StepIndex(kFilled))
        kit::JumpToStep(kChooseConditions);
    else if (bench->balanceButtonClicked && counter <= kit::StepIndex(kBalanced))
        kit::JumpToStep(kChooseSubstances);
}

void UIManagerMole::CloseMe() {
    engine::Log::Info("this function use to close the application");
    kit::TakeTheWayBack(kModule);
}

void UIManagerMole::PlayPause() { engine::Log::Info("this function use to play pause the game"); }

}  // namespace Mole
