/*
 * Switches the mole bench between its three activities and puts each one back to its start. A tab
 * press turns the camera to the front, shows its table through ShowTables, runs the resets and
 * jumps the guidance to the activity's first step. ShowTables has to run before the resets,
 * because it sets volumeButtonClicked, which ResetMoleByVolume reads to decide on its canvas. The
 * resets also drive the tour: one that finds its own reset card showing swaps it for the card that
 * comes next.
 */
#include "experiments/chemistry/mole/MoleType.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "experiments/chemistry/mole/BeakerController.h"
#include "experiments/chemistry/mole/CameraSwitchMole.h"
#include "experiments/chemistry/mole/DigitalScaleController.h"
#include "experiments/chemistry/mole/DropDownHandler.h"
#include "experiments/chemistry/mole/Fields.h"
#include "experiments/chemistry/mole/Instructions.h"
#include "experiments/chemistry/mole/Substance.h"
#include "experiments/chemistry/mole/UIManagerMole.h"
#include "experiments/chemistry/mole/Volume.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"

namespace Mole {

// References left unset in the scene are skipped, so the list can be shorter than eight and holds
// no null. The pointers are borrowed from the scene's objects.
std::vector<Substance*> MoleType::Substances() const {
    std::vector<Substance*> out;
    for (const auto* s : {&uraniumController, &saltController, &cobaltController, &sodiumBi_Controller,
                          &oxygenController, &waterController, &ammoniaController, &ethanolController})
        if (*s) out.push_back(s->get());
    return out;
}

// Callers pass exactly one true, so one table shows and one tab is tinted as pressed. The volume
// canvas is not handled here: TaskOnClickButton2 shows it and ResetMoleByVolume sets it from the
// flag stored below.
void MoleType::ShowTables(bool mass, bool volume, bool balance) {
    kit::Show(table1, mass);
    kit::Show(moleByMass_Canvas, mass);
    kit::Show(moleByBalance_Canvas, balance);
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

// The mass bench itself is not reset here; the other two tabs reset it when they open. Pressing
// this tab while already on it therefore keeps the chosen substance and the typed values.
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
    // All three activities' steps sit in one guidance list, so the tab jumps to its own first step
    // from wherever the student was.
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
    // The volume reset comes after ShowTables has set volumeButtonClicked, so it leaves the canvas
    // showing.
    ResetMoleByVolume();
    ResetMoleByMass();
    ResetMoleByBalance();
    // This has to follow the resets: if the tour was at the mass reset card, ResetMoleByMass has
    // just shown this very card, and the tab press is what it asks for.
    Instructions::ShowCard(&Instructions::volumeInstruction, false);
    // In the tour the press counts as the step done, so the temperature card follows and both
    // condition buttons are unlocked for it.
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

void MoleType::TaskOnClickButton3() {
    if (cameraSwitchMole) cameraSwitchMole->FrontCameraView();
    ShowTables(false, false, true);
    if (UIManagerMole* top = uIManagerMole.get()) {
        top->isClicked = true;
        kit::Show(top->volumeFormula, false);
        kit::Show(top->massFormula, false);
    }
    ResetMoleByVolume();
    ResetMoleByMass();
    ResetMoleByBalance();
    // As with the volume tab, this follows the resets because ResetMoleByVolume may just have
    // shown the balance card.
    Instructions::ShowCard(&Instructions::balanceInstruction, false);
    if (Instructions::Running()) {
        Instructions::ShowCard(&Instructions::selectElement1Instruction, true);
        if (dropDownHandler && dropDownHandler->dropDown1) dropDownHandler->dropDown1->interactable = true;
    } else {
        Instructions::ShowCard(&Instructions::selectElement1Instruction, false);
    }
    kit::JumpToStep(kChooseSubstances);
}

// Runs from the reset and from the volume and balance tabs, so it has to work from any stage of
// the weighing, with or without the tour.
void MoleType::ResetMoleByMass() {
    if (DigitalScaleController* scale = digitalScaleController.get()) {
        scale->Show(0, false);
        SetClickable(scale->zeroButton.get(), true);
    }
    if (beakerController) beakerController->ResetToStart();
    // Choosing a substance hides its stand, and a substance's own reset does not show it again. It
    // comes back here through uraniumController's reference alone.
    if (uraniumController) kit::Show(uraniumController->stand, true);
    for (Substance* s : Substances()) s->ResetToStart();
    // Only a reset made while the tour asks for one moves the tour on: the volume card shows, its
    // tab is unlocked and the mass tab is locked. Any other reset hides both cards.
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
    // The same handover as in the mass reset, one activity later: the balance card and its tab
    // take over from the volume tab.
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

// Without a dropdown handler nothing is done, and the tour's cards at the end stay as they are
// too.
void MoleType::ResetMoleByBalance() {
    DropDownHandler* d = dropDownHandler.get();
    if (!d) return;
    kit::Show(d->image1, true);
    kit::Show(d->solution, false);
    if (d->submitButton) TintButton(d->submitButton->gameObject(), kWhite);
    for (const auto* o : {&d->inputFieldImage, &d->question, &d->notes}) kit::Show(*o, false);
    d->ResetInputFields();
    if (d->name1) d->name1->text = "";
    if (d->name2) d->name2->text = "";
    engine::Transform* bench = table3 ? table3->transform() : nullptr;
    // The count comes from firstList; the size check inside keeps a shorter secondList from being
    // read past its end.
    for (size_t i = 0; i < d->firstList.size(); ++i) {
        for (const auto& [list, place] : {std::pair{&d->firstList, engine::Vector3{-6.132f, 1.801f, 2.397f}},
                                          std::pair{&d->secondList, engine::Vector3{-5.762001f, 1.812f, 2.393f}}}) {
            engine::GameObject* entry = i < list->size() ? (*list)[i].get() : nullptr;
            if (!entry) continue;
            entry->SetActive(false);
            // The two places are measured in table3's frame, so an entry goes back under that
            // table before it is placed.
            if (bench) entry->transform()->SetParent(bench, false);
            entry->transform()->localPosition = place;
        }
    }
    // The dropdowns' values are read here, before the loop below sets them to 0. Only 1 to 3 name
    // a substance: a value of 2 stops entry 2's animation and shows its first child again, while
    // 0, also used for a missing dropdown, is skipped.
    for (const auto* pair : {&d->firstList, &d->secondList}) {
        const auto& drop = pair == &d->firstList ? d->dropDown1 : d->dropDown2;
        int v = drop ? drop->value() : 0;
        if (v < 1 || v > 3 || v >= static_cast<int>(pair->size())) continue;
        Animate((*pair)[v].get(), false);
        kit::Show(kit::ChildIfAny((*pair)[v].get(), 0), true);
    }
    for (const auto* drop : {&d->dropDown1, &d->dropDown2})
        if (*drop) {
            (*drop)->interactable = true;
            (*drop)->set_value(0);
        }
    // Back to the swing's first pose at once: a reset in mid-swing leaves the beam and the pans level.
    Animate(d->balanceScale.get(), true, DropDownHandler::kBalanceState);
    // An update of zero seconds applies the first pose without moving time on; it has to come
    // before the next line turns the animation off.
    if (auto* a = d->balanceScale ? d->balanceScale->GetComponent<engine::Animator>() : nullptr) a->Update(0);
    Animate(d->balanceScale.get(), false);
    kit::Show(d->generateQuestion, true);
    d->isClicked = false;
    d->StopAllCoroutines();
    // The beam and pans are levelled after the animation and the coroutines have stopped, so
    // neither can move them again afterwards.
    if (d->beamBalance) d->beamBalance->transform()->localRotation = engine::Quaternion::Euler(0, 0, 0);
    if (d->plate1) d->plate1->transform()->localPosition = {0, 0, 0};
    if (d->plate2) d->plate2->transform()->localPosition = {0, 0, 0};
    for (const auto* plate : {&d->plate1, &d->plate2})
        kit::Show(kit::ChildIfAny(kit::ChildIfAny(plate->get(), 0), 0), false);
    // Balance is the last activity, so its reset leads to the closing card and unlocks no further
    // tab.
    if (Instructions::Running() && Instructions::CardShown(&Instructions::balResetInstruction)) {
        Instructions::ShowCard(&Instructions::balResetInstruction, false);
        Instructions::ResetButtonUsable(false);
        Instructions::ShowCard(&Instructions::exploredInstruction, true);
    } else {
        Instructions::ShowCard(&Instructions::exploredInstruction, false);
        Instructions::ShowCard(&Instructions::balResetInstruction, false);
    }
}

}  // namespace Mole
