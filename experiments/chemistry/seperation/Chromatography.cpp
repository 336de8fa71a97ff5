/*
 * Runs the paper chromatography from the ink dot to the marked answers. Control passes along a
 * chain: the pen's routine makes the paper clickable, the paper's routine unlocks the lowering
 * button, and a drag on the rod's handle calls AddPaperInSolution, whose tween sets
 * isChromatographyStart. From then on FixedUpdate drives Develop until fillAmountPaper reaches 1
 * and the calculation is shown. ResetChromatography winds back progress, pen and paper together,
 * because MoveToPaper and MoveToStand let the pen and the paper act only once per run.
 */
#include "experiments/chemistry/seperation/Chromatography.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "experiments/chemistry/seperation/Bench.h"
#include "experiments/chemistry/seperation/Fractional.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"

namespace Seperation {

namespace {
UIManangerSeperation* Ui() { return UIManangerSeperation::instance.get(); }
InstructionDataScriptSeparation* Tour() { return InstructionDataScriptSeparation::instance.get(); }
// Falls back to 8 when there is no UI manager, so the delayed help reports still have a time to
// wait.
float ObserveDelay() { return Ui() ? static_cast<float>(Ui()->observeCHelpDelay) : 8.f; }
std::string TwoDigits(long long v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02lld", v);
    return buf;
}
// Field i is judged against key[i], so the fields must be listed in the key's order. The loop ends
// at the shorter of the two lists and skips empty references.
void Mark(const std::vector<engine::Ref<engine::InputField>>& fields, const char* const* key, size_t n,
          engine::Color right, engine::Color wrong) {
    for (size_t i = 0; i < n && i < fields.size(); ++i) {
        if (!fields[i]) continue;
        if (auto* img = fields[i]->GetComponent<engine::Image>())
            img->color = SameAnswer(fields[i]->text(), key[i]) ? right : wrong;
    }
}
}  // namespace

// Fractions are cut off and negative time counts as zero: 125.7 gives n = 125, then 125 / 60 = 2
// and 125 % 60 = 5, hence "02 : 05". Develop splits the result at its spaces, so the format can't
// change alone.
std::string ClockText(float seconds) {
    const long long n = static_cast<long long>(seconds < 0 ? 0 : seconds);
    return TwoDigits(n / 60) + " : " + TwoDigits(n % 60);
}

// ---- the experiment ----

void ChromatograpgyScript::FixedUpdate() { Develop(engine::Time::fixedDeltaTime); }

// Progress and clock advance separately: each call adds kDevelopStep whatever dt is, and dt feeds
// only the timer. Full development takes about 1 / 0.00015, or 6,667 calls, so the step count, not
// the elapsed time, decides when it ends.
void ChromatograpgyScript::Develop(float dt) {
    if (!isChromatographyStart) return;
    timerCount += dt;
    if (chromatographyImage) chromatographyImage->gameObject()->SetActive(true);
    fillAmountPaper += kDevelopStep;
    const float shown = engine::Mathf::Clamp01(fillAmountPaper);
    if (chromatographyImage) chromatographyImage->fillAmount = shown;
    ShowDevelopment();
    const std::string clock = ClockText(timerCount);
    // In "02 : 05" the first space ends the minutes and the last one precedes the seconds.
    minutes = clock.substr(0, clock.find(' '));
    secounds = clock.substr(clock.rfind(' ') + 1);
    kit::SetText(kit::FindTextComponent(chromatographyTimerText.get()), clock);
    // Tested after the picture and clock are updated, so the final step is displayed too.
    if (shown < 1) return;
    kit::Show(chromatographyCalculation, true);
    isChromatographyStart = false;
    fillAmountPaper = 1;
    // On the tour the distances come first; the Rf button stays locked until SubmitDistanceValue
    // opens it.
    if (auto* t = Tour(); t && InTour()) {
        SetLocked(submitDistanceValueButton.get(), false);
        SetLocked(submitRfValueButton.get(), true);
        kit::Show(t->entersolventValueI, true);
    }
    auto* ui = Ui();
    // The flag lets the finish be reported once per run; ResetChromatography clears it. The
    // board's help waits five delays, 40 with the fallback of 8.
    if (ui && !ui->chromatographyCHelp) {
        ui->chromatographyCHelp = true;
        kit::ReportStep(kChromatogramDone);
        Invoke("ObserveBoardChelp", 5 * ObserveDelay());
    }
}

// Positions depend on fillAmountPaper alone, so the same code serves each developing step and the
// return to zero on reset.
void ChromatograpgyScript::ShowDevelopment() {
    const float f = engine::Mathf::Clamp01(fillAmountPaper);
    if (solventFront) {
        engine::Transform* t = solventFront->transform();
        engine::Vector3 s = t->localScale, p = t->localPosition;
        // The floor keeps the scale above zero. Lifting the centre by half the height holds the
        // foot at local 0 for a mesh one unit high centred on its origin: frontTravel 0.1 at f =
        // 0.5 gives height 0.05 and centre 0.025.
        s.y = std::max(f * frontTravel, 1e-4f);
        p.y = s.y / 2;
        t->localScale = s;
        t->localPosition = p;
        solventFront->SetActive(f > 0);
    }
    for (size_t i = 0; i < spots.size() && i < spotTravel.size(); ++i) {
        if (!spots[i]) continue;
        engine::Transform* t = spots[i]->transform();
        engine::Vector3 p = t->localPosition;
        p.y = f * spotTravel[i];
        t->localPosition = p;
    }
}

void ChromatograpgyScript::ObserveBoardChelp() { kit::ReportStepAtGate(kReadBoard); }

// The button's lock doubles as the permission to lower: PaperClick opens it once the paper hangs,
// and it closes here at once, so a second drag during the one-second slide is refused.
void ChromatograpgyScript::AddPaperInSolution() {
    if (!dragMeButton || !dragMeButton->interactable || isChromatographyStart) return;
    SetLocked(dragMeButton.get(), true);
    if (paperSlidingRod && paperSlidingPos) {
        engine::Tween t = engine::DOMove(paperSlidingRod->transform(), paperSlidingPos->transform()->position(), 1);
        engine::Ref<ChromatograpgyScript> self(this);
        // The callback runs after this method has returned, so it holds a Ref and tests it instead
        // of relying on a bare this.
        t.OnComplete([self] {
            if (self) self->StartChromatographySimulation();
        });
    }
    if (auto* t = Tour()) TourSwap(t->dragMeClickI.get(), t->beakerZoomInI.get());
    kit::ReportStep(kLowerPaper);
    Invoke("ObservePaperCHelp", ObserveDelay());
}

void ChromatograpgyScript::StartChromatographySimulation() { isChromatographyStart = true; }
void ChromatograpgyScript::StopChromatography() { isChromatographyStart = false; }
void ChromatograpgyScript::ObservePaperCHelp() { kit::ReportStepAtGate(kWatchPaper); }

void ChromatograpgyScript::SubmitDistanceValue() {
    SetLocked(submitRfValueButton.get(), false);
    Mark(distanceTravelled, kDistanceKey.data(), kDistanceKey.size(), rightColor, wrongColor);
    kit::Show(rightValuesDistance, true);
    if (auto* t = Tour(); t && InTour()) {
        SetLocked(submitDistanceValueButton.get(), true);
        kit::Show(t->entersolventValueI, false);
        SetLocked(submitRfValueButton.get(), false);
        kit::Show(t->enterRfValueI, true);
    }
}

void ChromatograpgyScript::SubmitRfValues() {
    kit::Show(rightValuesRf, true);
    Mark(rfValue, kRfKey.data(), kRfKey.size(), rightColor, wrongColor);
    if (auto* t = Tour(); t && InTour()) {
        SetLocked(submitRfValueButton.get(), true);
        kit::Show(t->enterRfValueI, false);
        kit::Show(t->resetExperiment, true);
        if (auto* ui = Ui()) SetLocked(ui->resetButton.get(), false);
    }
    kit::ReportStep(kSubmitRf);
}

void ChromatograpgyScript::ResetChromatography() {
    // Drops the delayed help reports, which would otherwise arrive after the reset.
    CancelInvoke();
    if (paperSlidingRod && paperSlidingRodStartPos) {
        engine::Tween t =
            engine::DOMove(paperSlidingRod->transform(), paperSlidingRodStartPos->transform()->position(), 1);
        engine::Ref<ChromatograpgyScript> self(this);
        t.OnComplete([self] {
            if (self) self->StopChromatography();
        });
    }
    fillAmountPaper = 0;
    if (chromatographyImage) chromatographyImage->fillAmount = 0;
    timerCount = 0;
    kit::SetText(kit::FindTextComponent(chromatographyTimerText.get()), "00 : 00");
    kit::Show(chromatographyCalculation, false);
    isChromatographyStart = false;
    // Must follow the zeroing of fillAmountPaper, from which it brings the front and spots back
    // down.
    ShowDevelopment();
    if (auto* pen = MarkerController::instance.get()) pen->ResetPen();
    if (auto* paper = PaperClick::instance.get()) paper->ResetPaper();
    SetLocked(submitRfValueButton.get(), true);
    SetLocked(dragMeButton.get(), true);
    if (chromatographyImage) chromatographyImage->gameObject()->SetActive(false);
    if (auto* ui = Ui()) ui->chromatographyCHelp = false;
}

// ---- the marker pen ----

void MarkerController::Awake() {
    Thin::Awake();
    // The scene's placement is the pen's home, used by both Draw and ResetPen.
    rest_ = transform()->localPosition;
}

void MarkerController::Start() {
    if (auto* paper = PaperClick::instance.get()) paper->SetDot(false);
}

void MarkerController::OnMouseDown() {
    // Stays set after the drawing ends, so the pen dots the paper once until ResetPen.
    if (MoveToPaper) return;
    MoveToPaper = true;
    if (auto* t = Tour(); t && InTour()) kit::Show(t->penClickI, false);
    StartCoroutine(Draw());
    kit::ReportStep(kDrawInkDot);
}

// The pen goes down onto the paper's foot (1 s), dots it, and goes back to its place.
engine::Routine MarkerController::Draw() {
    engine::DOLocalMove(transform(), drawPosition, 1);
    // Slightly longer than the one-second move, so the dot appears only after the pen has arrived.
    // With the later waits the paper becomes clickable after 1.2 + 0.3 + 1.1 = 2.6 seconds.
    co_await engine::WaitForSeconds(1.2f);
    DrawDotOnPaper();
    co_await engine::WaitForSeconds(0.3f);
    engine::DOLocalMove(transform(), rest_, 1);
    co_await engine::WaitForSeconds(1.1f);
    EnablePaperCollider();
}

void MarkerController::DrawDotOnPaper() {
    if (auto* paper = PaperClick::instance.get()) paper->SetDot(true);
}

void MarkerController::EnablePaperCollider() {
    if (auto* paper = PaperClick::instance.get()) SetClickable(paper->paperObject.get(), true);
    if (auto* t = Tour(); t && InTour()) kit::Show(t->paperClickI, true);
}

void MarkerController::ResetPen() {
    StopAllCoroutines();
    MoveToPaper = false;
    transform()->localPosition = rest_;
}

// ---- the paper ----

void PaperClick::Awake() {
    Thin::Awake();
    rest_ = paperObject ? paperObject->transform()->localPosition : engine::Vector3();
    // Not clickable until the pen has finished; EnablePaperCollider opens it.
    SetClickable(paperObject.get(), false);
}

void PaperClick::SetDot(bool on) { kit::Show(inkDot, on); }

void PaperClick::OnMouseDown() {
    // Carry uses paperObject without testing it, so a missing one has to be refused here.
    if (MoveToStand || !paperObject) return;
    MoveToStand = true;
    SetClickable(paperObject.get(), false);
    if (auto* t = Tour(); t && InTour()) kit::Show(t->paperClickI, false);
    StartCoroutine(Carry());
    kit::ReportStep(kPaperToStand);
}

// Carried up to the rod's clip (1 s); the paper on the rod then takes its place.
engine::Routine PaperClick::Carry() {
    engine::DOLocalMove(paperObject->transform(), standPosition, 1);
    engine::DOLocalRotate(paperObject->transform(), {0, 0, 0}, 1);
    co_await engine::WaitForSeconds(1.1f);
    kit::Show(hungPaper, true);
    EnableDragMeButton();
    paperObject->SetActive(false);  // last: this routine runs on the paper itself
}

void PaperClick::EnableDragMeButton() {
    if (auto* c = ChromatograpgyScript::instance.get()) SetLocked(c->dragMeButton.get(), false);
    if (auto* t = Tour(); t && InTour()) kit::Show(t->dragMeClickI, true);
}

// Carry leaves the paper hidden and upright, so it is shown again and laid flat. Only the position
// was saved in Awake; the 90 degree tilt is written here and has to agree with the scene.
void PaperClick::ResetPaper() {
    StopAllCoroutines();
    MoveToStand = false;
    if (paperObject) {
        paperObject->SetActive(true);
        paperObject->transform()->localPosition = rest_;
        paperObject->transform()->SetLocalEulerAngles({90, 0, 0});
        SetClickable(paperObject.get(), false);
    }
    kit::Show(hungPaper, false);
    SetDot(false);
}

// ---- the rod's handle ----

void RodHandle::OnMouseDown() { pressY_ = engine::Input::mousePosition.y; }

void RodHandle::OnMouseDrag() {
    // Screen y grows upwards, so a downward drag makes the difference positive: pressed at 400
    // with dragPixels 30, it fires at 370.
    if (pressY_ - engine::Input::mousePosition.y < dragPixels) return;
    // The difference is now hugely negative, so the drag can't fire again until a new press sets
    // pressY_.
    pressY_ = -1e9f;  // one lowering per drag
    if (auto* c = ChromatograpgyScript::instance.get()) c->AddPaperInSolution();
}

}  // namespace Seperation
