/*
 * Runs the chromatography bench as a chain of clicks in which each step unlocks the next. The
 * pen's drawing ends by turning on the paper's collider and setting canClickOnPaper; a click on
 * the paper then opens the holder, and the lowered holder calls StartProcess. From there Update
 * raises one fill value from 0 to 1, which drives both the progress image and the colours, and at
 * 1 it sets canCalculate so that typed distances can be turned into Rf values. PrePrcoess rewinds
 * the whole chain, including coroutines and tweens still running on the other objects.
 */
#include "experiments/chemistry/morvane_distillation/Chromatography.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Cursor.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/number/Decimal.h"

namespace Morvane_Distillation {

using engine::Vector3;

namespace {
// A missing object, or one without a BoxCollider, is passed over, so callers need no check of
// their own.
void SetCollider(engine::GameObject* go, bool on) {
    if (!go) return;
    if (auto* c = go->GetComponent<engine::BoxCollider>()) c->set_enabled(on);
}
void SetTextOf(engine::GameObject* go, const std::string& text) {
    if (go) kit::SetText(kit::FindTextComponent(go), text);
}
void DefaultCursor() { engine::Cursor::SetCursor(nullptr, {0, 0}, engine::CursorMode::Auto); }
constexpr char kClimbing[] = "Solvent climbing";
constexpr char kFrontReached[] = "Solvent front reached";
}  // namespace

// Parses first, then checks the range, then divides: "4" gives 4 / 10 and the text "0.4", while
// "12" is PastTheFront. The front itself is allowed, so "10" gives "1.0".
RfReading RfFor(std::string_view typed) {
    std::optional<kit::Decimal> d = kit::Decimal::Parse(typed);
    if (!d) return {RfReading::Kind::NotANumber, {}};
    // The cast drops any fraction, so the front has to stay a whole number of centimetres for the
    // Rf to be measured against the same distance as the picture.
    const kit::Decimal front = kit::Decimal::FromInt(static_cast<long long>(kSolventFront));
    // The zero test keeps a typed minus zero from being refused as a negative distance.
    if (d->negative() && !d->IsZero()) return {RfReading::Kind::PastTheFront, {}};
    if (*d > front) return {RfReading::Kind::PastTheFront, {}};
    std::optional<kit::Decimal> rf = kit::Decimal::Divide(*d, front);
    if (!rf) return {RfReading::Kind::NotANumber, {}};
    return {RfReading::Kind::Value, rf->ToFixed(1)};
}

// ---- the colours on the paper ----

void PaperGradient::Show(float fill) {
    fill = engine::Mathf::Clamp01(fill);
    if (wet) {
        // With the default measures and fill 0.5, front is 0.1 m and top is 0.003 + 0.5 * 0.097 =
        // 0.0515 m.
        const float front = kSolventFront * metresPerCm;
        const float top = wetStart + fill * (front - wetStart);
        engine::Transform* t = wet->transform();
        Vector3 p = t->localPosition, s = t->localScale;
        // The foot stays put while the top rises, so centre and height change together: a top of
        // 0.0515 over a foot of -0.012 gives centre 0.01975 and height 0.0635. This fits a mesh
        // one unit tall with its origin in the middle.
        p.y = (wetFoot + top) / 2;
        s.y = top - wetFoot;
        t->localPosition = p;
        t->localScale = s;
    }
    // Bands and distances pair up by index; a band without a distance stays where it is.
    for (size_t i = 0; i < bands.size() && i < travel.size(); ++i) {
        if (!bands[i]) continue;
        engine::Transform* t = bands[i]->transform();
        Vector3 p = t->localPosition;
        // Each band covers its own distance in the same time, so they all arrive together at fill
        // 1: a travel of 4 cm stands at 0.02 m when fill is 0.5.
        p.y = fill * travel[i] * metresPerCm;
        t->localPosition = p;
    }
}

// ---- the manager ----

void ChromatographyManager::Start() { PrePrcoess(); }

void ChromatographyManager::PrePrcoess() {
    // Ends this object's own coroutines only; the pen, the paper and the holder run theirs and are
    // stopped one by one below.
    StopAllCoroutines();
    hasStarted = canCalculate = canClickOnPaper = false;
    timer_ = 0;
    kit::Show(mainPaper, false);
    kit::Show(paper, true);
    kit::Show(inkDot, false);
    kit::Show(pencilLine, false);
    kit::Show(colorGradient, false);
    // Zeroed before ShowFill, which copies the value to the progress image and the bands.
    gradientfillValue_ = 0;
    ShowFill();
    // The paper ignores clicks until EnablePaperCollider, which the pen calls once it has drawn.
    SetCollider(paper.get(), false);
    kit::Show(calculateRF, false);
    if (!clickOnPaper.empty()) kit::Show(clickOnPaper[0], true);
    if (clickOnPaper.size() > 1) kit::Show(clickOnPaper[1], false);
    for (auto& c : clickOnPaper) SetTextOf(c.get(), "Paper");
    kit::Show(clickOnPenText, true);
    kit::Show(startBeforeCalculating, false);
    kit::Show(pastTheFront, false);
    kit::Show(clickOnHolder, false);
    kit::Show(clickOnPaperText, false);
    kit::Show(measureText, false);
    kit::Show(progressCaption, false);
    // Showing the paper resets its position through OnEnable only if it was hidden; Halt covers a
    // paper that is still visible or in flight. Neither touches the rotation, which the flight
    // turns to zero, so it is set back here.
    if (paper) {
        if (auto* flight = paper->GetComponent<EnableDisable3D>()) flight->Halt();
        paper->transform()->localRotation = engine::Quaternion::Euler(90, 0, 0);
    }
    for (auto& t : textsToReset) kit::SetText(t.get(), "0");
    // The distances typed for the last paper belong to it: left in the table, they read as
    // measurements of a paper not yet run.
    for (auto& f : distanceValueText)
        if (f) f->SetTextWithoutNotify("");
    // A drawing, a flight or a lowering under way would finish on the fresh bench and leave it
    // half done: each is stopped and its part put back.
    if (pen) {
        // The pen's click switched its collider off, and this is where it comes back on.
        SetCollider(pen.get(), true);
        if (auto* p = pen->GetComponent<PenAnimation>()) p->Rest();
    }
    // The holder stays unclickable until the paper has been placed and
    // EnableClickOnHolderText(true) runs.
    SetCollider(paperHolder.get(), false);
    if (paperHolder)
        if (auto* h = paperHolder->GetComponent<PaperHolderAnimation>()) h->ResetPaperHolderPosition();
}

void ChromatographyManager::ShowFill() {
    if (gradientImage) gradientImage->fillAmount = gradientfillValue_;
    if (colorGradient)
        if (auto* g = colorGradient->GetComponent<PaperGradient>()) g->Show(gradientfillValue_);
}

void ChromatographyManager::Update() {
    if (!hasStarted) return;
    timer_ += engine::Time::deltaTime;
    // Rounded to the nearest second, so 12.4 reads "12 sec" and 12.6 reads "13 sec".
    SetTextOf(timerText.get(), std::to_string(static_cast<long long>(std::lround(timer_))) + " sec");
    if (gradientfillValue_ < 1) {
        // The step is per frame, not per second: the climb takes about 5000 frames, some 83
        // seconds at 60 frames a second, while timer_ counts real time.
        gradientfillValue_ += 0.0002f;
        ShowFill();
        return;
    }
    // The summed steps can land slightly above 1, so the end value is pinned before it is shown.
    gradientfillValue_ = 1;
    ShowFill();
    kit::Show(calculateRF, true);
    kit::Show(measureText, true);
    SetTextOf(progressCaption.get(), kFrontReached);
    // Clearing this makes the finishing branch run once per climb and stops the seconds counter at
    // its last value.
    hasStarted = false;
    canCalculate = true;
}

// The index picks the same row in the distance fields and in the Rf texts. Before the climb is
// over it gives only a two-second warning and reads nothing.
void ChromatographyManager::CalculateRFValue(int i) {
    if (!canCalculate) {
        kit::Show(startBeforeCalculating, true);
        StartCoroutine(DisableObjectAfterDelay(startBeforeCalculating, 2));
        return;
    }
    if (i < 0 || i >= static_cast<int>(distanceValueText.size()) || !distanceValueText[i]) {
        kit::ReportMissing("distance field " + std::to_string(i), this);
        return;
    }
    RfReading r = RfFor(distanceValueText[i]->text());
    if (r.kind != RfReading::Kind::Value) {
        // The row's Rf stays as it was; the warning says why (a silent Find Rf looked broken).
        const engine::Ref<engine::GameObject>& warning =
            r.kind == RfReading::Kind::PastTheFront ? pastTheFront : notANumber;
        kit::Show(warning, true);
        StartCoroutine(DisableObjectAfterDelay(warning, 2));
        return;
    }
    if (i < static_cast<int>(rfValueTexts.size())) kit::SetText(rfValueTexts[i].get(), r.text);
}

void ChromatographyManager::EnableScaleText(engine::GameObject* go) {
    if (!go || !colorGradient || !colorGradient->activeSelf()) return;
    go->SetActive(true);
    StartCoroutine(DisableObjectAfterDelay(engine::Ref<engine::GameObject>(go), 2));
}

void ChromatographyManager::EnableGradient() { kit::Show(colorGradient, true); }

// The object is taken by value because the coroutine outlives the call that started it; a
// reference could dangle during the wait.
engine::Routine ChromatographyManager::DisableObjectAfterDelay(engine::Ref<engine::GameObject> go,
                                                               float seconds) {
    co_await engine::WaitForSeconds(seconds);
    kit::Show(go, false);
}

void ChromatographyManager::EnablePencilLine() { kit::Show(pencilLine, true); }
void ChromatographyManager::EnableInkDot() { kit::Show(inkDot, true); }

void ChromatographyManager::EnablePaperCollider() {
    SetCollider(paper.get(), true);
    for (auto& c : clickOnPaper) SetTextOf(c.get(), "Click On the Paper");
    // Both the paper's click and the holder's lowering test this flag before they move the
    // experiment on.
    canClickOnPaper = true;
    kit::Show(clickOnPaperText, true);
}

void ChromatographyManager::DisableClickOnPen() { kit::Show(clickOnPenText, false); }

// Turning it on also takes down the paper's hint; turning it off leaves that hint as it is.
void ChromatographyManager::EnableClickOnHolderText(bool on) {
    if (on) kit::Show(clickOnPaperText, false);
    kit::Show(clickOnHolder, on);
    SetCollider(paperHolder.get(), on);
}

// Restarts the fill but not timer_, which PrePrcoess zeroes.
void ChromatographyManager::StartProcess() {
    hasStarted = true;
    kit::Show(progressCaption, true);
    SetTextOf(progressCaption.get(), kClimbing);
    EnableGradient();
    gradientfillValue_ = 0;
    ShowFill();
}

// ---- the pen ----

void PenAnimation::MoveTo(Vector3 position, Vector3 euler) {
    engine::DOMove(transform(), position, 1);
    engine::DORotate(transform(), euler, 1);
}

void PenAnimation::OnMouseDown() {
    // Keeps a second click from starting another Draw over the first; the pen stays unclickable
    // until PrePrcoess.
    SetCollider(gameObject(), false);
    if (positions.size() < 3 || rotations.size() < 3) {
        kit::ReportMissing("the pen's three poses", this);
        return;
    }
    StartCoroutine(Draw());
}

// Counted from the click, the pencil line shows at about 2 s, the paper unlocks with the ink dot
// at 3.2 s, and the pen heads home at 4.2 s. Without a manager the pen still makes its moves.
engine::Routine PenAnimation::Draw() {
    ChromatographyManager* m = ChromatographyManager::instance.get();
    MoveTo(positions[0], rotations[0]);
    co_await engine::WaitForSeconds(1.5f);
    MoveTo(positions[1], rotations[1]);
    co_await engine::WaitForSeconds(0.5f);
    if (m) m->EnablePencilLine();
    MoveTo(positions[2], rotations[2]);
    co_await engine::WaitForSeconds(1.2f);
    if (m) {
        m->EnablePaperCollider();
        m->EnableInkDot();
        m->DisableClickOnPen();
    }
    co_await engine::WaitForSeconds(1);
    MoveTo(initialPos, initialRot);
}

// Stopping Draw does not stop a tween it has already begun, so the tweens are killed before the
// pose is set; otherwise they would pull the pen away again.
void PenAnimation::Rest() {
    StopAllCoroutines();
    engine::DOTween::Kill(transform());
    transform()->SetPosition(initialPos);
    transform()->SetRotation(engine::Quaternion::Euler(initialRot.x, initialRot.y, initialRot.z));
}

// ---- the paper holder ----

void PaperHolderAnimation::OnMouseDown() {
    SetCollider(gameObject(), false);
    StartCoroutine(Lower());
}

engine::Routine PaperHolderAnimation::Lower() {
    engine::DOLocalMove(transform(), finalPos, 1);
    co_await engine::WaitForSeconds(1);
    ChromatographyManager* m = ChromatographyManager::instance.get();
    // Tested after the move, so a holder lowered before the paper was unlocked moves down but
    // starts no climb.
    if (m && m->canClickOnPaper) {
        m->EnableClickOnHolderText(false);
        m->StartProcess();
    }
}

void PaperHolderAnimation::ResetPaperHolderPosition() {
    StopAllCoroutines();
    engine::DOTween::Kill(transform());
    transform()->localPosition = initiaPos;
}

// ---- the clickable swaps ----

void EnableDisable3D::OnEnable() {
    // AfterClick hides the object with busy_ still set, so showing it again is what makes it
    // clickable.
    busy_ = false;
    transform()->localPosition = initialPos;
}

void EnableDisable3D::Halt() {
    StopAllCoroutines();
    engine::DOTween::Kill(transform());
    busy_ = false;
    transform()->localPosition = initialPos;
}

// Hiding comes second, so an object in both lists ends hidden.
void EnableDisable3D::Swap() {
    for (auto& o : toEnable) kit::Show(o, true);
    for (auto& o : toDisable) kit::Show(o, false);
}

// If the paper is still locked, this click unlocks it; if it is unlocked, only the object named
// exactly "Paper" moves on to the holder.
void EnableDisable3D::ChromatographyHook() {
    if (!isChromatography) return;
    ChromatographyManager* m = ChromatographyManager::instance.get();
    if (!m) return;
    if (!m->canClickOnPaper) {
        m->EnablePaperCollider();
        m->DisableClickOnPen();
    } else if (gameObject()->name == "Paper") {
        m->EnableClickOnHolderText(true);
    }
}

// Without isAnimation the swap happens at once; with it, the swap waits for AfterClick, which runs
// only if isSelfDisable is set too.
void EnableDisable3D::OnMouseDown() {
    // A second press while the first one's flight is under way would start a second flight.
    if (busy_) return;
    if (!isAnimation) {
        Swap();
        ChromatographyHook();
    }
    if (!isSelfDisable) return;
    busy_ = true;
    // What names the object goes with the click, not when the flight lands.
    if (isAnimation)
        for (auto& o : toDisable) kit::Show(o, false);
    StartCoroutine(AfterClick());
}

// Measures the whole path first, then flies it leg by leg at an even speed: legs of 3 and 1 units
// in one second take 0.75 s and 0.25 s.
engine::Routine EnableDisable3D::Fly(float seconds) {
    std::vector<Vector3> legs = via;
    legs.push_back(finalPos);
    Vector3 from = isFractional ? transform()->localPosition : transform()->position();
    float length = 0;
    for (const Vector3& to : legs) {
        length += (to - from).magnitude();
        from = to;
    }
    // The measuring pass left this at finalPos, so it has to go back to the start.
    from = isFractional ? transform()->localPosition : transform()->position();
    for (const Vector3& to : legs) {
        // A path of no length would divide by zero, so the time is then split evenly.
        const float leg = length > 0 ? seconds * (to - from).magnitude() / length : seconds / legs.size();
        if (isFractional)
            engine::DOLocalMove(transform(), to, leg);
        else
            engine::DOMove(transform(), to, leg);
        co_await engine::WaitForSeconds(leg);
        from = to;
    }
}

engine::Routine EnableDisable3D::AfterClick() {
    if (isAnimation) {
        StartCoroutine(Fly(1));
        if (isChromatography && gameObject()->name == "Paper")
            engine::DORotate(transform(), Vector3(0, 0, 0), 1);
        // Waits a little longer than the one-second flight, as each leg's wait can overrun by part
        // of a frame.
        co_await engine::WaitForSeconds(1.2f);
        Swap();
        ChromatographyHook();
    } else {
        co_await engine::WaitForSeconds(0.1f);
    }
    DefaultCursor();
    // Comes last because it also ends this object's activity. With busy_ still true, the hover
    // clean-up it sets off leaves the labels hidden.
    gameObject()->SetActive(false);
}

// ---- hovering ----

void OnMouseHover::OnEnable() {
    over_ = false;
    // The resting state covers both full lists, while Hovered switches only as many as can be
    // paired by index.
    for (auto& t : toEnableOnStart) kit::Show(t, true);
    for (auto& t : toEnableOnHover) kit::Show(t, false);
}

void OnMouseHover::Hovered(bool over) {
    over_ = over;
    if (over && isMouseCursorChange)
        engine::Cursor::SetCursor(mouseCursor, {0, 0}, engine::CursorMode::Auto);
    else if (!over)
        DefaultCursor();
    for (auto& o : toEnable) kit::Show(o, over);
    // Once clicked away (flying off), the object's labels stay hidden whatever the pointer does.
    const auto* flight = gameObject()->GetComponent<EnableDisable3D>();
    if (flight && flight->busy()) return;
    for (size_t i = 0; i < toEnableOnStart.size() && i < toEnableOnHover.size(); ++i) {
        kit::Show(toEnableOnStart[i], !over);
        kit::Show(toEnableOnHover[i], over);
    }
}

void OnMouseHover::OnMouseEnter() { Hovered(true); }
void OnMouseHover::OnMouseExit() { Hovered(false); }
// An object hidden under the pointer hears no exit: its cursor and hover objects go with it.
void OnMouseHover::OnDisable() {
    // Guarded so that hiding an object the pointer is not over leaves another object's cursor
    // alone.
    if (over_) Hovered(false);
}

}  // namespace Morvane_Distillation
