/*
 * Drives the visible bench from the panel's numbers: column heights by scaling, the open limb by
 * moving it, the gauge by text and needle angle. Pouring plays clips, waits, then sets the columns
 * from the panel's norm and sets mercuryfilluped, without which the panel stores no readings.
 * Later level changes run through Column, which disables the arrows while a column moves and then
 * lets ArrowsAfterMove decide which may be used again. Panel and arrows are found through the
 * shared bus.
 */
#include "experiments/kit/gaslaw/BoylesLawApparatus.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/gaslaw/BoylesLawArrows.h"
#include "experiments/kit/gaslaw/BoylesLawPanel.h"
#include "experiments/kit/gaslaw/GasLawLinks.h"
#include "experiments/kit/gaslaw/GasLawNames.h"

namespace kit::gaslaw {

namespace {

void Arrows(const std::string& bus, bool on) {
    if (BoylesLawArrows* a = BoylesLawArrows::Of(bus)) {
        Usable(a->up.get(), on);
        Usable(a->down.get(), on);
    }
}

void PlayOn(engine::GameObject* go, const char* state) {
    if (!go) return;
    if (auto* a = go->GetComponent<engine::Animator>()) a->Play(state, -1, 0);
}

void AnimatorOff(engine::GameObject* go) {
    if (!go) return;
    if (auto* a = go->GetComponent<engine::Animator>()) a->set_enabled(false);
}

}  // namespace

void BoylesLawApparatus::OnEnable() {
    if (BoylesLawArrows* a = BoylesLawArrows::Of(bus)) Show(a->panel.get(), false);
}

void BoylesLawApparatus::Update() {
    BoylesLawPanel* panel = BoylesLawPanel::Of(bus);
    // The gauge stays as it is until fillmercuryfinish is set; the panel's Compute honours the
    // same flag before turning the needle.
    if (!panel || !fillmercuryfinish) return;
    if (pressuretext) SetText(pressuretext.get(), GaugeText(*panel));
    rotateneedle(NeedleDegrees(*panel));
}

std::string BoylesLawApparatus::GaugeText(const BoylesLawPanel& panel) const {
    if (ProfileOf(bus).gaugeInAtm) return engine::FormatFixed(panel.Pressure_atm, 2) + " atm";
    return engine::FormatFixed(panel.Pressure, 0) + " cm of Hg";
}

float BoylesLawApparatus::NeedleDegrees(const BoylesLawPanel& panel) const {
    if (ProfileOf(bus).gaugeInAtm) return panel.Pressure_atm * ProfileOf(bus).atmNeedleDegrees;
    // Two degrees for a whole centimetre, with the fraction dropped: 78.6 cm gives 78, so 156
    // degrees.
    return 2.f * std::trunc(panel.Pressure);
}

void BoylesLawApparatus::rotateneedle(float degrees) {
    if (needle) needle->transform()->SetLocalEulerAngles({degrees, 0, 0});
}

void BoylesLawApparatus::SetOpenLimb(float y) {
    if (!right_tube) return;
    auto p = right_tube->transform()->localPosition;
    right_tube->transform()->localPosition = {p.x, y, p.z};
}

void BoylesLawApparatus::MoveOpenLimb(float dy) {
    if (right_tube) SetOpenLimb(right_tube->transform()->localPosition.y + dy);
}

void BoylesLawApparatus::Setleftliquidhight(float h) { StartCoroutine(Column(left_liq.get(), h, false)); }
void BoylesLawApparatus::Setrightliquidhight(float h) { StartCoroutine(Column(right_liq.get(), h, true)); }

void BoylesLawApparatus::Bothgalsstube_fillUp() {
    BoylesLawPanel* panel = BoylesLawPanel::Of(bus);
    // Without a panel the option counts as 0. An option other than 0 or 1 plays no clip, yet Pour
    // still runs and sets the levels.
    int option = panel ? panel->toogleradiusvalue : 0;
    if (option == 1) {
        PlayOn(left_liq.get(), "Left_liq_1cm");
        PlayOn(right_liq.get(), "Right_liq_1cm");
    } else if (option == 0) {
        PlayOn(left_liq.get(), "left_liquid");
        PlayOn(right_liq.get(), "Right_liquid");
    }
    StartCoroutine(Pour());
}

engine::Routine BoylesLawApparatus::Pour() {
    co_await engine::WaitForSeconds(pourSeconds);
    // Switched off before the scales are written, so that the pour clips no longer drive the
    // columns.
    AnimatorOff(left_liq.get());
    AnimatorOff(right_liq.get());
    BoylesLawPanel* panel = BoylesLawPanel::Of(bus);
    // Read after the wait, so the columns take the norm the panel holds when the pour ends.
    float n = panel ? panel->norm : 1;
    Arrows(bus, false);
    // The open column stands short by its limb's rest height, so that the levels meet at Δh 0.
    if (left_liq) left_liq->transform()->localScale = {1, n, 1};
    // With norm 0.8 the open column becomes 0.605. The floor of 0 keeps a norm below the rest
    // height from turning the column upside down.
    if (right_liq) right_liq->transform()->localScale = {1, std::max(n - kOpenLimbRest, 0.f), 1};
    Arrows(bus, true);
    if (panel) panel->beakerClicked = true;
    if (BoylesLawArrows* a = BoylesLawArrows::Of(bus)) Show(a->panel.get(), true);
    mercuryfilluped = true;
    // In the tour the cards decide when an arrow may be used, so both are taken away again.
    if (TourOn(bus, ProfileOf(bus)))
        Arrows(bus, false);
    else
        Report(ProfileOf(bus), names::kBoylePour);
    if (panel) Usable(panel->TableReading.get(), true);
}

engine::Routine BoylesLawApparatus::Column(engine::GameObject* column, float h, bool overshoot) {
    if (!column) co_return;
    BoylesLawPanel* panel = BoylesLawPanel::Of(bus);
    // The overshoot reads the panel's deltah below, so that case cannot run without a panel.
    if (overshoot && !panel) co_return;
    Arrows(bus, false);
    // The routine is suspended between frames, so the object is held through a Ref that ease tests
    // again on each pass instead of trusting the raw pointer.
    engine::Ref<engine::GameObject> keep(column);
    // The captures are references into this routine's frame. That holds because ease is awaited
    // here and so finishes before the frame goes.
    auto ease = [&](float target) -> engine::Routine {
        float t = 0;
        while (t < 0.5f) {
            if (!keep) co_return;
            auto& s = keep->transform()->localScale;
            float f = std::clamp(t / 0.5f, 0.f, 1.f);
            // The fraction applies to the gap still left, not to the starting gap, so the motion
            // closes in faster than a straight line. With 0.1 s frames f runs 0, 0.2, 0.4, 0.6,
            // 0.8 and about 4% of the gap remains. Width and depth are drawn to 1 along with the
            // height.
            s = {s.x + (1 - s.x) * f, s.y + (target - s.y) * f, s.z + (1 - s.z) * f};
            t += engine::Time::deltaTime;
            co_await engine::NextFrame{};
        }
    };
    if (overshoot) {
        // The direction follows the sign of Δh: for h 0.605 at a positive Δh the column first
        // heads for 0.61, then back.
        float first = panel->deltah >= 0 ? h + 0.005f : h - 0.005f;
        co_await ease(first);
    }
    co_await ease(h);
    ArrowsAfterMove();
}

void BoylesLawApparatus::ArrowsAfterMove() {
    BoylesLawPanel* panel = BoylesLawPanel::Of(bus);
    BoylesLawArrows* a = BoylesLawArrows::Of(bus);
    if (!panel || !a) return;
    // deltah counts tenths of a centimetre while deltahLimit is in centimetres, hence the 10. With
    // a limit of 5 and a step of 10, a deltah of 40 still allows up (50), but 50 does not. The
    // small margin absorbs float rounding.
    float limit = panel->deltahLimit * 10;
    Usable(a->up.get(), panel->deltah + panel->inrement_decrementvalue <= limit + 1e-3f);
    Usable(a->down.get(), panel->deltah - panel->inrement_decrementvalue >= -limit - 1e-3f);
}

}  // namespace kit::gaslaw
