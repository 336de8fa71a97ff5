/*
 * Leads the student through the mass, volume and balance benches as a chain of cards. A Next
 * handler typically hides its card, does the step in the student's place where it is still undone,
 * and shows or unlocks what follows. OnClickInstruction first locks the bench, so the steps can
 * free one control after another; onClickCloseButton frees it again. The benches' own code moves
 * the same cards through the static ShowCard and CardShown, so parts of the chain, such as the
 * balance reset card, are put up from there. The visible closeButton is the shared sign that the
 * tour is on.
 */
#include "experiments/chemistry/mole/Instructions.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "experiments/chemistry/mole/BeakerController.h"
#include "experiments/chemistry/mole/CameraSwitchMole.h"
#include "experiments/chemistry/mole/DigitalScaleController.h"
#include "experiments/chemistry/mole/DropDownHandler.h"
#include "experiments/chemistry/mole/Fields.h"
#include "experiments/chemistry/mole/MoleType.h"
#include "experiments/chemistry/mole/Substance.h"
#include "experiments/chemistry/mole/UIManagerMole.h"
#include "experiments/chemistry/mole/Volume.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/tour/GuidanceHandOver.h"

namespace Mole {

void SetClickable(engine::Button* b, bool on) {
    if (b) b->interactable = on;
}

void SetClickable(engine::GameObject* go, bool on) {
    // An object without a Button passes null to the overload above, which ignores it.
    if (go) SetClickable(go->GetComponent<engine::Button>(), on);
}

// No separate flag is kept: showing or hiding closeButton is what starts or ends the tour for all
// who ask here, so it must not be toggled for looks alone.
bool Instructions::Running() { return instance && kit::Shown(instance->closeButton); }

// Card is a pointer to one of this class's members, applied to the live instance. Without an
// instance nothing happens, so the benches can call this without checking for a tour.
void Instructions::ShowCard(Card card, bool on) {
    if (instance) kit::Show(instance.get()->*card, on);
}

bool Instructions::CardShown(Card card) { return instance && kit::Shown(instance.get()->*card); }

void Instructions::ResetButtonUsable(bool on) {
    if (instance) SetClickable(instance->resetButton.get(), on);
}

namespace {
// Text the student has already typed is kept; the sample answer goes in only where the field is
// empty.
void TypeIfEmpty(engine::InputField* f, const char* text) {
    if (f && f->text().empty()) f->set_text(text);
}
// Covers dropdowns alone. The version for input fields is called as Mole::Usable below, and that
// qualified name finds the one declared in Fields.h.
void Usable(engine::Dropdown* d, bool on) {
    if (d) d->interactable = on;
}
// Does for the bench's objects what SetClickable does for buttons: the substances, the beaker and
// the gas cylinders are held back through their colliders.
void Collider(engine::GameObject* go, bool on) {
    if (go) kit::SetColliders(go, on);
}
}  // namespace

// The flag ntp_Selected picks the rtp fields and submit button; when it is off, or the bench is
// not set, the callers turn to the stp ones.
bool Instructions::Rtp() const {
    return moleType && moleType->select_Temperature && moleType->select_Temperature->ntp_Selected;
}

void Instructions::Objective(bool on) {
    kit::Show(objective, on);
    // On hiding, null is passed for the state, so the animator is switched off without starting
    // the animation again.
    Animate(objective.get(), on, on ? "Objective" : nullptr);
}

void Instructions::HideCards() {
    // A card added to the tour has to be added here too, or it would stay on screen when the tour
    // is closed halfway. The objective is left out because onClickCloseButton puts it away through
    // Objective(false).
    for (Card c : {&Instructions::cameraViewInstructionLeft, &Instructions::cameraViewInstructionRight,
                   &Instructions::exploredInstruction, &Instructions::selectMassElement,
                   &Instructions::noticeBoardInstruction, &Instructions::clickOnBeakerInstruction,
                   &Instructions::clickOnZeroInstruction, &Instructions::formulaInstruction,
                   &Instructions::resetInstruction, &Instructions::hoveringInstruction,
                   &Instructions::enterMoleInstruction, &Instructions::enterGramsInstruction,
                   &Instructions::submitInstruction, &Instructions::dispensingInstruction,
                   &Instructions::volumeInstruction, &Instructions::selectTemperatureInstruction,
                   &Instructions::selectGasInstruction, &Instructions::volume_NoticeBoardInstruction,
                   &Instructions::formulaInstructionVol, &Instructions::volMoleInstruction,
                   &Instructions::volGramsInstruction, &Instructions::volSubmitInstruction,
                   &Instructions::observeInstruction, &Instructions::volResetInstruction,
                   &Instructions::balanceInstruction, &Instructions::selectElement1Instruction,
                   &Instructions::selectElement2Instruction, &Instructions::generateQuestionInstruction,
                   &Instructions::balNoticeBoardInstruction, &Instructions::balFormulaInstruction,
                   &Instructions::balEnterMoleInstruction, &Instructions::balEnterGrams1_Instruction,
                   &Instructions::balEnterGrams2_Instruction, &Instructions::balSubmitButtonInstruction,
                   &Instructions::balObserveInstruction, &Instructions::balResetInstruction})
        kit::Show(this->*c, false);
}

// Works both ways over the same controls, so whatever the tour locks here is freed by the same
// call with false. moleByMass_Button is not among them: onClickMassResetNext turns it off and
// onClickCloseButton turns it on by itself.
void Instructions::LockBench(bool locked) {
    MoleType* m = moleType.get();
    if (!m) return;
    bool on = !locked;
    if (CameraSwitchMole* v = m->cameraSwitchMole.get())
        for (engine::Button* b : {v->frontButton.get(), v->leftButton.get(), v->rightButton.get(), v->topButton.get()})
            SetClickable(b, on);
    SetClickable(m->moleByVolume_Button.get(), on);
    SetClickable(m->moleByBalance_Button.get(), on);
    // While the tour runs, the reset button comes back through ResetButtonUsable, as when
    // BalanceScaleAnim has finished.
    SetClickable(resetButton.get(), on);
    SetClickable(m->formulaImage.get(), on);
    if (m->beakerController) Collider(m->beakerController->gameObject(), on);
    for (Substance* s : m->Substances()) {
        Collider(s->gameObject(), on);
        SetClickable(s->submitButton.get(), on);
        Mole::Usable(s->enteredMole.get(), on);
        Mole::Usable(s->enteredGrams.get(), on);
    }
    if (Select_Temperature* t = m->select_Temperature.get()) {
        SetClickable(t->ntp.get(), on);
        SetClickable(t->stp.get(), on);
    }
    // The tour's gas is sulphur dioxide: its cylinder stays pressable.
    for (GasCylinder* g : {m->co2GasController.get(), m->NH3GasController.get()})
        if (g) Collider(g->gameObject(), on);
    // Both the rtp and the stp set are switched, since the temperature may not be chosen yet; the
    // tour's steps later free the set that Rtp() points to.
    if (CalculateVolume* c = m->calculateVolume.get()) {
        for (engine::InputField* f : {c->enterMol.get(), c->enterVol.get(), c->enterMol_stp.get(), c->enterVol_stp.get()})
            Mole::Usable(f, on);
        SetClickable(c->submitButton_rtp.get(), on);
        SetClickable(c->submitButton_stp.get(), on);
    }
    if (DropDownHandler* d = m->dropDownHandler.get()) {
        Usable(d->dropDown1.get(), on);
        Usable(d->dropDown2.get(), on);
        SetClickable(d->generateQuestion.get(), on);
        for (engine::InputField* f : {d->enteredMole.get(), d->inputField1.get(), d->inputField2.get()})
            Mole::Usable(f, on);
        SetClickable(d->submitButton.get(), on);
    }
}

void Instructions::OnClickInstruction() {
    kit::TourTakesTheLead();
    kit::Show(postProcessing, true);
    MoleType* m = moleType.get();
    if (m) m->TaskOnClickButton1();
    LockBench(true);
    // Salt is the substance that the whole mass part of the tour is written around, so its panel
    // is the one opened.
    if (m && m->saltController) kit::Show(m->saltController->moleByMass, true);
    kit::Show(instructions, false);
    // From this line Running() is true, so the three resets below already run as part of the tour.
    kit::Show(closeButton, true);
    Objective(true);
    // The activities start afresh; their resets free the fields and dropdowns again.
    if (m) {
        m->ResetMoleByMass();
        m->ResetMoleByVolume();
        m->ResetMoleByBalance();
    }
}

void Instructions::onClickCloseButton() {
    kit::Show(postProcessing, false);
    // Hidden ahead of the reset below, so that code asking Running() during it no longer finds a
    // tour and does not put cards up again.
    kit::Show(closeButton, false);
    kit::Show(instructions, true);
    Objective(false);
    HideCards();
    LockBench(false);
    if (moleType) {
        // Needed apart from LockBench(false), which does not touch this button; a tour closed in
        // the volume or balance part would otherwise leave the mass bench out of reach.
        SetClickable(moleType->moleByMass_Button.get(), true);
        moleType->TaskOnClickButton1();
        // The guidance starts again at choosing a substance: the mass bench starts again with it, or
        // a tour left with the salt on the scale would ask for a substance the stand no longer shows.
        moleType->ResetMoleByMass();
        if (moleType->saltController) Collider(moleType->saltController->gameObject(), true);
    }
    kit::TourGivesBackTheLead();
}

void Instructions::onClickExitInstruction() {
    // Loads the active scene anew instead of undoing the tour step by step.
    engine::SceneManager::ReloadActiveScene();
}

// ---- the camera cards and mole by mass -------------------------------------------------------------

void Instructions::OnClickObjectiveNext() {
    Objective(false);
    kit::Show(cameraViewInstructionLeft, true);
    // Of the view buttons just the left one is freed, so the student can press it or use Next with
    // the same result.
    if (moleType && moleType->cameraSwitchMole) SetClickable(moleType->cameraSwitchMole->leftButton.get(), true);
}

void Instructions::OnClickCameraViewLeftNext() {
    CameraSwitchMole* v = moleType ? moleType->cameraSwitchMole.get() : nullptr;
    if (v) v->LeftCameraView();
    kit::Show(cameraViewInstructionLeft, false);
    // The member cameraViewInstructionRight holds the card for the front view: its Next is
    // OnClickCameraViewFrontNext.
    kit::Show(cameraViewInstructionRight, true);
    if (v) {
        SetClickable(v->frontButton.get(), true);
        SetClickable(v->leftButton.get(), false);
    }
}

void Instructions::OnClickCameraViewFrontNext() {
    CameraSwitchMole* v = moleType ? moleType->cameraSwitchMole.get() : nullptr;
    if (v) v->FrontCameraView();
    kit::Show(cameraViewInstructionRight, false);
    if (v) SetClickable(v->frontButton.get(), false);
    kit::Show(selectMassElement, true);
    // Salt alone gets its collider back, so no other substance can be picked at this step.
    if (moleType && moleType->saltController) Collider(moleType->saltController->gameObject(), true);
}

void Instructions::OnClickSelectMassElementNext() {
    kit::Show(selectMassElement, false);
    kit::Show(noticeBoardInstruction, true);
    // Next stands in for a press on the salt and takes the same path as one, so both leave the
    // bench in the same state.
    if (moleType && moleType->saltController) moleType->saltController->OnMouseDown();
}

void Instructions::OnClickNoticeBoardNext() {
    kit::Show(noticeBoardInstruction, false);
    kit::Show(clickOnBeakerInstruction, true);
    if (!moleType) return;
    // The salt is locked again as the beaker is freed, so a second press on it cannot disturb the
    // weighing.
    if (moleType->saltController) Collider(moleType->saltController->gameObject(), false);
    if (moleType->beakerController) Collider(moleType->beakerController->gameObject(), true);
}

void Instructions::ClickOnBeakerNext() {
    kit::Show(clickOnBeakerInstruction, false);
    // No next card is shown from here, unlike in most steps: this handler ends with the press on
    // the beaker.
    if (moleType && moleType->beakerController) moleType->beakerController->OnMouseDown();
}

void Instructions::ClickOnZeroNext() {
    kit::Show(clickOnZeroInstruction, false);
    kit::Show(formulaInstruction, true);
    if (!moleType) return;
    // When it accepts the press, ResetScaleText sets the same two cards, so the scale's own button
    // and Next lead to the same place.
    if (moleType->digitalScaleController) moleType->digitalScaleController->ResetScaleText();
    SetClickable(moleType->formulaImage.get(), true);
}

void Instructions::CloseFormula(engine::Ref<engine::GameObject> panel) {
    // A panel that is not open is left alone, and so is isClicked: the flag is set only when a
    // panel was really closed here.
    if (!kit::Shown(panel)) {
        engine::Log::Info("Image is inactive");
        return;
    }
    kit::Show(panel, false);
    if (moleType && moleType->uIManagerMole) moleType->uIManagerMole->isClicked = true;
}

void Instructions::FormulaNext() {
    kit::Show(formulaInstruction, false);
    if (!moleType) return;
    SetClickable(moleType->formulaImage.get(), false);
    // The salt needs its collider for the hovering step that follows; onClickHoveringNext takes it
    // away again.
    if (moleType->saltController) Collider(moleType->saltController->gameObject(), true);
    // Puts away the formula panel if the student opened it and left it standing, so it does not
    // cover the next step.
    if (moleType->uIManagerMole) CloseFormula(moleType->uIManagerMole->massFormula);
    kit::Show(hoveringInstruction, true);
}

void Instructions::onClickHoveringNext() {
    kit::Show(hoveringInstruction, false);
    kit::Show(enterMoleInstruction, true);
    if (!moleType || !moleType->saltController) return;
    Mole::Usable(moleType->saltController->enteredMole.get(), true);
    Collider(moleType->saltController->gameObject(), false);
}

void Instructions::onClickEnterMoleNext() {
    Substance* salt = moleType ? moleType->saltController.get() : nullptr;
    // The sample answers belong together: 1 mole here and 58.5 grams in onClickEnterGramNext, one
    // mole's mass of salt.
    if (salt) TypeIfEmpty(salt->enteredMole.get(), "1");
    kit::Show(enterMoleInstruction, false);
    kit::Show(enterGramsInstruction, true);
    // Grams are unlocked only now, after the moles, which keeps the student to the order of the
    // cards.
    if (salt) Mole::Usable(salt->enteredGrams.get(), true);
}

void Instructions::onClickEnterGramNext() {
    Substance* salt = moleType ? moleType->saltController.get() : nullptr;
    if (salt) TypeIfEmpty(salt->enteredGrams.get(), "58.5");
    kit::Show(enterGramsInstruction, false);
    kit::Show(submitInstruction, true);
    if (salt) SetClickable(salt->submitButton.get(), true);
}

void Instructions::onClickSubmitNext() {
    kit::Show(submitInstruction, false);
    Substance* salt = moleType ? moleType->saltController.get() : nullptr;
    // With no salt or an empty field there is nothing to dispense, so the dispensing card is kept
    // down and no submit is made.
    if (!salt || Empty(salt->enteredMole.get()) || Empty(salt->enteredGrams.get())) {
        kit::Show(dispensingInstruction, false);
        return;
    }
    // Shown before the submit, so that any change the submit makes to the cards comes after it and
    // is kept.
    kit::Show(dispensingInstruction, true);
    salt->OnClickSubmitButton();
}

void Instructions::onClickDispensingNext() { kit::Show(dispensingInstruction, false); }

void Instructions::onClickMassResetNext() {
    // Next does the reset itself, so the button is locked again and cannot repeat it during the
    // volume part.
    SetClickable(resetButton.get(), false);
    kit::Show(resetInstruction, false);
    if (!moleType) return;
    moleType->ResetMoleByMass();
    kit::Show(volumeInstruction, true);
    // Hands the tour over to the next bench: its button is freed and the finished one's is locked,
    // so the student cannot step back. onVolResetNext does the same from volume to balance.
    SetClickable(moleType->moleByVolume_Button.get(), true);
    SetClickable(moleType->moleByMass_Button.get(), false);
}

// ---- mole by volume --------------------------------------------------------------------------------

void Instructions::onClickVolumeNext() {
    if (moleType) moleType->TaskOnClickButton2();
    kit::Show(volumeInstruction, false);
    kit::Show(selectTemperatureInstruction, true);
    if (moleType && moleType->select_Temperature) {
        // Both temperatures are freed here, so the student may try either; Next on the following
        // card takes rtp.
        SetClickable(moleType->select_Temperature->ntp.get(), true);
        SetClickable(moleType->select_Temperature->stp.get(), true);
    }
}

void Instructions::onClickSelectTempNext() {
    kit::Show(selectTemperatureInstruction, false);
    kit::Show(selectGasInstruction, true);
    // The later steps ask Rtp() afresh instead of relying on this call, so they follow whichever
    // choice is in force.
    if (moleType && moleType->select_Temperature) moleType->select_Temperature->rtpSelected();
}

void Instructions::onClickSelectGasNext() {
    kit::Show(selectGasInstruction, false);
    // Sulphur dioxide is the tour's gas, which is why LockBench leaves its cylinder pressable and
    // no collider has to be freed here.
    if (moleType && moleType->so2GasController) moleType->so2GasController->OnMouseDown();
    kit::Show(volume_NoticeBoardInstruction, true);
}

void Instructions::onClickVolNoticeBoardNext() {
    kit::Show(volume_NoticeBoardInstruction, false);
    kit::Show(formulaInstructionVol, true);
    if (moleType) SetClickable(moleType->formulaImage.get(), true);
}

void Instructions::onClickVolFormulaNext() {
    kit::Show(formulaInstructionVol, false);
    if (!moleType) return;
    SetClickable(moleType->formulaImage.get(), false);
    kit::Show(volMoleInstruction, true);
    // Only the moles field of the chosen temperature is freed; the other set stays as it was.
    if (CalculateVolume* c = moleType->calculateVolume.get()) Mole::Usable((Rtp() ? c->enterMol : c->enterMol_stp).get(), true);
    if (moleType->uIManagerMole) CloseFormula(moleType->uIManagerMole->volumeFormula);
}

void Instructions::onVolEnterMoleNext() {
    CalculateVolume* c = moleType ? moleType->calculateVolume.get() : nullptr;
    if (c) TypeIfEmpty((Rtp() ? c->enterMol : c->enterMol_stp).get(), "1");
    kit::Show(volMoleInstruction, false);
    kit::Show(volGramsInstruction, true);
    if (c) Mole::Usable((Rtp() ? c->enterVol : c->enterVol_stp).get(), true);
}

void Instructions::onVolEnterVolumeNext() {
    CalculateVolume* c = moleType ? moleType->calculateVolume.get() : nullptr;
    // Goes with the 1 mole filled in before: 24.4 when Rtp() is true and 22.4 otherwise. The field
    // and the number must come from the same branch, or the sample would be checked against the
    // other temperature.
    if (c) TypeIfEmpty((Rtp() ? c->enterVol : c->enterVol_stp).get(), Rtp() ? "24.4" : "22.4");
    kit::Show(volGramsInstruction, false);
    kit::Show(volSubmitInstruction, true);
    if (c) SetClickable((Rtp() ? c->submitButton_rtp : c->submitButton_stp).get(), true);
}

void Instructions::onVolSubmitNext() {
    kit::Show(volSubmitInstruction, false);
    kit::Show(observeInstruction, true);
    CalculateVolume* c = moleType ? moleType->calculateVolume.get() : nullptr;
    if (!c) return;
    // Must follow the same choice as the fields above, since each submit belongs to its own set of
    // fields.
    if (Rtp())
        c->OnClickSubmitButton_Rtp();
    else
        c->OnClickSubmitButton_Stp();
}

void Instructions::onVolObserveNext() { kit::Show(observeInstruction, false); }

void Instructions::onVolResetNext() {
    SetClickable(resetButton.get(), false);
    kit::Show(volResetInstruction, false);
    if (!moleType) return;
    moleType->ResetMoleByVolume();
    kit::Show(balanceInstruction, true);
    SetClickable(moleType->moleByBalance_Button.get(), true);
    SetClickable(moleType->moleByVolume_Button.get(), false);
}

// ---- mole by balance -------------------------------------------------------------------------------

void Instructions::onBalanceNext() {
    kit::Show(balanceInstruction, false);
    // The balance bench is opened but no card is shown from here.
    if (moleType) moleType->TaskOnClickButton3();
}

void Instructions::onSelectElement1_Next() {
    kit::Show(selectElement1Instruction, false);
    kit::Show(selectElement2Instruction, true);
    DropDownHandler* d = moleType ? moleType->dropDownHandler.get() : nullptr;
    if (!d) return;
    Usable(d->dropDown2.get(), true);
    // A substance the student has already chosen is kept; otherwise value 1, Salt in
    // firstListNames, is taken so that the tour can go on.
    if (d->dropDown1 && d->dropDown1->value() != 0) {
        engine::Log::Info("Dropdown selected");
        return;
    }
    if (d->dropDown1) d->dropDown1->set_value(1);
}

void Instructions::onSelectElement2_Next() {
    kit::Show(selectElement2Instruction, false);
    kit::Show(generateQuestionInstruction, true);
    DropDownHandler* d = moleType ? moleType->dropDownHandler.get() : nullptr;
    if (!d) return;
    // Freed before the check below, which may return early, so the button works whether the choice
    // was the student's or is made here.
    SetClickable(d->generateQuestion.get(), true);
    if (d->dropDown2 && d->dropDown2->value() != 0) {
        engine::Log::Info("Dropdown selected");
        return;
    }
    // Value 1 is Iron in secondListNames.
    if (d->dropDown2) d->dropDown2->set_value(1);
}

void Instructions::onClickGenerateQuestionNext() {
    kit::Show(generateQuestionInstruction, false);
    // The call refuses to build a question while a dropdown still reads 0; the two steps before
    // have filled in any missing choice.
    if (moleType && moleType->dropDownHandler) moleType->dropDownHandler->OnClickGenerateQuestion();
    kit::Show(balNoticeBoardInstruction, true);
}

void Instructions::onClickBalNoticeBoardNext() {
    kit::Show(balNoticeBoardInstruction, false);
    kit::Show(balFormulaInstruction, true);
    if (moleType) SetClickable(moleType->formulaImage.get(), true);
}

void Instructions::onClickBalFormulaNext() {
    if (!moleType) return;
    SetClickable(moleType->formulaImage.get(), false);
    kit::Show(balFormulaInstruction, false);
    kit::Show(balEnterMoleInstruction, true);
    // Generating the question left this field locked, as LockBench may have; it is freed when the
    // student is asked for the moles.
    if (moleType->dropDownHandler) Mole::Usable(moleType->dropDownHandler->enteredMole.get(), true);
    if (moleType->uIManagerMole) CloseFormula(moleType->uIManagerMole->balanceFormula);
}

void Instructions::onClickBalEnterMoleNext() {
    DropDownHandler* d = moleType ? moleType->dropDownHandler.get() : nullptr;
    if (d) TypeIfEmpty(d->enteredMole.get(), "1");
    kit::Show(balEnterMoleInstruction, false);
    kit::Show(balEnterGrams1_Instruction, true);
    if (d) Mole::Usable(d->inputField1.get(), true);
}

void Instructions::onClickBalEnterGram1Next() {
    DropDownHandler* d = moleType ? moleType->dropDownHandler.get() : nullptr;
    if (d) {
        int v = d->dropDown1 ? d->dropDown1->value() : 0;
        // One mole's mass of the chosen left substance, to go with the 1 mole filled in before:
        // value 2 is Water, so "18.0". The numbers must stay equal to those of LeftMolarMass, or
        // the tour's own sample would be marked wrong.
        TypeIfEmpty(d->inputField1.get(), v == 1 ? "58.5" : v == 2 ? "18.0" : "59.0");
    }
    kit::Show(balEnterGrams1_Instruction, false);
    kit::Show(balEnterGrams2_Instruction, true);
    if (d) Mole::Usable(d->inputField2.get(), true);
}

void Instructions::onClickBalEnterGram2Next() {
    DropDownHandler* d = moleType ? moleType->dropDownHandler.get() : nullptr;
    if (d) {
        int v = d->dropDown2 ? d->dropDown2->value() : 0;
        // The same for the right pan, tied to RightMolarMass: value 1 is Iron with "56.0", 2 is
        // Sulphur with "32.0", and anything else takes ethanol's "46.0".
        TypeIfEmpty(d->inputField2.get(), v == 1 ? "56.0" : v == 2 ? "32.0" : "46.0");
    }
    kit::Show(balEnterGrams2_Instruction, false);
    kit::Show(balSubmitButtonInstruction, true);
    if (d) SetClickable(d->submitButton.get(), true);
}

void Instructions::onClickBalSubmitNext() {
    kit::Show(balSubmitButtonInstruction, false);
    if (moleType && moleType->dropDownHandler) moleType->dropDownHandler->OnClickSubmit();
    // Still in time after the submit: BalanceScaleAnim takes this card down only after its waits,
    // which last at least 3 seconds.
    kit::Show(balObserveInstruction, true);
}

// The reset card is not shown from here. BalanceScaleAnim puts it up when it ends, and hides this
// card too if the student has not closed it.
void Instructions::onClickBalObserveNext() { kit::Show(balObserveInstruction, false); }

void Instructions::onClickOnBalResetNext() {
    SetClickable(resetButton.get(), false);
    kit::Show(balResetInstruction, false);
    if (moleType) moleType->ResetMoleByBalance();
    // No further bench is unlocked after the last activity. closeButton is not hidden here, so
    // this step does not end the tour; onClickCloseButton does.
    kit::Show(exploredInstruction, true);
}

}  // namespace Mole
