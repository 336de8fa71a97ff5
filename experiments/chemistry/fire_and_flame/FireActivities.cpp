/*
 * Drives three burning experiments by turning elapsed time and the student's picks into colours,
 * flames, smoke and triangles. Update raises a status flag when a stage begins, FixedUpdate
 * advances the timer of each raised flag, and later Updates compare that timer with fixed
 * thresholds. Most stage effects are repeated every frame, so within a method the later statement
 * wins; clips and coroutines are started once, behind a flag or a remembered name. The static
 * picked name links the fuel and oxygen benches to the part last chosen, and the static ExpOver
 * freezes the clock's text.
 */
#include "experiments/chemistry/fire_and_flame/FireActivities.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/stopwatch/ClockText.h"

namespace FireAndFlame {

using engine::GameObject;

namespace {
// Tests the whole parent chain: a flame switched on under a hidden parent does not count as
// visible.
bool Visible(const engine::Ref<GameObject>& go) { return go && go->activeInHierarchy(); }
void Write(const engine::Ref<engine::Component>& text, const std::string& s) {
    if (text) kit::SetText(text.get(), s);
}
// The part's hit area and outline together.
void Clickable(GameObject* go, bool on) {
    if (!go) return;
    for (auto* c : go->GetComponents<engine::Collider>()) c->set_enabled(on);
    if (auto* o = go->GetComponent<engine::OutlineEffect>()) o->set_enabled(on);
}
}  // namespace

// ---- clock ----

void ClockController::OnEnable() { ExpOver = false; }

void ClockController::Restart() {
    // timer is left as it is, so a caller that wants normal speed sets it first. The text is
    // written here directly because Update writes nothing while ExpOver is set.
    t = 0;
    ExpOver = false;
    Write(timerText, kit::ClockText(0));
}

void ClockController::Update() {
    // Time goes on adding up after ExpOver; just the text stands still. With timer 1, 10 real
    // seconds add 32 to t; with timer 3 they add 96.
    t += engine::Time::deltaTime * timer * 3.2f;
    if (!ExpOver) Write(timerText, kit::ClockText(t));
}

// ---- bench panels ----

void BenchPanel::OnEnable() { kit::Show(panel, true); }
// The fuel, oxygen and heat controllers do not override this, so their panels go with the bench; a
// subclass that does must call it, as their OnEnable overrides do.
void BenchPanel::OnDisable() { kit::Show(panel, false); }

// ---- fuel ----

void FuelInteractivity::Start() {
    kit::Show(FireTriangle, false);
    for (auto& t : imageTick) kit::Show(t, false);
    if (fuel) Paint(fuel.get(), Side::Blue);
}

void FuelInteractivity::OnEnable() {
    BenchPanel::OnEnable();
    kit::Show(FireTriangle, false);
    // picked is static and outlives the bench: a name left from the last visit would be handled by
    // the first Update as a new pick.
    InteractiveObjectTrigger::picked.clear();
    ticked_.clear();
    for (auto& t : imageTick) kit::Show(t, false);
    if (fuel) {
        Paint(fuel.get(), Side::Blue);
        Paint(Oxygen.get(), Side::Green);
        ox = true;
    }
}

void FuelInteractivity::Update() {
    const std::string& picked = InteractiveObjectTrigger::picked;
    if (picked.empty()) return;
    // Runs every frame while a non-fuel stays picked, so a green side set by FuelOn meanwhile is
    // turned blue again.
    if (std::count(objNonFuel.begin(), objNonFuel.end(), picked)) Paint(fuel.get(), Side::Blue);
    if (std::count(ticked_.begin(), ticked_.end(), picked)) return;
    for (auto& t : imageTick)
        if (t && t->name == picked) {
            // Noted before the wait, not after it: picked keeps its value, so each frame of the 4
            // s would otherwise start another routine. The tick object's name must equal the
            // picked name.
            ticked_.push_back(picked);
            StartCoroutine(TickAfter(t, 4));
        }
}

// The tick is taken by value so the coroutine owns its handle; a reference could dangle during the
// wait.
engine::Routine FuelInteractivity::TickAfter(engine::Ref<GameObject> tick, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    kit::Show(tick, true);
}

void FuelInteractivity::FuelOn() {
    Paint(fuel.get(), Side::Green);
    fuels = true;
}
// Does not look at ox or fuels: the triangle appears whenever this is called. HeatOnlyOn is the
// call for heat without the triangle.
void FuelInteractivity::HeatOn() {
    Paint(Heat.get(), Side::Green);
    kit::Show(FireTriangle, true);
    heat = true;
}
void FuelInteractivity::HeatOnlyOn() {
    Paint(Heat.get(), Side::Green);
    heat = true;
}
void FuelInteractivity::HeatOff() {
    Paint(Heat.get(), Side::Red);
    Paint(fuel.get(), Side::Red);
    kit::Show(FireTriangle, false);
    heat = false;
}
// Returns the sides to the blue they start with, where HeatOff turns them red; the heat flag is
// not touched.
void FuelInteractivity::HeatN() {
    Paint(Heat.get(), Side::Blue);
    Paint(fuel.get(), Side::Blue);
    kit::Show(FireTriangle, false);
}
void FuelInteractivity::DIsbleBurner() {
    if (engine::Transform* burner = transform()->Find("Burner")) Clickable(burner->gameObject(), false);
}

// ---- oxygen ----

void OxygenInteractivity::FlameLook() {
    if (!candleFlame) return;
    auto* r = candleFlame->GetComponent<engine::Renderer>();
    if (!r) return;
    auto m = r->material();
    if (!m) return;
    m->SetFloat("_Change_Flame", 0);
    m->SetFloat("_NoiseScale", 0.4f);
    m->SetVector("_Direction_Speed", {0, -0.4f, 0, 0});
    m->SetFloat("_Brightness", 1.75f);
}

void OxygenInteractivity::Molecules(bool on) {
    // Switches whole objects, apart from emission.enabled, so the Cylinder_2 stage can keep them
    // active while no new molecules come out.
    for (auto* p : {oxygenParticle1.get(), oxygenParticle2.get()})
        if (p) p->gameObject()->SetActive(on);
}

void OxygenInteractivity::Start() {
    cylinderStatus = false;
    for (auto* p : {oxygenParticle1.get(), oxygenParticle2.get()})
        if (p) {
            p->emission.rateOverTime = 50;
            p->emission.enabled = true;
        }
    Molecules(false);
    Paint(oxygen.get(), Side::Green);
    FlameLook();
}

void OxygenInteractivity::OnEnable() {
    BenchPanel::OnEnable();
    // A new visit: the candle burns under nothing, its triangle whole again.
    if (FireTriangle) {
        FireTriangle->SetActive(true);
        // Undoes the Cylinder_1 stage, which shrinks the triangle to 0.4, as the line before
        // undoes the hiding at the end of Cylinder_2.
        FireTriangle->transform()->localScale = {1, 1, 1};
    }
    Paint(oxygen.get(), Side::Green);
    kit::Show(candleFlame, true);
    InteractiveObjectTrigger::picked.clear();
    Paint(heat.get(), Side::Green);
    FlameLook();
}

void OxygenInteractivity::Update() {
    const std::string& picked = InteractiveObjectTrigger::picked;
    // A cylinder chosen lifts the one before it off the candle.
    if (picked != lastChoice_) {
        if (picked == "Cylinder_1" && !animationObject.empty() && animationObject[0])
            kit::PlayState(animationObject[0].get(), "reverse");
        if (picked == "Cylinder_2" && animationObject.size() > 1 && animationObject[1])
            kit::PlayState(animationObject[1].get(), "reverse");
        lastChoice_ = picked;
    }
    if (picked == "Cylinder") {
        cylinderStatus = true;
        if (second0 > 0.9f) kit::Show(candleFlame, true);
        if (second0 > 3.5f) Molecules(true);
        if (second0 > 3.2f) {
            Paint(oxygen.get(), Side::Gr1);
            Paint(heat.get(), Side::Green);
        }
    } else if (picked == "Cylinder_1") {
        cylinder1Status = true;
        Molecules(true);
        if (second1 > 3.2f) {
            if (oxygenParticle1) oxygenParticle1->emission.rateOverTime = 10;
            if (oxygenParticle2) oxygenParticle2->emission.rateOverTime = 50;
            kit::Show(candleFlame, false);
            Paint(oxygen.get(), Side::Gr2);
            Paint(heat.get(), Side::Gr2);
            if (FireTriangle) FireTriangle->transform()->localScale = {0.4f, 0.4f, 0.4f};
        }
    } else if (picked == "Cylinder_2") {
        cylinder2Status = true;
        Molecules(true);
        // True from the first counted step, so emission stops almost at once.
        if (second2 > 0)
            for (auto* p : {oxygenParticle1.get(), oxygenParticle2.get()})
                if (p) p->emission.enabled = false;
        // The order of these two tests makes the flame come back briefly: at 1.5 just the first
        // holds and it shows; at 3 both hold and the second hides it.
        if (second2 > 1) kit::Show(candleFlame, true);
        if (second2 > 2.15f) kit::Show(candleFlame, false);
        if (second2 > 5) Paint(oxygen.get(), Side::Gr2);
        if (second2 > 15) {
            Paint(oxygen.get(), Side::Red);
            Paint(heat.get(), Side::Red);
            kit::Show(FireTriangle, false);
        }
    }
}

void OxygenInteractivity::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime;
    // The cap of 54 lies above every threshold Update reads, the highest being 15, so it changes
    // no stage. A raised flag keeps its timer running after another cylinder is picked.
    if (cylinderStatus) second0 = std::min(AddStep(second0, dt), 54.f);
    if (cylinder1Status) second1 = std::min(AddStep(second1, dt), 54.f);
    if (cylinder2Status) second2 = std::min(AddStep(second2, dt), 54.f);
}

void OxygenInteractivity::flameOff() { StartCoroutine(FlameOffAfter(2.2f)); }

engine::Routine OxygenInteractivity::FlameOffAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    kit::Show(candleFlame, false);
    Paint(oxygen.get(), Side::Red);
}

// ---- heat ----

void HeatInteractivity::Start() {
    kit::Show(fastForwardSprit, false);
    kit::Show(waterPlane, true);
    kit::Show(Residues1, false);
    kit::Show(Residues2, false);
    Write(phTextMeter, "25");
    status1 = status2 = phStatus = false;
    if (clock) {
        // The clock is on the screen and outlives the bench, so a run left midway may have it at
        // triple speed. It stays disabled until FirstCup switches it on.
        clock->set_enabled(false);
        clock->timer = 1;
        clock->Restart();
    }
    kit::Show(paperGlass1Smoke, false);
    kit::Show(paperGlass1, true);
    kit::Show(paperGlass2, true);
    for (auto* i : {heat1.get(), heat2.get(), fuel1.get(), fuel2.get()}) Paint(i, Side::Blue);
    kit::Show(FireTriangle1, false);
    kit::Show(FireTriangle2, false);
}

void HeatInteractivity::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime;
    if (phStatus) {
        // From 25 to 100 is 75 units at 5 a second, so the rise takes 15 s.
        phSecond += 5 * dt;
        Write(phTextMeter, Reading(phSecond));
        phSecond = std::min(phSecond, 100.f);
    }
    if (status2) second2 = std::min(AddStep(second2, dt), 20.f);
    if (status1) second1 = std::min(AddStep(second1, dt), 54.f);
}

void HeatInteractivity::Update() {
    // A hidden flame pauses the stages but not the timer, which runs on once its status is set; a
    // window passed meanwhile is skipped.
    if (Visible(burnerFlame1)) FirstCup();
    if (Visible(burnerFlame2)) SecondCup();
}

void HeatInteractivity::FirstCup() {
    const float t = second1;
    if (clock) clock->set_enabled(true);
    status1 = true;
    if (t > 1 && t < 10) Paint(heat2.get(), Side::Gr1);
    if (t > 10 && t < 20) Paint(heat2.get(), Side::Gr2);
    if (t > 3 && !meterPlayed_ && phMeter) {
        // Played once: played again every frame it would start over and never reach the cup.
        meterPlayed_ = kit::PlayState(phMeter.get(), "Ph_meterToBurner");
    }
    // Each level hides the one before, so every window needs at least one frame. At 23 the second
    // replaces the first, at 24.5 the third replaces the second, and past 25 none is left.
    if (WaterLevel.size() >= 3) {
        if (t > 1 && t < 22) kit::Show(WaterLevel[0], true);
        if (t > 22 && t < 24) {
            kit::Show(WaterLevel[1], true);
            kit::Show(WaterLevel[0], false);
        }
        if (t > 24 && t < 25) {
            kit::Show(WaterLevel[2], true);
            kit::Show(WaterLevel[1], false);
        }
        if (t > 25) kit::Show(WaterLevel[2], false);
    }
    if (t > 7) {
        phStatus = true;
        if (clock) clock->timer = 3;
        kit::Show(fastForwardSprit, true);
    }
    if (t > 23 && t < 27) kit::Show(paperGlass1Smoke, true);
    // Keeps the result of PlayState, so a call that returns false is tried again next frame.
    if (t > 24 && !burning1_) burning1_ = kit::PlayState(paperGlass1.get(), "Glass1Burn");
    // Must stay after the t > 7 block, which still runs each frame: at 26 that one sets the clock
    // to 3 and shows the sprite, and this one puts both back.
    if (t > 25) {
        kit::Show(waterPlane, false);
        if (clock) clock->timer = 1;
        kit::Show(fastForwardSprit, false);
        HideFlame2();
    }
    if (t > 26 && t < 27) {
        Paint(heat2.get(), Side::Green);
        kit::Show(FireTriangle2, true);
    }
    if (t > 28) {
        kit::Show(paperGlass1Smoke, false);
        kit::Show(Residues2, true);
        kit::Show(FireTriangle2, false);
        Paint(heat2.get(), Side::Red);
        Paint(fuel2.get(), Side::Red);
        ClockController::ExpOver = true;
    }
}

void HeatInteractivity::SecondCup() {
    const float t = second2;
    status2 = true;
    if (t > 1 && t < 2) Paint(heat1.get(), Side::Gr1);
    // From here the blocks overlap and the last paint counts: at 5 heat1 goes Gr2, then green; at
    // 6.5 it ends red.
    if (t > 3) {
        if (!burning2_) burning2_ = kit::PlayState(paperGlass2.get(), "Glass2Burn");
        Paint(heat1.get(), Side::Gr2);
    }
    if (t > 4) {
        kit::Show(Residues1, true);
        Paint(heat1.get(), Side::Green);
    }
    if (second1 > 5.7f) kit::Show(FireTriangle1, true);
    if (t > 6) {
        Paint(heat1.get(), Side::Red);
        Paint(fuel1.get(), Side::Red);
        kit::Show(FireTriangle1, false);
    }
    if (t > 7) {
        kit::Show(paperGlass2, false);
        Paint(heat1.get(), Side::Red);
        Paint(fuel1.get(), Side::Red);
    }
}

void HeatInteractivity::Fuel1On() { Paint(fuel1.get(), Side::Green); }
void HeatInteractivity::Fuel2On() { Paint(fuel2.get(), Side::Green); }
void HeatInteractivity::HideFlame1() { StartCoroutine(HideFlameAfter(1, 4)); }
void HeatInteractivity::HideFlame2() {
    // Once: started every frame it would pile up a routine per frame for the same change.
    if (hideFlame2Started_) return;
    hideFlame2Started_ = true;
    StartCoroutine(HideFlameAfter(2, 4));
}

// Any cup other than 1 is treated as the second.
engine::Routine HeatInteractivity::HideFlameAfter(int cup, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    Paint((cup == 1 ? heat1 : heat2).get(), Side::Red);
    Paint((cup == 1 ? fuel1 : fuel2).get(), Side::Red);
    kit::Show(cup == 1 ? FireTriangle1 : FireTriangle2, false);
}

}  // namespace FireAndFlame
