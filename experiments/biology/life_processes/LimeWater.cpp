/*
 * Runs the two lime water tests on one shared step counter. A click handler prepares a test and
 * starts an animation, a flag then marks the test as running, and FixedUpdate polls that flag to
 * advance the clock, tint the tube and finish the test. The click handlers and the end of each
 * test switch the boy's and the straw's colliders so that the other test cannot be started
 * halfway. Once both end times are on show, the conclusion slides in.
 */
#include "experiments/biology/life_processes/LimeWater.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/NumberText.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "experiments/biology/life_processes/Frame.h"
#include "experiments/biology/life_processes/LabFrame.h"

namespace LifeProcesses {

std::string LimeWaterClock(float count) {
    // The fraction is dropped before the split into sixties: 800 gives 800 / 60 = 13 and 800 % 60
    // = 20, so "13 : 20".
    int whole = static_cast<int>(count);
    return engine::FormatPadded(whole / 60, 2) + " : " + engine::FormatPadded(whole % 60, 2);
}

void LimeWaterC::Start() {
    Milkiness(milkyLimeMatBulbSyrienge, syringeLimeWater, 0);
    Milkiness(milkyLimeMatBoy, boyLimeWater, 0);
}

// The lime water materials are shared assets: leaving the bench puts them back clear, so a tube
// drawn with them elsewhere does not start milky.
void LimeWaterC::OnDestroy() {
    Milkiness(milkyLimeMatBulbSyrienge, syringeLimeWater, 0);
    Milkiness(milkyLimeMatBoy, boyLimeWater, 0);
}

void LimeWaterC::Milkiness(const std::shared_ptr<engine::Material>& m,
                           const engine::Ref<engine::Renderer>& seen, float v) {
    // The value goes to two places: the material passed in gets it as a shader float, while the
    // visible tube's own material gets a colour between clear (0) and milky (1).
    if (m) m->SetFloat("_Metallic", v);
    if (seen)
        if (auto mat = seen->material())
            mat->set_color(engine::Color::Lerp(clearLimeWater, milkyLimeWater, v));
}

void LimeWaterC::ShowClock() {
    int whole = static_cast<int>(timerCount);
    minutes = engine::FormatPadded(whole / 60, 2);
    secounds = engine::FormatPadded(whole % 60, 2);
    SetText(timerText, minutes + " : " + secounds);
}

void LimeWaterC::TimerReset() {
    // Acts only after a test has finished. A click during a running test leaves the count alone,
    // so it cannot restart the clock.
    if (!isStopTimer) return;
    isStopTimer = false;
    timerCount = 0;
    minutes = secounds = "00";
    SetText(timerText, "00 : 00");
}

// Both tests use timerCount and isStopTimer, so they must run one after the other; with both flags
// set the count would rise by 2 per step.
void LimeWaterC::FixedUpdate() {
    auto* boy = BoyClickBLowAir::instance.get();
    auto* straw = StrawClick::instance.get();
    auto* bulb = PressBulbSyrienge::instance.get();
    if (boy && boy->isBoyAirBLowS) {
        if (!isStopTimer) {
            // The clock is drawn before the count goes up. On the last step it shows 450 as "07 :
            // 30", the count becomes 451, and the test below ends the run with that text still in
            // place. Swapping the two lines would make the recorded time one too high.
            ShowClock();
            timerCount += 1;
            Milkiness(milkyLimeMatBoy, boyLimeWater, timerCount / kBreathEnd);
        }
        if (timerCount > kBreathEnd) {
            isStopTimer = true;
            kit::Show(blowAirTimeP, true);
            if (straw) EnableCollider(straw->strawCol, true);
            // The end time is copied from the clock's text, so it has to be taken before the next
            // TimerReset sets that text back to zero.
            SetText(rightSideText, TextOf(timerText));
            SetBool(boy->boyBlowAirAnim, "AirBlowS", false);
            boy->isBoyAirBLowS = false;
            // After the breath test the boy is locked and the straw freed, which leaves the
            // syringe test as the next one to start. The end of the syringe test does the reverse.
            EnableCollider(boy->boyCol, false);
            kit::Show(rightSidePS, false);
        }
    }
    if (bulb && bulb->isBulbPress) {
        if (!isStopTimer) {
            ShowClock();
            timerCount += 1;
            Milkiness(milkyLimeMatBulbSyrienge, syringeLimeWater, timerCount / kSyringeEnd);
        }
        // The straw must still be connected for the test to end. The last clock text is "13 : 20",
        // drawn at 800 just before the count reaches 801.
        if (straw && straw->isBulbStrawConnected && timerCount > kSyringeEnd) {
            isStopTimer = true;
            kit::Show(bulbSyTimeP, true);
            SetBool(bulb->bulSyriengeAnim, "AirBlowS", false);
            if (boy) EnableCollider(boy->boyCol, true);
            SetText(leftSideText, TextOf(timerText));
            straw->isBulbStrawConnected = false;
            bulb->isBulbPress = false;
            EnableCollider(straw->strawCol, false);
            kit::Show(leftSidePS, false);
        }
    }
    // This holds on every step from the second result until a reset hides the panels, so whatever
    // must happen once sits behind conclusionIn_.
    if (kit::Shown(bulbSyTimeP) && kit::Shown(blowAirTimeP)) {
        // Slid in once: a slide restarted on every physics step would keep it from ever arriving.
        // The second time is in only now: the hint to compare the two comes with it.
        if (!conclusionIn_) {
            SlideTo(limeWaterConclusion, {0, 0}, 1);
            kit::ReportStep(kSyringeAirStep);
        }
        conclusionIn_ = true;
        if (InInstructionMode())
            if (auto* sub = SelectSubTabManeger::instance.get())
                if (auto* b = sub->SubTab(sub->secoundChildB, 1)) b->interactable = true;
    }
}

// Clears the clock directly instead of calling TimerReset, which would do nothing in the middle of
// a test. Both colliders are enabled again, so either test can come first.
void LimeWaterC::ResetLimeWater() {
    isStopTimer = false;
    timerCount = 0;
    minutes = secounds = "00";
    SetText(timerText, "00 : 00");
    if (auto* straw = StrawClick::instance.get()) {
        straw->isBulbStrawConnected = false;
        EnableCollider(straw->strawCol, true);
        SetBool(straw->strawAnim, "IsStrawMove", false);
        SetBool(straw->bulbStrawAnim, "BulbSyriengeMove", false);
    }
    if (auto* bulb = PressBulbSyrienge::instance.get()) {
        bulb->isBulbPress = false;
        SetBool(bulb->bulSyriengeAnim, "AirBlowS", false);
    }
    kit::Show(leftSidePS, false);
    kit::Show(bulbSyTimeP, false);
    if (auto* boy = BoyClickBLowAir::instance.get()) {
        boy->isBoyAirBLowS = false;
        SetBool(boy->boyBlowAirAnim, "AirBlowS", false);
        EnableCollider(boy->boyCol, true);
    }
    kit::Show(blowAirTimeP, false);
    kit::Show(rightSidePS, false);
    Milkiness(milkyLimeMatBulbSyrienge, syringeLimeWater, 0);
    Milkiness(milkyLimeMatBoy, boyLimeWater, 0);
    // Without this the conclusion would stay out of view after the next pair of tests, since
    // FixedUpdate slides it in only while the flag is false.
    conclusionIn_ = false;
    SlideTo(limeWaterConclusion, {0, -250}, 1);
}

// Locks the straw and starts the animation, but not the clock: that waits until
// EnableBoyAirBlowStart sets the flag.
void BoyClickBLowAir::OnMouseDown() {
    auto* lime = LimeWaterC::instance.get();
    if (lime) lime->TimerReset();
    if (auto* straw = StrawClick::instance.get()) EnableCollider(straw->strawCol, false);
    SetBool(boyBlowAirAnim, "AirBlowS", true);
    NextCard();
    kit::ReportStep(kBoyStep);
}

void BoyClickBLowAir::EnableBoyAirBlowStart() {
    isBoyAirBLowS = true;
    if (auto* lime = LimeWaterC::instance.get()) kit::Show(lime->rightSidePS, true);
}

// Locks the boy for the length of the syringe test; his collider comes back when that test ends or
// the bench is reset.
void StrawClick::OnMouseDown() {
    if (auto* lime = LimeWaterC::instance.get()) lime->TimerReset();
    if (auto* boy = BoyClickBLowAir::instance.get()) EnableCollider(boy->boyCol, false);
    SetBool(strawAnim, "IsStrawMove", true);
    NextCard();
    kit::ReportStep(kStrawStep);
}

// From here on a press on the bulb counts, because PressBulbSyrienge tests this flag.
void StrawClick::EnableStrawBulbMovement() {
    isBulbStrawConnected = true;
    SetBool(bulbStrawAnim, "BulbSyriengeMove", true);
}

void PressBulbSyrienge::OnMouseDown() {
    auto* straw = StrawClick::instance.get();
    if (straw && straw->isBulbStrawConnected) {
        // This flag starts the clock in FixedUpdate. A second press during the test sets the same
        // values again and does not touch the count.
        isBulbPress = true;
        SetBool(bulSyriengeAnim, "AirBlowS", true);
        if (auto* lime = LimeWaterC::instance.get()) kit::Show(lime->leftSidePS, true);
        // Only a press that pumps air moves the hint on: before the straw links it nothing happens.
        NextCard();
        kit::ReportStep(kSyringeStep);
    }
}

}  // namespace LifeProcesses
