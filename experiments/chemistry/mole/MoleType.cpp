#include "experiments/chemistry/mole/MoleType.h"

#include "engine/core/Log.h"
#include "experiments/chemistry/mole/BeakerController.h"
#include "experiments/chemistry/mole/CameraSwitchMole.h"
#include "experiments/chemistry/mole/DigitalScaleController.h"
#include "experiments/chemistry/mole/Fields.h"
#include "experiments/chemistry/mole/Instructions.h"
#include "experiments/chemistry/mole/Substance.h"
#include "experiments/chemistry/mole/UIManagerMole.h"
#include "experiments/chemistry/mole/Volume.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"

namespace Mole {

std::vector<Substance*> MoleType::Substances() const {
    std::vector<Substance*> out;
    for (const auto* s : {&uraniumController, &saltController, &cobaltController, &sodiumBi_Controller,
                          &oxygenController, &waterController, &ammoniaController, &ethanolController})
        if (*s) out.push_back(s->get());
    return out;
}

void MoleType::ShowTables(bool mass, bool volume, bool balance) {
    kit::Show(table1, mass);
    kit::Show(moleByMass_Canvas, mass);
    kit::Show(table2, volume);
    kit::Show(table3, balance);
    massButtonClicked = mass;
    volumeButtonClicked = volume;
    balanceButtonClicked = balance;
    TintButton(moleByMass_Button.get(), mass ? buttonClickColor : buttonUnClickColor);
    TintButton(moleByVolume_Button.get(), volume ? buttonClickColor : buttonUnClickColor);
    TintButton(moleByBalance_Button.get(), balance ? buttonClickColor : buttonUnClickColor);
    kit::Show(formulaImage, true);
}

void MoleType::Start() {
    ShowTables(true, false, false);
    engine::Log::Info("Tables are inactive");
    if (cameraSwitchMole) cameraSwitchMole->FrontCameraView();
}

void MoleType::TaskOnClickButton1() {
    if (cameraSwitchMole) cameraSwitchMole->FrontCameraView();
    ShowTables(true, false, false);
    engine::Log::Info("TaskOnClickButton1()");
    if (UIManagerMole* top = uIManagerMole.get()) {
        top->isClicked = true;
        kit::Show(top->volumeFormula, false);
        kit::Show(top->balanceFormula, false);
    }
    ResetMoleByVolume();
    ResetMoleByBalance();
    kit::JumpToStep(kChooseSubstance);
}

void MoleType::TaskOnClickButton2() {
    if (cameraSwitchMole) cameraSwitchMole->FrontCameraView();
    ShowTables(false, true, false);
    kit::Show(moleByVolume_Canvas, true);
    engine::Log::Info("TaskOnClickButton2()");
    if (UIManagerMole* top = uIManagerMole.get()) {
        top->isClicked = true;
        kit::Show(top->massFormula, false);
        kit::Show(top->balanceFormula, false);
    }
    ResetMoleByVolume();
    ResetMoleByMass();
    ResetMoleByBalance();
    Instructions::ShowCard(&Instructions::volumeInstruction, false);
    if (Instructions::Running()) {
        Instructions::ShowCard(&Instructions::selectTemperatureInstruction, true);
        if (select_Temperature) {
            SetClickable(select_Temperature->ntp.get(), true);
            SetClickable(select_Temperature->stp.get(), true);
        }
    } else {
        Instructions::ShowCard(&Instructions::selectTemperatureInstruction, false);
    }
    kit::JumpToStep(kChooseConditions);
}

void MoleType::TaskOnClickButton3() {}

void MoleType::ResetMoleByMass() {
    if (DigitalScaleController* scale = digitalScaleController.get()) {
        scale->Show(0, false);
        SetClickable(scale->zeroButton.get(), true);
    }
    if (beakerController) beakerController->ResetToStart();
    if (uraniumController) kit::Show(uraniumController->stand, true);
    for (Substance* s : Substances()) s->ResetToStart();
    if (Instructions::Running() && Instructions::CardShown(&Instructions::resetInstruction)) {
        Instructions::ShowCard(&Instructions::resetInstruction, false);
        Instructions::ResetButtonUsable(false);
        Instructions::ShowCard(&Instructions::volumeInstruction, true);
        SetClickable(moleByVolume_Button.get(), true);
        SetClickable(moleByMass_Button.get(), false);
    } else {
        Instructions::ShowCard(&Instructions::resetInstruction, false);
        Instructions::ShowCard(&Instructions::volumeInstruction, false);
    }
}

void MoleType::ResetMoleByVolume() {
    if (calculateVolume) calculateVolume->ResetToStart();
    // The volume panel stays with its tab: the mass and balance tabs hide it.
    kit::Show(moleByVolume_Canvas, volumeButtonClicked);
    if (select_Temperature) select_Temperature->ResetToStart();
    if (calculateVolume) kit::Show(calculateVolume->tabletImage1, false);
    if (releaseGas) releaseGas->ResetToStart();
    if (Instructions::Running() && Instructions::CardShown(&Instructions::volResetInstruction)) {
        Instructions::ShowCard(&Instructions::volResetInstruction, false);
        Instructions::ResetButtonUsable(false);
        Instructions::ShowCard(&Instructions::balanceInstruction, true);
        SetClickable(moleByBalance_Button.get(), true);
        SetClickable(moleByVolume_Button.get(), false);
    } else {
        Instructions::ShowCard(&Instructions::volResetInstruction, false);
        Instructions::ShowCard(&Instructions::balanceInstruction, false);
    }
}

void MoleType::ResetMoleByBalance() {}

}  // namespace Mole
