/*
 * Runs the blood pressure bench from the choice of a patient to the two recorded pressures. The
 * case flags pick both the cuff animation and the row of kPressureCases that moves the column. A
 * tied cuff lets the bulb work; MercuryLevelUp then raises the level to its limit, and
 * MercuryLevelDown lowers it in two phases told apart by isSystoilicP. The doctor's animator bools
 * and the timed calls link these phases.
 */
#include "experiments/biology/life_processes/BloodPressure.h"

#include "engine/anim/Animator.h"
#include "engine/core/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "experiments/biology/life_processes/Frame.h"
#include "experiments/biology/life_processes/LabFrame.h"
#include "framework/labels/LabelsManager.h"

namespace LifeProcesses {

// A full column stands for 300 mmHg: a fill of 0.5 reads 150, and 0.575 gives 172.5, which reads
// 172.
int GaugeReading(float fill) {
    float mmHg = fill * 100.f * 3.f;
    return static_cast<int>(mmHg);
}

// --- cases and panels ------------------------------------------------------------------------

int BloodPressureC::SelectedCase() const { return isCaseOne ? 0 : isCaseTwi ? 1 : isCaseThree ? 2 : -1; }

// Expects c from 0 to 2, since it also indexes the case objects and buttons; a list too short for
// c is passed over. The bench is reset first, so no patient starts with another's tied cuff or
// raised column.
void BloodPressureC::Choose(int c) {
    ResetBloodPressure();
    isCaseOne = isCaseTwi = isCaseThree = false;
    kit::ShowAll(cases, false);
    auto* ui = UIManegerLifeProcess::instance.get();
    if (ui)
        for (auto& b : casesButton) Tint(b, ui->unClickColor);
    // The reset has untied the cuff, so the guidance goes back to the step that ties it.
    kit::JumpToStep(kCuffStep);
    (c == 0 ? isCaseOne : c == 1 ? isCaseTwi : isCaseThree) = true;
    if (c < int(cases.size())) kit::Show(cases[c], true);
    if (ui && c < int(casesButton.size())) Tint(casesButton[c], ui->clickColor);
}

void BloodPressureC::SphygnomameterReading() {
    kit::Show(readingPanel, true);
    kit::Show(readingButton, false);
}

void BloodPressureC::ExitSphygnomameterReading() {
    kit::Show(readingPanel, false);
    kit::Show(readingButton, true);
}

void BloodPressureC::ExtiStep() { SlideTo(measureSteps, {2650, 0}, 1); }
void BloodPressureC::QuizBP() { kit::Show(quizPanelBP, true); }
void BloodPressureC::ExitQuizBP() { kit::Show(quizPanelBP, false); }

void BloodPressureC::ObserveReadingInst() {
    if (auto* tabs = SelectTabMananger::instance.get())
        if (auto* b = tabs->TabAt(3)) b->interactable = true;
    Interactable(quizBP, true);
}

// Leaves the case flags alone, so the same patient can be measured again. Each behaviour is looked
// up and checked, so the reset also works when the cuff or the bulb is absent.
void BloodPressureC::ResetBloodPressure() {
    ExitQuizBP();
    auto* bulb = BulbClick::instance.get();
    if (bulb) bulb->isSystoilicP = false;
    if (auto* tie = SphygmomanometerTie::instance.get()) {
        tie->ClearAnimations();
        tie->isShygmoSet = false;
    }
    if (bulb) kit::Show(bulb->doctorThink, false);
    ExitSphygnomameterReading();
    if (bulb) bulb->ResetColumn();
}

// --- the cuff --------------------------------------------------------------------------------

void SphygmomanometerTie::ClearAnimations() {
    // Clears the bools of all three patients, whichever is selected, so it does not depend on the
    // case flags.
    for (const char* b : {"ShygmoSet", "ShygmoSetMan", "ShygmoSetWoman"}) SetBool(sphymeterAnim, b, false);
    SetBool(girlAnim, "GirlHSet", false);
    SetBool(manAnim, "ManHSet", false);
    SetBool(womanAnim, "WomanHSet", false);
    for (const char* b : {"DoctorHSet", "BulbPress", "BulbRealease", "BulbKnobPress"})
        SetBool(doctorAnim, b, false);
}

void SphygmomanometerTie::OnMouseDown() {
    if (!isShygmoSet) {
        isShygmoSet = true;
        auto* bp = BloodPressureC::instance.get();
        // With no case selected, the patient's part is left out, but the cuff still counts as tied
        // and the doctor still moves.
        switch (bp ? bp->SelectedCase() : -1) {
            case 0:
                SetBool(sphymeterAnim, "ShygmoSet", true);
                SetBool(girlAnim, "GirlHSet", true);
                break;
            case 1:
                SetBool(sphymeterAnim, "ShygmoSetMan", true);
                SetBool(manAnim, "ManHSet", true);
                break;
            case 2:
                SetBool(sphymeterAnim, "ShygmoSetWoman", true);
                SetBool(womanAnim, "WomanHSet", true);
                break;
            default:
                break;
        }
        SetBool(doctorAnim, "DoctorHSet", true);
        // The call is a toggle, so it is made only while labels are showing; otherwise it would
        // turn them on.
        if (LabelsManager && LabelsManager->isShowingLabel) LabelsManager->OnClick_ToggleShowHideLabels();
        // The tie alone moves the card on: a second press of the tied cuff would skip the bulb's card.
        NextCard();
    }
    kit::ReportStep(kCuffStep);
}

// --- the bulb and the column -----------------------------------------------------------------

void BulbClick::SetFill(float v) {
    if (mercuryLevelImg) mercuryLevelImg->fillAmount = v;
    // The reading is taken back from the image, so the number matches the column drawn even if the
    // image holds something other than v. Without an image, v itself is used.
    float fill = mercuryLevelImg ? mercuryLevelImg->fillAmount : v;
    SetText(pressureReadingText, std::to_string(GaugeReading(fill)));
}

void BulbClick::ResetColumn() {
    // Lets the first squeeze after a reset move the instruction card on again.
    pumped_ = false;
    mercuryLevelIncreament = 0;
    if (mercuryLevelImg) mercuryLevelImg->fillAmount = 0;
    SetText(pressureReadingText, engine::FormatPadded(0, 2));
    SetText(doctorTText, "Pulse Hear");
    SetText(recordMessg, "Record this as the Systolic pressure.");
    SlideTo(recordSP, {0, 0}, 1);
}

void BulbClick::OnMouseDown() {
    auto* tie = SphygmomanometerTie::instance.get();
    // Before the cuff is tied a press does nothing, not even report a step. Afterwards it only
    // starts the squeeze animation; the level itself changes in MercuryLevelUp.
    if (tie && tie->isShygmoSet) {
        kit::Show(doctorThink, true);
        if (auto* bp = BloodPressureC::instance.get()) bp->SphygnomameterReading();
        SetBool(tie->doctorAnim, "BulbPress", true);
        // Only the first squeeze that pumps moves the hint on: before the cuff is tied it still asks for
        // the cuff, and another squeeze would skip the card that asks for Excretion.
        if (!pumped_) NextCard();
        pumped_ = true;
        kit::ReportStep(kBulbStep);
    }
}

// Null while no case is selected, which makes both column methods return without touching the
// level.
static const PressureCase* Selected() {
    auto* bp = BloodPressureC::instance.get();
    int c = bp ? bp->SelectedCase() : -1;
    return c < 0 ? nullptr : &kPressureCases[c];
}

static engine::Animator* Doctor() {
    auto* tie = SphygmomanometerTie::instance.get();
    return tie ? tie->doctorAnim.get() : nullptr;
}

void BulbClick::MercuryLevelUp() {
    const PressureCase* pc = Selected();
    if (!pc) return;
    // Set on each rise, so the fall that follows begins with the systolic phase.
    isSystoilicP = true;
    mercuryLevelIncreament += pc->riseStep;
    SetFill(mercuryLevelIncreament);
    // For the first patient, eight rises of 0.0575 give 0.46, below the limit of 0.5; the ninth
    // gives 0.5175, a reading of 155, and starts the release.
    if (mercuryLevelIncreament >= pc->riseLimit) {
        SetText(doctorTText, "Pulse Disappears");
        if (auto* d = Doctor()) d->SetBool("BulbRealease", true);
        Invoke("Delay", 2.5f);
    }
}

void BulbClick::Delay() {
    if (auto* d = Doctor()) d->SetBool("BulbKnobPress", true);
}

void BulbClick::MercuryLevelDown() {
    const PressureCase* pc = Selected();
    if (!pc) return;
    // The first patient falls from 0.5175 to 0.46, then to 0.4025, which is under 0.42: the
    // systolic reading is 120.
    if (isSystoilicP) {
        mercuryLevelIncreament -= pc->systolicStep;
        SetFill(mercuryLevelIncreament);
        if (mercuryLevelIncreament <= pc->systolicLimit) {
            isSystoilicP = false;
            SetText(doctorTText, "Pulse Reappears");
            SetText(recordMessg, "Record this as the Systolic pressure.");
            SlideTo(recordSP, {400, 0}, 1);
            if (auto* d = Doctor()) d->SetBool("BulbKnobPress", false);
            // Holds the systolic message for five seconds; RealseCuffPressure then slides it back
            // and sets BulbKnobPress again for the second phase.
            Invoke("RealseCuffPressure", 5);
        }
        // Keeps the call that reaches the systolic limit from also taking a diastolic step.
        return;
    }
    mercuryLevelIncreament -= pc->diastolicStep;
    SetFill(mercuryLevelIncreament);
    // The first patient goes on from 0.4025 to 0.3375, then to 0.2725, which is under 0.32: the
    // diastolic reading is 81.
    if (mercuryLevelIncreament <= pc->diastolicLimit) {
        SetText(doctorTText, "Pulse Disappears");
        SetText(recordMessg, "Record this as the Diastolic pressure.");
        SlideTo(recordSP, {400, 0}, 1);
        if (auto* d = Doctor()) d->SetBool("BulbKnobPress", false);
    }
}

void BulbClick::RealseCuffPressure() {
    SlideTo(recordSP, {0, 0}, 1);
    if (auto* d = Doctor()) d->SetBool("BulbKnobPress", true);
}

// Clears the same bool and shows the same pulse text as the end of the diastolic phase, but leaves
// the level and the record message alone.
void BulbClick::StopCufRealese() {
    if (auto* d = Doctor()) d->SetBool("BulbKnobPress", false);
    SetText(doctorTText, "Pulse Disappears");
}

}  // namespace LifeProcesses
