/*
 * Lifts, releases and swings a row of balls on arms, and locks the bench's controls to match.
 * Slider or case buttons reach Lift, which marks arms as held; ReleasePendulums clears those
 * marks, sets inMotion and starts a coroutine that waits for the balls to settle. FixedUpdate
 * moves the arms that are not held through Step, which also passes speed between touching
 * neighbours, and then writes the angles to the transforms. ResetBody ends a run, whether the
 * button or the coroutine asks for it, and run_ tells an old coroutine that its run is over.
 */
#include "experiments/physics/pendulum/Cradle.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace Pendulum {

namespace {
// Swing angles and speeds are kept in degrees; this turns them into radians for sines and arc
// lengths.
constexpr float kRad = 3.14159265f / 180.f;
// Each physics step is cut into this many parts, so that balls overlap only a little before a
// touch is noticed: a step of 0.02 s would become ten of 0.002 s.
constexpr int kSubsteps = 10;
}  // namespace

void NewtonsCradle::Apply() { transform()->localRotation = engine::Quaternion::Euler(0, 0, swing.angle); }

void NewtonsBallCollider::Click() {
    ++clicks;
    if (audioSource && audioSource->clip()) audioSource->PlayOneShot(audioSource->clip());
}

// Balls left out of a list hang straight down. With a = 30, case 3 puts balls 0, 1 and 2 at -30
// degrees and ball 4 at 30, so ball 3 alone waits in the middle.
std::vector<CradleLift> CaseLifts(int k, float a) {
    switch (k) {
        case 1: return {{0, -a}, {4, a}};
        case 2: return {{0, -a}, {1, -a}, {4, a}};
        case 3: return {{0, -a}, {1, -a}, {2, -a}, {4, a}};
        case 4: return {{0, -a}, {1, -a}, {2, -a}, {3, a}, {4, a}};
        case 5: return {{0, -a}, {1, -a}, {3, a}, {4, a}};
        default: return {};
    }
}

// For n = 2 and a = 30 this gives ball 0 and ball 1 at -30 degrees. A count of 0 or 5 gives an
// empty list, which Lift takes as everything at rest.
std::vector<CradleLift> SliderLifts(int n, float a) {
    std::vector<CradleLift> out;
    if (n < 1 || n > 4) return out;
    for (int i = 0; i < n; ++i) out.push_back({i, -a});
    return out;
}

const char* CaseName(int k) {
    static const char* names[] = {"OppositeOne_Initial", "OppositeTwoOne_Initial", "OppositeThreeOne_initial",
                                  "OppositeThreeTwo_Initial", "OppositeTwoBall_Initial"};
    return k >= 1 && k <= 5 ? names[k - 1] : "Pendulum";
}

bool CradleController::CasePanelShown() const { return Case2ButtonPanel && Case2ButtonPanel->activeSelf(); }

// Goes by the present angle, more than one degree to either side, and not by the held mark, so the
// count changes while the balls swing.
int CradleController::Lifted() const {
    int n = 0;
    for (auto& a : Arms)
        if (a && std::fabs(a->swing.angle) > 1) ++n;
    return n;
}

void CradleController::Start() {
    Bench::Start();
    vaccume = false;
    if (bobslider) bobslider->onValueChanged.AddListener([this](float v) { SelectbobAndSetAnim(v); });
    for (auto& b : {Release, Release2})
        if (b) b->onClick.AddListener([this] { ReleasePendulums(); });
    for (auto& b : {Reset, Reset2})
        if (b) b->onClick.AddListener([this] { ResetAll(); });
    if (Vaccum) Vaccum->onClick.AddListener([this] { EnableVaccum(); });
    if (Normal) Normal->onClick.AddListener([this] { DisableVaccum(); });
    if (AudioBtn) AudioBtn->onClick.AddListener([this] { ToggleAudio(); });
    if (SelectCase) SelectCase->onValueChanged.AddListener([this](int v) { ToggleCase(v); });
    // The index is captured by value because the listener outlives the loop; cases count from 1,
    // so button 0 picks case 1.
    for (size_t i = 0; i < CaseButtons.size(); ++i)
        if (CaseButtons[i])
            CaseButtons[i]->onClick.AddListener([this, i] { SelectCaseFromButton(static_cast<int>(i) + 1); });
    Lock(Normal.get(), true);
    Lock(Reset.get(), true);
    Lock(Reset2.get(), true);
    kit::Show(VaccumObj, false);
    kit::Show(Case2ButtonPanel, false);
    kit::Show(SliderPanel, true);
    for (auto& a : Arms)
        if (a) a->Apply();
    // The tour starts with the slider as the way forward: the release buttons and the case list
    // wait for their turn.
    if (TourOn()) {
        for (engine::Selectable* s : std::vector<engine::Selectable*>{Vaccum.get(), Release.get(), Release2.get()})
            Lock(s, true);
        if (SelectCase) SelectCase->set_interactable(false);
        Hint(SliderHint);
    }
}

// Replaces the whole arrangement and does not add to it: arms missing from the list go back to
// rest, so an empty list clears the row. Ball numbers outside Arms are skipped.
void CradleController::Lift(const std::vector<CradleLift>& lifts) {
    for (auto& a : Arms)
        if (a) {
            a->held = false;
            a->swing = {};
        }
    for (const CradleLift& l : lifts)
        if (l.ball >= 0 && l.ball < static_cast<int>(Arms.size()) && Arms[static_cast<size_t>(l.ball)]) {
            NewtonsCradle* a = Arms[static_cast<size_t>(l.ball)].get();
            a->held = true;
            a->swing = {l.angle, 0};
        }
    // The transforms are written here as well, so the lift shows without waiting for the next
    // physics step.
    for (auto& a : Arms)
        if (a) a->Apply();
}

void CradleController::SelectbobAndSetAnim(float value) {
    if (inMotion) return;
    if (TourOn() && bobslider && bobslider->interactable) {
        // The tour lifts two balls, whatever the slider was moved to.
        bobslider->SetValueWithoutNotify(2);
        // The lift below reads this local value, so it has to change along with the slider.
        value = 2;
        Lock(bobslider.get(), true);
        Lock(Release.get(), false);
        Hint(ReleaseHint);
    } else if (!TourOn()) {
        // The value is rounded first, so 0.4 counts as no ball and keeps the button locked, while
        // 1 unlocks it.
        Lock(Release.get(), std::lround(value) < 1);
    }
    Lift(SliderLifts(static_cast<int>(std::lround(value)), liftAngle));
}

void CradleController::SelectCaseFromButton(int k) {
    if (inMotion || k < 1 || k > static_cast<int>(CaseButtons.size())) return;
    for (size_t i = 0; i < CaseButtons.size(); ++i)
        if (CaseButtons[i]) kit::Show(kit::ChildIfAny(CaseButtons[i]->gameObject(), 0), static_cast<int>(i) == k - 1);
    Lift(CaseLifts(k, liftAngle));
    Lock(Release2.get(), false);
    Lock(Release.get(), false);
}

// A running swing is reset first, because SelectbobAndSetAnim ignores calls while inMotion is set.
// Going back to option 0 lifts the balls again from the slider's value, so the row and the slider
// agree; options other than 0 and 1 change no panel.
void CradleController::ToggleCase(int option) {
    if (inMotion) ResetAll();
    if (option == 1) {
        kit::Show(SliderPanel, false);
        kit::Show(Case2ButtonPanel, true);
        for (auto& b : CaseButtons)
            if (b) {
                Lock(b.get(), false);
                kit::Show(kit::ChildIfAny(b->gameObject(), 0), false);
            }
        Lift({});
        Lock(Release2.get(), true);
    } else if (option == 0) {
        kit::Show(SliderPanel, true);
        kit::Show(Case2ButtonPanel, false);
        SelectbobAndSetAnim(bobslider ? bobslider->value() : 0);
    }
}

void CradleController::ReleasePendulums() {
    // Nothing lifted, nothing to let go.
    bool any = false;
    for (auto& a : Arms)
        if (a && a->held) any = true;
    if (!any || inMotion) return;
    for (auto& a : Arms)
        if (a) a->held = false;
    inMotion = true;
    if (Clock) Clock->StartClock();
    Lock(bobslider.get(), true);
    Lock(Release.get(), true);
    Lock(Release2.get(), true);
    Lock(Reset.get(), false);
    Lock(Reset2.get(), false);
    for (auto& b : CaseButtons) Lock(b.get(), true);
    // Just the button that could switch the air at this moment is locked; ResetBody unlocks it by
    // the same test.
    Lock(vaccume ? Normal.get() : Vaccum.get(), true);
    if (SelectCase) SelectCase->set_interactable(false);
    if (TourOn()) Hint(ResetHint);
    // The coroutine gets its own run number, so a later release or reset makes it stale.
    StartCoroutine(ResetAllAnimEnd(++run_));
}

engine::Routine CradleController::ResetAllAnimEnd(int run) {
    co_await engine::WaitForSeconds(0.6f);
    // The motion has died away: every ball close to rest at the bottom.
    auto still = [this] {
        // Angle and speed are both needed: a ball at the top of its swing has almost no speed, and
        // one passing the bottom has almost no angle.
        for (auto& a : Arms)
            if (a && (std::fabs(a->swing.angle) > 0.5f || std::fabs(a->swing.speed) > 3)) return false;
        return true;
    };
    while (run == run_ && !still()) co_await engine::WaitForSeconds(0.1f);
    // A stale wait must not stop a newer swing. If run 1 is reset, run_ becomes 2, and the next
    // release makes it 3; the first wait then sees 1 against 3 and ends without touching the row.
    if (run == run_) ResetBody();
}

void CradleController::ResetAll() {
    ++run_;  // the end-of-motion wait of the last release is over
    ResetBody();
}

void CradleController::ResetBody() {
    inMotion = false;
    Lift({});
    if (Clock) Clock->StopClock();
    for (auto& b : CaseButtons)
        if (b) {
            Lock(b.get(), false);
            kit::Show(kit::ChildIfAny(b->gameObject(), 0), false);
        }
    Lock(Reset.get(), true);
    Lock(Reset2.get(), true);
    Lock(vaccume ? Normal.get() : Vaccum.get(), false);
    if (TourOn()) {
        // In the tour a locked slider together with a locked release button means the balls were
        // lifted and let go, so the inference may come up. The controls below stay as the tour
        // left them.
        if (bobslider && !bobslider->interactable && Release && !Release->interactable) Conclude();
        return;
    }
    Lock(bobslider.get(), false);
    Lock(Release.get(), true);
    Lock(Release2.get(), true);
    // Set without notifying, or the slider's listener would run SelectbobAndSetAnim in the middle
    // of the reset.
    if (bobslider) bobslider->SetValueWithoutNotify(bobslider->minValue);
    if (SelectCase) SelectCase->set_interactable(true);
    Conclude();
}

// Takes effect from the next Step, which drops the drag and the clicks. During a swing the
// opposite button stays locked until ResetBody frees it.
void CradleController::EnableVaccum() {
    vaccume = true;
    kit::Show(VaccumObj, true);
    Lock(Vaccum.get(), true);
    Lock(Normal.get(), inMotion);
}

void CradleController::DisableVaccum() {
    vaccume = false;
    kit::Show(VaccumObj, false);
    Lock(Normal.get(), true);
    Lock(Vaccum.get(), inMotion);
}

void CradleController::ToggleAudio() {
    soundOn = !soundOn;
    if (AudioBtn)
        if (auto* t = kit::FindTextComponent(AudioBtn->gameObject())) kit::SetText(t, soundOn ? "Sound: on" : "Sound: off");
}

void CradleController::OpenDropDown(const std::string& name) {
    if (SelectCase && SelectCase->gameObject()->name == name) SelectCase->Open();
}

void CradleController::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime;
    for (int i = 0; i < kSubsteps; ++i) Step(dt / kSubsteps);
    for (auto& a : Arms)
        if (a) a->Apply();
}

// Moves the free arms first and settles touches afterwards, so the gaps are measured on the new
// angles.
void CradleController::Step(float dt) {
    const float drag = vaccume ? 0.f : airDrag;
    for (auto& a : Arms)
        if (a && !a->held) StepSwing(a->swing, gravity, a->ArmLength, drag, dt);
    // Touches between neighbours: the gap between their surfaces along the row.
    const size_t n = Arms.size();
    // Pairs are visited left to right, so a knock from the left can cross the row in one pass,
    // while one from the right moves on by one pair per pass. The limit of n passes leaves room
    // for that, and a pass without an exchange ends the loop early.
    for (size_t pass = 0; pass < n; ++pass) {
        bool any = false;
        for (size_t i = 0; i + 1 < n; ++i) {
            NewtonsCradle* l = Arms[i].get();
            NewtonsCradle* r = Arms[i + 1].get();
            if (!l || !r) continue;
            // Horizontal distance between the two surfaces. With arms of 0.2 m, the left ball at
            // -30 degrees and the right one at rest it is 0.0005 + 0 + 0.1 = 0.1005 m.
            const float gap = ballGap + r->ArmLength * std::sin(r->swing.angle * kRad) -
                              l->ArmLength * std::sin(l->swing.angle * kRad);
            if (gap > 0) continue;
            // Approach speed in m/s, positive when the left ball gains on the right one; it is
            // taken before HandOver can change the speeds. A difference of 100 degrees per second
            // on a 0.2 m arm is about 0.35 m/s, well over the 0.05 needed for a click.
            const float closing = (l->swing.speed - r->swing.speed) * kRad * l->ArmLength;
            if (HandOver(l->swing, r->swing)) {
                any = true;
                if (closing > 0.05f && soundOn && !vaccume)
                    if (auto* click = r->Bob ? r->Bob->GetComponent<NewtonsBallCollider>() : nullptr) click->Click();
            }
            // Steel does not pass through steel: the pair is set apart at the touch.
            if (gap < 0 && !l->held && !r->held) {
                // Half the overlap as an angle, treating the small arc as straight: a gap of
                // -0.001 m on a 0.2 m arm gives 0.0025 rad, about 0.14 degrees for each ball.
                const float half = -gap / 2 / l->ArmLength / kRad;
                l->swing.angle -= half;
                r->swing.angle += half;
            }
        }
        if (!any) break;
    }
}

}  // namespace Pendulum
