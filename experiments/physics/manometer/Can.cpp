/*
 * Runs the collapsing-can demonstration: water is poured in and boiled, then the can goes over
 * into the bowl and is crushed. Each stage opens the next: joining the pipe enables the pour
 * button, the finished pour sets the flag the burner tests, and the end of the boil shows the lift
 * button. The bottle, can and burner reach one another through their Get() instances and check
 * them for null. Timing comes from tweens, coroutines and calls scheduled by method name. The
 * burner holds the column heights and the pressure reading, which the can overwrites when it is
 * crushed.
 */
#include "experiments/physics/manometer/Can.h"

#include <cmath>

#include "engine/ui/Text.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/manometer/Aids.h"
#include "experiments/physics/manometer/Gauge.h"
#include "experiments/physics/manometer/Tour.h"
#include "experiments/physics/manometer/Views.h"

namespace manometer {

using engine::Vector3;

namespace {
InstructionDataScriptManomater* Tour() { return InstructionDataScriptManomater::On(); }
void Play(engine::AudioSource* a, const std::shared_ptr<engine::AudioClip>& clip, bool loop) {
    if (!a || !clip) return;
    a->set_clip(clip);
    a->loop = loop;
    a->Play();
}
void Lit(engine::Renderer* r, engine::Color c) {
    if (r) r->material()->set_color(c);
}
}  // namespace

// --- the bottle ------------------------------------------------------------------------------

void WaterBottlesNormalCold::Start() {
    if (bottle) {
        restPos_ = bottle->transform()->localPosition;
        restEuler_ = bottle->transform()->localEulerAngles();
    }
    kit::Show(fluidFallBattle, false);
}

void WaterBottlesNormalCold::LiftBottelAndRotateNormal() {
    // One pour per load: a second press while it pours (or after) does nothing.
    if (isPouring || iswaterInCan) return;
    if (liftBottleButton_Normal) liftBottleButton_Normal->gameObject()->SetActive(false);
    // Raised before the coroutine starts and cleared only where iswaterInCan takes over, so the
    // guard above has no gap between pouring and poured.
    isPouring = true;
    StartCoroutine(Pour());
    if (auto* t = Tour()) t->BottleLifted();
}

engine::Routine WaterBottlesNormalCold::Pour() {
    // Lifted over the can and tipped; the water runs; tipped back and put down.
    if (bottle && bottlePourPos) {
        engine::DOLocalMove(bottle->transform(), bottlePourPos->transform()->localPosition, 1.2f);
        engine::DOLocalRotate(bottle->transform(), bottlePourPos->transform()->localEulerAngles(), 1.2f);
    }
    // The lift takes 1.2 s; the extra 0.1 s lets the bottle reach its tilt before the water runs.
    // The water is thus in the can 1.3 s + pourSeconds after the press, and the bottle is back
    // down 1.2 s later.
    co_await engine::WaitForSeconds(1.3f);
    WaterFallTriggerONNormal();
    co_await engine::WaitForSeconds(pourSeconds);
    WaterFallTriggerOFFNormal();
    if (bottle) {
        engine::DOLocalMove(bottle->transform(), restPos_, 1.2f);
        engine::DOLocalRotate(bottle->transform(), restEuler_, 1.2f);
    }
}

void WaterBottlesNormalCold::WaterFallTriggerONNormal() {
    kit::Show(fluidFallBattle, true);
    // The bottle empties as the can fills, from its top down to its floor (it stood full after the
    // pour): the column shrinks about its middle while the middle sinks by as much.
    if (engine::Transform* w = bottleWater ? bottleWater->transform() : nullptr) {
        const engine::Vector3 s = w->localScale, p = w->localPosition;
        // The height stops at 1e-4 rather than 0, so the scale does not become degenerate. For a
        // mesh reaching one unit either side of its middle, s.y = 0.5 and p.y = 2 span 1.5 to 2.5,
        // and the middle ends at 1.5, the old floor.
        engine::DOScale(w, {s.x, 1e-4f, s.z}, pourSeconds);
        engine::DOLocalMove(w, {p.x, p.y - s.y, p.z}, pourSeconds);
    }
    CanObject* can = CanObject::Get();
    if (!can) return;
    Play(can->canAudio.get(), can->waterFallBottle, true);
    if (can->canWater && can->canWaterLevel) {
        kit::Show(can->canWater, true);
        engine::DOScale(can->canWater->transform(), can->canWaterLevel->transform()->localScale, pourSeconds);
    }
}

void WaterBottlesNormalCold::WaterFallTriggerOFFNormal() {
    kit::Show(fluidFallBattle, false);
    if (CanObject* can = CanObject::Get())
        if (can->canAudio) can->canAudio->Stop();
    isPouring = false;
    // SwitchOnBurner() tests this flag, so it has to be true before the step is reported and the
    // learner is sent to the knob.
    iswaterInCan = true;
    // The step is done once the water is in: reported at the lift, the burner's hint came while the
    // bottle still poured and the knob would not yet light.
    kit::ReportStep(kPourStep);
    if (auto* t = Tour()) t->WaterPoured();
}

// --- the can ---------------------------------------------------------------------------------

void CanObject::OnMouseDown() { ToggleTransparent(); }

void CanObject::ToggleTransparent() {
    if (isCrushed) return;
    isCanTransparent = !isCanTransparent;
    if (canRedn) canRedn->set_sharedMaterial(isCanTransparent ? canMaterialTransperant : canMaterial);
    if (auto* t = Tour()) t->CanPressed(isCanTransparent);
}

void CanObject::RubberPipeConnect() {
    if (isPipeJoined) return;
    isPipeJoined = true;
    // The pour button becomes pressable here, which keeps the pipe before the water.
    if (auto* w = WaterBottlesNormalCold::Get())
        if (w->liftBottleButton_Normal) w->liftBottleButton_Normal->interactable = true;
    kit::Show(rubberPipeConnectB, false);
    kit::Show(pipeLoose, false);
    kit::Show(pipeJoined, true);
    kit::ReportStep(kPipeStep);
    if (auto* t = Tour()) t->PipeJoined();
}

void CanObject::LiftCanPlaceInBowl() {
    if (isLifted) return;
    isLifted = true;
    kit::Show(canLiftB, false);
    // The pipe turns off the can and the can goes over into the bowl.
    kit::Show(pipeJoined, false);
    kit::Show(pipeLoose, true);
    if (auto* g = MagnifyingGlass::Get()) g->ClickResetMagnifyingGlass();
    if (auto* v = CameraSwitchManomater::Get()) v->FrontCameraView();
    // The can ends opaque: whatever it wore, the press's turn makes it so.
    isCanTransparent = true;
    ToggleTransparent();
    kit::ReportStep(kLiftStep);
    if (auto* t = Tour()) t->CanLifted();
    // LiftBowl() carries the rest of the sequence, so it has to run in either case: after the 1.5
    // s move, or at once when there is nothing to move.
    if (canBody && canInBowlPos) {
        engine::DOLocalMove(canBody->transform(), canInBowlPos->transform()->localPosition, 1.5f)
            .OnComplete(this, "LiftBowl");
    } else {
        LiftBowl();
    }
}

void CanObject::LiftBowl() {
    // The can stands in the bowl: its pipe goes back on its cap, so the U-tube that swings next reads
    // the air in this can (the pipe lay loose on the table while the mercury moved).
    kit::Show(pipeLoose, false);
    kit::Show(pipeToBowl, true);
    if (bowlGO && bowlLiftPos)
        engine::DOLocalMove(bowlGO->transform(), bowlLiftPos->transform()->localPosition, bowlMoveSpeed);
    if (auto* v = CameraSwitchManomater::Get()) {
        kit::Show(v->zoomINButtonCan, false);
        kit::Show(v->zoomOUTButtonCan, false);
    }
    // Both times count from here: the columns swing at 1 s and the can gives way at 3.5 s, leaving
    // 2.5 s to see the mercury move first. The methods are found by name, so renaming one means
    // changing its string.
    Invoke("ResetUTubeScaleZ", 1);
    Invoke("CanCrush", 3.5f);
    if (auto* ui = UIManagerManometer::Get()) kit::Show(ui->magnifyinGlassPanel, false);
}

// The cold water outside condenses the steam: the air in the can falls below the air outside and
// pulls limb A's mercury up. The columns stand 0.082 m apart, the difference the crushed reading
// reads, so the picture and the number agree.
inline constexpr float kCrushedA = gauge::kLevel + 2.05f, kCrushedB = gauge::kLevel - 2.05f;

void CanObject::ResetUTubeScaleZ() {
    if (PressureMeasureMediumSwitch::AirShown())
        if (auto* m = MercuryLevel::Get()) m->SetHeights(kCrushedA, kCrushedB);
    // The heights are stored even when the liquid set-up is on show, so a later ShowCanColumns()
    // puts up the crushed state and not the last boiling one.
    if (auto* b = BurnerSwitchOnOff::Get()) {
        b->tubeDecreaseValue_A = kCrushedA;
        b->tubeDecreaseValue_B = kCrushedB;
    }
}

void CanObject::CanCrush() {
    isCrushed = true;
    kit::Show(can, false);
    kit::Show(canCrushMesh, true);
    if (canAudio && canCrushClip) canAudio->PlayOneShot(canCrushClip);
    if (auto* b = BurnerSwitchOnOff::Get()) {
        b->Compare(BurnerSwitchOnOff::Sign::Less);
        // Boiling drives B above A; here A stands above B by 4.1, so the difference changes sign.
        // It is negated to give a positive pressure, which is then subtracted from the atmospheric
        // one instead of added. The heights are constants, so the reading does not depend on how
        // long the can boiled.
        b->changeInHeight = gauge::ChangeInHeight(kCrushedA, kCrushedB);
        b->mercuryPressure = gauge::MercuryPressure(-b->changeInHeight);
        kit::SetText(b->pressureValue.get(), gauge::Kpa(b->atmosphericPressure - b->mercuryPressure));
    }
    if (auto* t = Tour()) t->CanCrushed();
}

// --- the burner ------------------------------------------------------------------------------

void BurnerSwitchOnOff::Start() {
    Compare(Sign::Equal);
    kit::SetText(pressureValue.get(), gauge::Kpa(atmosphericPressure));
    kit::Show(burnerFlame, false);
    Lit(burnerOnLamp.get(), lampDark);
    Lit(burnerOffLamp.get(), lampOffLit);
    for (auto& m : airMoleculesMove) {
        // A missing molecule still gets an entry, so that moleculeHome_[i] belongs to
        // airMoleculesMove[i] in Update().
        moleculeHome_.push_back(m ? m->transform()->localPosition : Vector3());
        kit::Show(m, false);
    }
}

void BurnerSwitchOnOff::ShowSign(const std::shared_ptr<engine::Sprite>& s) {
    if (signComparision && s) signComparision->sprite = s;
}

void BurnerSwitchOnOff::Compare(Sign s) {
    switch (s) {
        case Sign::Equal:
            ShowSign(equalSign);
            kit::SetText(signCaption.get(), "Pressure in the can = air outside");
            break;
        case Sign::Greater:
            ShowSign(greaterSign);
            kit::SetText(signCaption.get(), "Pressure in the can > air outside");
            break;
        case Sign::MuchGreater:
            ShowSign(veryGreaterSign);
            kit::SetText(signCaption.get(), "Pressure in the can >> air outside");
            break;
        case Sign::Less:
            ShowSign(lessthanSign);
            kit::SetText(signCaption.get(), "Pressure in the can < air outside");
            break;
    }
}

void BurnerSwitchOnOff::ShowCanColumns() {
    if (auto* m = MercuryLevel::Get()) m->SetHeights(tubeDecreaseValue_A, tubeDecreaseValue_B);
}

void BurnerSwitchOnOff::SwitchOnBurner() {
    auto* bottle = WaterBottlesNormalCold::Get();
    // hasBeenLit stays true after the flame goes out, so the burner lights once and cannot be
    // relit.
    if (!bottle || !bottle->iswaterInCan || isBurnerOn || hasBeenLit) return;
    kit::ReportStep(kBurnerStep);
    if (burnerOnButton)
        if (auto* c = burnerOnButton->GetComponent<engine::Collider>()) c->set_enabled(false);
    isBurnerOn = true;
    hasBeenLit = true;
    UIManagerManometer* ui = UIManagerManometer::Get();
    if (ui) kit::Show(ui->magnifyinGlassPanel, true);
    kit::Show(burnerFlame, true);
    Lit(burnerOnLamp.get(), lampLit);
    Lit(burnerOffLamp.get(), lampDark);
    if (ui) kit::Show(ui->timerPanel, true);
    if (ui) kit::SetText(ui->timerValue.get(), std::to_string(value));
    // This call, not the countdown, ends the boil. The display counts down one per delay on its
    // own, so a change to value, delay or waterBoilDelayValue needs the other two kept in step.
    Invoke("WaterBoilStop", waterBoilDelayValue);
    timer_ = StartCoroutine(BoilTimer());
    molecules_ = StartCoroutine(Molecules());
    Compare(Sign::Greater);
    Invoke("PlayWaterBoilingSound", 4);
    if (canCapObject && canCapRot) {
        canCapObject->transform()->localRotation = canCapRot->transform()->localRotation;
        canCapObject->transform()->localPosition = canCapRot->transform()->localPosition;
    }
    if (auto* t = Tour()) t->BurnerLit();
}

engine::Routine BurnerSwitchOnOff::BoilTimer() {
    co_await engine::WaitForSeconds(delay);
    while (isBurnerOn) {
        UIManagerManometer* ui = UIManagerManometer::Get();
        if (ui) kit::SetText(ui->timerValue.get(), std::to_string(value));
        // Each tick parts the columns by 0.16: after 5 ticks A is 0.4 lower and B 0.4 higher than
        // at the start, 0.8 more between them.
        tubeDecreaseValue_A -= 0.08f;
        tubeDecreaseValue_B += 0.08f;
        // The can's columns move only while the can is the set-up on show: the liquid set-up's
        // gauge is the funnel's.
        if (PressureMeasureMediumSwitch::AirShown()) ShowCanColumns();
        aMoleculesSpeed += aMoleculesSpeedFactor;
        value -= 1;
        // Tested after the decrement: the tick that displays 4 leaves value at 3 and already puts
        // up the ">>" sign.
        if (value <= 3) Compare(Sign::MuchGreater);
        changeInHeight = gauge::ChangeInHeight(tubeDecreaseValue_A, tubeDecreaseValue_B);
        mercuryPressure = gauge::MercuryPressure(changeInHeight);
        kit::SetText(pressureValue.get(), gauge::Kpa(atmosphericPressure + mercuryPressure));
        co_await engine::WaitForSeconds(delay);
    }
}

engine::Routine BurnerSwitchOnOff::Molecules() {
    while (isBurnerOn) {
        co_await engine::WaitForSeconds(3);
        // The burner may have gone out during the wait, and an empty list would give nothing to
        // index and a modulo by zero below.
        if (!isBurnerOn || airMoleculesMove.empty()) break;
        kit::Show(airMoleculesMove[static_cast<size_t>(count)], true);
        count = (count + 1) % static_cast<int>(airMoleculesMove.size());
    }
}

void BurnerSwitchOnOff::Update() {
    // The shown molecules jostle, faster as the air heats.
    if (!isBurnerOn) return;
    // The phase is accumulated rather than computed as time times speed, so when BoilTimer()
    // raises the speed the molecules quicken without jumping.
    wobble_ += engine::Time::deltaTime * aMoleculesSpeed * 6;
    for (size_t i = 0; i < airMoleculesMove.size() && i < moleculeHome_.size(); ++i) {
        engine::GameObject* m = airMoleculesMove[i].get();
        if (!m || !m->activeSelf()) continue;
        // Shifts each molecule's phase (molecule 2 by 3.4) so that neighbours do not move
        // together. The wobble is added to the home position, not the current one, so a molecule
        // stays within 0.006 of home on each axis and does not drift.
        const float k = static_cast<float>(i) * 1.7f;
        m->transform()->localPosition =
            moleculeHome_[i] + Vector3(std::sin(wobble_ + k), std::cos(wobble_ * 1.3f + k), std::sin(wobble_ * 0.7f - k)) *
                                   0.006f;
    }
}

void BurnerSwitchOnOff::PlayWaterBoilingSound() {
    if (!isBurnerOn) return;  // put out within the 4 s: no boiling
    if (auto* can = CanObject::Get()) Play(can->canAudio.get(), can->boilingWaterClip, true);
    if (whiteSmoke) whiteSmoke->Play();
}

// Reached from the off knob and from WaterBoilStop(). Switching off by hand leaves the scheduled
// WaterBoilStop() pending; that later call is what loosens the pipe and shows the lift button, so
// cancelling it here would end the experiment at this point.
void BurnerSwitchOnOff::SwitchOffBurner() {
    isBurnerOn = false;
    kit::Show(burnerFlame, false);
    Lit(burnerOnLamp.get(), lampDark);
    Lit(burnerOffLamp.get(), lampOffLit);
    if (UIManagerManometer* ui = UIManagerManometer::Get()) {
        kit::Show(ui->timerPanel, false);
        kit::Show(ui->fastSlowBPanel, false);
    }
    engine::Time::timeScale = 1;
    if (auto* can = CanObject::Get())
        if (can->canAudio) can->canAudio->Stop();
    StopCoroutine(timer_);
    StopCoroutine(molecules_);
    Invoke("LiftCanAutomatic", 5);
}

// Despite its name this lifts nothing: it ends the smoke, 5 s after the burner goes out.
void BurnerSwitchOnOff::LiftCanAutomatic() {
    if (whiteSmoke) whiteSmoke->Stop();
}

void BurnerSwitchOnOff::WaterBoilStop() {
    SwitchOffBurner();
    if (auto* can = CanObject::Get()) {
        kit::Show(can->pipeJoined, false);
        kit::Show(can->pipeLoose, true);
        if (!can->isLifted) kit::Show(can->canLiftB, true);
    }
    if (auto* t = Tour()) t->BoilEnded();
}

// The knob passes its clicks straight on; SwitchOnBurner() itself refuses one that comes before
// the water is in or after the first lighting.
void BurnerONButtonclicked::OnMouseDown() {
    if (auto* b = BurnerSwitchOnOff::Get()) b->SwitchOnBurner();
}
void BurnerOFFButtonclicked::OnMouseDown() {
    if (auto* b = BurnerSwitchOnOff::Get()) b->SwitchOffBurner();
}

}  // namespace manometer
