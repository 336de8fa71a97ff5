/*
 * Takes the volume activity from the choice of conditions to the release of the gas. The chosen
 * condition is kept as a flag on Select_Temperature, which the cylinders read to open the matching
 * question and the cap reads before it lets gas out. A right answer in CalculateVolume starts one
 * Fill routine, which shows the molecule batches and raises the gauge in four steps. ReleaseGas
 * accepts a press only when the gauge reads exactly 1 and a molecule group is showing, then hides
 * the batches again. The long routines are guarded by filling_ and releasing_, and the resets must
 * both stop the routines and clear those flags.
 */
#include "experiments/chemistry/mole/Volume.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/chemistry/mole/Answers.h"
#include "experiments/chemistry/mole/Fields.h"
#include "experiments/chemistry/mole/Instructions.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"

namespace Mole {

namespace {
// A null component is passed over, so a control the scene left unset does not stop the rest of a
// panel from switching.
void Enable(engine::Behaviour* c, bool on) {
    if (c) c->set_enabled(on);
}
void Enable(const engine::Ref<engine::Text>& t, bool on) { Enable(t.get(), on); }

// A choice button: its picture, its button and its caption.
void Choice(engine::Button* b, engine::Text* caption, bool on) {
    if (!b) return;
    Enable(b, on);
    Enable(b->gameObject()->GetComponent<engine::Image>(), on);
    Enable(caption, on);
}

// Choose turns this prompt on and a cylinder's press turns it off, so while it is on no gas has
// been picked since the conditions were chosen.
bool GasPromptOn(const Select_Temperature& t) { return t.selectGas_Text && t.selectGas_Text->enabled(); }

// Local Euler angles of a cylinder's handle. Fill swings between the two for each batch, and the
// reset returns all three handles to the shut one.
const engine::Vector3 kValveShut{-90, 0, -90}, kValveOpen{-103.278f, -90, -6};
}  // namespace

// ---- the conditions -------------------------------------------------------------------------------

void Select_Temperature::rtpSelected() { Choose(ntp_Selected); }

void Select_Temperature::stpSelected() { Choose(stp_Selected); }

// Takes the flag itself by reference, so both buttons share one path: RTP passes ntp_Selected, STP
// passes stp_Selected. The other flag is not touched here; ResetToStart clears both.
void Select_Temperature::Choose(bool& condition) {
    Instructions::ShowCard(&Instructions::selectTemperatureInstruction, false);
    Instructions::ShowCard(&Instructions::selectGasInstruction, Instructions::Running());
    condition = true;
    temp_Selected();
    Enable(selectGas_img.get(), true);
    Enable(selectGas_Text, true);
    kit::ReportStep(kChooseConditions);
}

void Select_Temperature::temp_Selected() {
    // The choices are taken off the screen only while the activity's own button is set and
    // interactable; otherwise they stay as they are.
    if (!moleByVolume_Button || !moleByVolume_Button->interactable) return;
    Enable(temp_Text, false);
    Choice(ntp.get(), ntp_Text.get(), false);
    Choice(stp.get(), stp_Text.get(), false);
}

void Select_Temperature::ResetToStart() {
    Enable(temp_Text, true);
    ntp_Selected = stp_Selected = false;
    Enable(selectGas_img.get(), false);
    Enable(selectGas_Text, false);
    Choice(ntp.get(), ntp_Text.get(), true);
    Choice(stp.get(), stp_Text.get(), true);
}

// ---- the cylinders --------------------------------------------------------------------------------

void GasCylinder::OnMouseDown() {
    Select_Temperature* t = select_Temperature.get();
    if (t && ((t->ntp_Selected && GasPromptOn(*t)) || t->stp_Selected)) {
        if (tourGas_) {
            Instructions::ShowCard(&Instructions::selectGasInstruction, false);
            Instructions::ShowCard(&Instructions::volume_NoticeBoardInstruction, Instructions::Running());
        }
        // The picked cylinder stays and the other two go. Submit later finds out which gas to let
        // in by testing which cylinder is still shown, so this hiding carries the choice.
        for (const auto* c : {&co2_Cylinder, &so2_Cylinder, &nH3_Cylinder})
            if (*c && c->get() != gameObject()) kit::Show(*c, false);
        Enable(t->selectGas_Text, false);
        Enable(t->selectGas_img.get(), false);
        bool rtp = t->ntp_Selected;
        kit::Show(rtp ? inputImageof_rtp : inputImageof_stp, true);
        kit::Show(instructions, true);
        kit::Show(rtp ? questionOf_rtp : questionOf_stp, true);
    }
    kit::ReportStep(kChooseGas);
}

// ---- the outlet -----------------------------------------------------------------------------------

void GasOutletEvents::StopAnimation1() {
    // The two stops split the volume range between them: this one acts up to 50, StopAnimation2
    // above 50 and up to 75. A slider at 48.8 stops here, one at 73.2 stops there, and above 75
    // neither acts, so the outlet's animation is left to run on.
    CalculateVolume* v = calculateVolume.get();
    if (v && v->volumeSlider && v->volumeSlider->value() <= 50)
        Animate(v->gasOutlet.get(), false);
    else
        engine::Log::Info("Don't call event StopAnimation1()");
}

void GasOutletEvents::StopAnimation2() {
    CalculateVolume* v = calculateVolume.get();
    // A missing slider counts as 0, which lies outside this stop's range and ends in the log line.
    float value = v && v->volumeSlider ? v->volumeSlider->value() : 0;
    if (v && value > 50 && value <= 75)
        Animate(v->gasOutlet.get(), false);
    else
        engine::Log::Info("Don't call event StopAnimation2()");
}

// ---- the check and the filling --------------------------------------------------------------------

void CalculateVolume::OnClickSubmitButton_Rtp() { Submit(true); }

void CalculateVolume::OnClickSubmitButton_Stp() {
    engine::Log::Info("In OnClickSubmit_Stp");
    Submit(false);
}

// Only the volume is judged, against the moles the user typed. With 2 mol the expected volume is 2
// * 24.4 = 48.8 at RTP and 2 * 22.4 = 44.8 at STP.
void CalculateVolume::Submit(bool rtp) {
    engine::InputField* mol = (rtp ? enterMol : enterMol_stp).get();
    engine::InputField* vol = (rtp ? enterVol : enterVol_stp).get();
    if (MarkEmpty({mol, vol})) return;
    std::optional<float> n = ReadDecimal(TextOf(mol)), v = ReadDecimal(TextOf(vol));
    // Text that does not read as a number ends the check quietly: no red tint, no worked answer,
    // no step reported.
    if (!n || !v) return;
    // An answer given without the formula passes its step: the formula's hint goes, the answer's stays.
    kit::ReportStepAtGate(kVolumeFormula);
    // The three cylinders share the readouts and panels, so the carbon dioxide controller's
    // references serve whichever gas was picked.
    GasCylinder* panel = co2GasController.get();
    float perMole = rtp ? vol_ntp : vol_stp;
    float expected = *n * perMole;
    if (!Approximately(*v, expected)) {
        if (panel) {
            if (rtp) kit::Show(panel->instructions, false);
            kit::Show(rtp ? panel->inputImageof_rtp : panel->inputImageof_stp, true);
        }
        // The worked answer uses the typed moles, so 2 mol at RTP ends in 48.8 Ltr whatever volume
        // was entered. The return below leaves the jar and the gauges untouched.
        Tint(vol, kRed);
        kit::Show(wrongAnswer, true);
        if (answerText)
            answerText->text = "volume  = " + Shortest(*n) + " mol  * " + Shortest(perMole) + " Ltr  = " +
                               Shortest(expected) + " Ltr";
        return;
    }
    // One filling at a time: the jar holds one gas until the bench is reset.
    if (filling_) {
        engine::Log::Info("The jar is filling already");
        return;
    }
    if (panel) {
        if (rtp) kit::Show(panel->instructions, true);
        kit::Show(rtp ? panel->inputImageof_rtp : panel->inputImageof_stp, false);
        // The temperature label follows the condition: the 25 degree text for RTP, the 0 degree
        // text for STP. The other labels are common to both.
        for (const auto* t : {&panel->temperature_Text, rtp ? &panel->degree25_Text : &panel->degree0_Text,
                              &panel->volume_Text, &panel->pressure_Text, &panel->atm_Text, &panel->sliderNumberText})
            Enable(*t, true);
        kit::Show(panel->Volumeslider, true);
        kit::Show(panel->pressureSlider, true);
    }
    kit::Show(tabletImage1, true);
    kit::Show(wrongAnswer, false);
    TintButton((rtp ? submitButton_rtp : submitButton_stp).get(), kGreen);
    if (volumeSliderText) {
        volumeSliderText->text = TextOf(vol) + " Ltr";
        volumeSliderText->color = kDisplayGreen;
    }
    if (volumeSlider) {
        // The slider is more than a display: Fill and the outlet's stops read the volume back from
        // it. It must be set before the routine starts, or the wrong molecule group would be
        // chosen.
        volumeSlider->set_value(*v);
        if (engine::GameObject* fill = volumeSlider->fillRect ? volumeSlider->fillRect->gameObject() : nullptr)
            TintButton(fill, kDisplayGreen);
    }
    // Set before the routine starts, so a second right answer is turned away through all of its
    // waits. Fill clears it after the fourth batch, and ResetToStart clears it when the filling is
    // cut short.
    filling_ = true;
    kit::ReportStep(kTypeVolume);
    if (kit::Shown(co2gasCylinder)) {
        StartCoroutine(Enter_co2Molecules());
    } else if (kit::Shown(so2GasCylinder)) {
        Instructions::ShowCard(&Instructions::volSubmitInstruction, false);
        Instructions::ShowCard(&Instructions::observeInstruction, Instructions::Running());
        StartCoroutine(Enter_so2Molecules());
    } else {
        // Ammonia has no test of its own: it is taken when neither of the other two cylinders is
        // shown.
        StartCoroutine(Enter_nh3Molecules());
    }
}

// The gases differ only in the handle that turns, the colour of the atoms (yellow, red and blue in
// this order) and whether the tour's cards follow, which is so for sulphur dioxide alone.
engine::Routine CalculateVolume::Enter_so2Molecules() { return Fill(so2Handle, {1, 0.85f, 0.1f, 1}, true); }
engine::Routine CalculateVolume::Enter_co2Molecules() { return Fill(co2Handle, {0.9f, 0.15f, 0.1f, 1}, false); }
engine::Routine CalculateVolume::Enter_nh3Molecules() { return Fill(nh3Handle, {0.2f, 0.4f, 1, 1}, false); }

// Keeps the slider, its fill colour and the label in step. The fill is green when gas has gone in
// and white on a reset; without a slider the label is left alone too.
void CalculateVolume::Pressure(float atmospheres, bool risen) {
    if (!pressureSlider) return;
    pressureSlider->set_value(atmospheres);
    if (engine::GameObject* fill = pressureSlider->fillRect ? pressureSlider->fillRect->gameObject() : nullptr)
        TintButton(fill, risen ? kDisplayGreen : kWhite);
    if (pressureSliderText) pressureSliderText->text = Shortest(atmospheres) + " ATM ";
}

// Runs for 2 seconds and then four rounds of 1 + 0.5 + 1 + 1 = 3.5 seconds, 16 in all before the
// tour's part. The handle and colour are taken by value because the routine outlives the call that
// made it.
engine::Routine CalculateVolume::Fill(engine::Ref<engine::GameObject> handle, engine::Color colour, bool tourGas) {
    Animate(gasOutlet.get(), true, kOutletState);
    co_await engine::WaitForSeconds(2);
    float v = volumeSlider ? volumeSlider->value() : 0;
    // The volume picks one of the three molecule groups, a larger volume a later group. The two
    // lower groups also have the outlet's animation stopped.
    int group = Band(v, 50, 75);
    if (group == 0 && gasOutletEvents) gasOutletEvents->StopAnimation1();
    if (group == 1 && gasOutletEvents) gasOutletEvents->StopAnimation2();
    engine::GameObject* molecules = group < static_cast<int>(gasMolecules.size()) ? gasMolecules[group].get() : nullptr;
    if (!molecules) kit::ReportMissing("the jar's molecule group " + std::to_string(group) + " (gasMolecules)", this);
    for (int b = 0; b < 4; ++b) {
        co_await engine::WaitForSeconds(1);
        if (handle) handle->transform()->localRotation = engine::Quaternion::Euler(kValveOpen);
        kit::Show(molecules, true);
        if (engine::GameObject* batch = kit::ChildIfAny(molecules, b)) {
            kit::Show(batch, true);
            // The same batches serve all three gases, so the atoms are coloured anew at each
            // filling.
            for (engine::Transform* atom : batch->transform()->children())
                if (auto* r = atom->gameObject()->GetComponent<engine::MeshRenderer>()) r->material()->set_color(colour);
        }
        co_await engine::WaitForSeconds(0.5f);
        if (handle) handle->transform()->localRotation = engine::Quaternion::Euler(kValveShut);
        co_await engine::WaitForSeconds(1);
        // Adds to what the gauge already reads, so from 0 the rounds give 0.25, 0.5, 0.75 and 1.
        // Quarters add up exactly in floating point, and ReleaseGas relies on that by comparing
        // with 1 directly; a step such as 0.1 could miss it.
        Pressure((pressureSlider ? pressureSlider->value() : 0) + 0.25f, true);
        co_await engine::WaitForSeconds(1);
    }
    filling_ = false;
    if (!tourGas) co_return;
    co_await engine::WaitForSeconds(1);
    // The tour may have ended during the waits, so it is asked again here. If it still runs, the
    // reset card follows and the reset button is made usable; if not, the card is kept off.
    if (Instructions::Running()) {
        Instructions::ShowCard(&Instructions::observeInstruction, false);
        Instructions::ShowCard(&Instructions::volResetInstruction, true);
        Instructions::ResetButtonUsable(true);
    } else {
        Instructions::ShowCard(&Instructions::volResetInstruction, false);
    }
}

void CalculateVolume::ResetInputFields() {
    // With no condition chosen the STP pair is the one cleared.
    bool rtp = select_Temperature && select_Temperature->ntp_Selected;
    ClearField((rtp ? enterMol : enterMol_stp).get());
    ClearField((rtp ? enterVol : enterVol_stp).get());
}

void CalculateVolume::ResetToStart() {
    // A cylinder's press hid the two that were not picked.
    for (const auto* c : {&co2gasCylinder, &so2GasCylinder, &nh3gasCylinder}) kit::Show(*c, true);
    if (gasOutlet) {
        gasOutlet->transform()->localScale = {0.4294559f, 0.3149903f, 0.4520249f};
        gasOutlet->transform()->localPosition = {-6.239f, 2.307f, 3.219f};
        // The state is entered again and the animation switched off straight after, so the outlet
        // rests until the next Fill starts it.
        Animate(gasOutlet.get(), true, kOutletState);
        Animate(gasOutlet.get(), false);
    }
    kit::Show(wrongAnswer, false);
    if (GasCylinder* panel = co2GasController.get()) {
        kit::Show(panel->questionOf_rtp, false);
        kit::Show(panel->questionOf_stp, false);
        for (const auto* t : {&panel->temperature_Text, &panel->degree25_Text, &panel->volume_Text,
                              &panel->pressure_Text, &panel->atm_Text, &panel->sliderNumberText, &panel->degree0_Text})
            Enable(*t, false);
        for (const auto* o : {&panel->Volumeslider, &panel->pressureSlider, &panel->inputImageof_rtp,
                              &panel->inputImageof_stp, &panel->instructions})
            kit::Show(*o, false);
    }
    // Emptied before the volume label is rebuilt further down, because that label takes its text
    // from enterVol.
    for (const auto* f : {&enterMol, &enterMol_stp, &enterVol, &enterVol_stp}) ClearField(f->get());
    for (const auto* b : {&submitButton_rtp, &submitButton_stp}) {
        kit::Show(*b, true);
        TintButton(b->get(), kWhite);
    }
    // The next filling adds its quarters to this value, so it has to start from 0 to end at 1.
    Pressure(0, false);
    if (volumeSlider) {
        volumeSlider->set_value(0);
        if (engine::GameObject* fill = volumeSlider->fillRect ? volumeSlider->fillRect->gameObject() : nullptr)
            TintButton(fill, kWhite);
    }
    if (volumeSliderText) {
        volumeSliderText->text = TextOf(enterVol.get()) + " dm<sup>3</sup>";
        volumeSliderText->color = kWhite;
    }
    // A filling can be cut off between opening and shutting its valve, so all three handles are
    // shut whichever gas was in use.
    for (const auto* h : {&co2Handle, &so2Handle, &nh3Handle})
        if (*h) (*h)->transform()->localRotation = engine::Quaternion::Euler(kValveShut);
    // A stopped Fill never reaches its own line that clears filling_. Without clearing it here,
    // each later right answer would be refused as still filling.
    StopAllCoroutines();
    filling_ = false;
    for (auto& group : gasMolecules) {
        if (!kit::Shown(group)) continue;
        kit::Show(group, false);
        // The batches are hidden one by one as well as their group. Fill shows the group first,
        // and batches left on would then all appear in the first round.
        for (int b = 0; b < 4; ++b) kit::Show(kit::ChildIfAny(group.get(), b), false);
    }
}

// ---- the release ----------------------------------------------------------------------------------

void ReleaseGas::Start() {
    Animate(cap.get(), false);
    if (cap) {
        engine::Vector3 p = cap->transform()->localPosition;
        capPos_x = p.x;
        capPos_y = p.y;
        capPos_z = p.z;
    }
}

void ReleaseGas::OnMouseDown() {
    CalculateVolume* v = calculateVolume.get();
    Select_Temperature* t = v ? v->select_Temperature.get() : nullptr;
    if (!t || (!t->ntp_Selected && !t->stp_Selected)) return;
    // The gauge reaches 1 only with the fourth batch, so a press at 0.75 is ignored, as is one
    // during a release.
    if (!v->pressureSlider || v->pressureSlider->value() != 1 || releasing_) return;
    kit::Show(handImageCanvas, false);
    for (auto& group : v->gasMolecules)
        if (kit::Shown(group)) {
            // Set before the routine's first wait, so a second press in that second cannot start
            // another release.
            releasing_ = true;
            StartCoroutine(ReleaseMolecules());
            return;
        }
}

// Hides the shown group's batches one at a time. For four batches this takes 1 + 1 + 4 + 3 + 1 =
// 10 seconds: the two opening waits, one after each batch, one between batches, and one before the
// cap goes idle.
engine::Routine ReleaseGas::ReleaseMolecules() {
    co_await engine::WaitForSeconds(1);
    auto* capAnim = cap ? cap->GetComponent<engine::Animator>() : nullptr;
    CalculateVolume* v = calculateVolume.get();
    for (size_t g = 0; v && g < v->gasMolecules.size(); ++g) {
        engine::GameObject* group = v->gasMolecules[g].get();
        if (!kit::Shown(v->gasMolecules[g])) continue;
        if (capAnim) {
            // Start and ResetToStart leave the cap's animator off, so it is switched on before it
            // is told to leave idle.
            capAnim->set_enabled(true);
            capAnim->SetBool("isIdle", false);
        }
        int count = static_cast<int>(group->transform()->childCount());
        if (count > 0) {
            kit::Show(releaseMolecules, true);
            co_await engine::WaitForSeconds(1);
            for (int k = 0; k < count; ++k) {
                kit::Show(kit::ChildIfAny(group, k), false);
                co_await engine::WaitForSeconds(1);
                if (k + 1 < count) {
                    kit::Show(releaseMolecules, true);
                    co_await engine::WaitForSeconds(1);
                }
            }
        }
        kit::Show(releaseMolecules, false);
        kit::Show(group, false);
        co_await engine::WaitForSeconds(1);
        if (capAnim) capAnim->SetBool("isIdle", true);
    }
    releasing_ = false;
}

void ReleaseGas::ResetToStart() {
    // Stopping the routine skips its closing steps, so the flag, the released molecules and the
    // cap are put right here. The groups in the jar are hidden by CalculateVolume's own reset.
    StopAllCoroutines();
    releasing_ = false;
    kit::Show(releaseMolecules, false);
    if (auto* a = cap ? cap->GetComponent<engine::Animator>() : nullptr) {
        a->SetBool("isIdle", true);
        a->set_enabled(false);
    }
}

}  // namespace Mole
