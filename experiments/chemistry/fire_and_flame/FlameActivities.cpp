#include "experiments/chemistry/fire_and_flame/FlameActivities.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/PostProcessVolume.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/bus/ModuleEventBus.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace FireAndFlame {

using engine::GameObject;

namespace {

// A zone's thermometer in °C for a meter value: the meters count from 20, where the flame has not
// yet warmed them and they read the room's 20 °C, and each step above is 28 °C (the middle zone's
// end, 60, reads 1140 °C and the outer zone's, 70, 1420 °C).
std::string ZoneReading(float meter) {
    constexpr float kRoom = 20, kDegreesPerStep = 28;
    return Reading(kRoom + (meter - kRoom) * kDegreesPerStep);
}
void Switched(const engine::Ref<engine::Behaviour>& b, bool on) {
    if (b) b->set_enabled(on);
}
}  // namespace

// ---- the dark room ----

void SwitchAppearanceInteractivity::OnMouseDown() { StartSwitch(); }

void SwitchAppearanceInteractivity::StartSwitch() {
    statusOfLight = !statusOfLight;
    // The room has been seen dark and lit again: in the tour that is this experiment done.
    if (++presses_ == 2 && TourOn())
        kit::ModuleEventBus::TriggerEvent(kModule, "instructionEnd", std::string("Appearance of substance"));
}

void ReflectionLightOnOff::Start() {
    started_ = true;
    Light(false);
}

void ReflectionLightOnOff::Light(bool off) {
    shownOff_ = off;
    kit::PlayState(reflectionAnimation.get(), off ? "lightsOff" : "liightOn");
    if (postProcessing)
        if (auto p = postProcessing->profile()) p->bloom.intensity = off ? 10.f : 1.f;
}

void ReflectionLightOnOff::Update() {
    // Played when the switch changes, so the room's clip runs through rather than restarting.
    if (SwitchAppearanceInteractivity::statusOfLight != shownOff_) Light(SwitchAppearanceInteractivity::statusOfLight);
}

void ReflectionLightOnOff::OnDisable() {
    BenchPanel::OnDisable();
    // The next experiment starts with the room lit.
    if (started_) Light(false);
}

float ReflectionLightOnOff::Bloom() const {
    if (!postProcessing) return 0;
    auto p = postProcessing->activeProfile();
    return p ? p->bloom.intensity : 0;
}

// ---- the candle ----

void CandleFlameInteractivity::Start() {
    if (auto* a = kit::AnimatorOf(meterRead.get())) a->set_enabled(false);
    kit::Show(flame, false);
    status = phStatus = false;
}

void CandleFlameInteractivity::Light() {
    status = true;
    kit::Show(flame, true);
}

void CandleFlameInteractivity::StartExp() {
    Light();
    if (GameObject* splinter = kit::FindActive("Splinter", this)) kit::PlayState(splinter, "SplinterToCandel");
}

void CandleFlameInteractivity::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    // The splinter, or its burning tip.
    GameObject* go = other->gameObject();
    engine::Transform* up = go->transform()->parent();
    if (go->name == "Splinter" || (up && up->gameObject()->name == "Splinter")) Light();
}

void CandleFlameInteractivity::FixedUpdate() {
    if (!status) return;
    sec = AddStep(sec, engine::Time::fixedDeltaTime);
    if (sec > 20) phStatus = true;
    sec = std::min(sec, 54.f);
}

void CandleFlameClock::Start() {
    for (auto* o : {poPup.get(), candelSprit.get(), fastForwadSprit.get(), candleBlackSpot.get()})
        if (o) o->SetActive(false);
    Switched(ph1, false);
    Switched(Ph2, false);
    if (clock) {
        clock->set_enabled(false);
        clock->timer = 1;
        clock->Restart();
    }
    // The readings are on the screen: a new run starts them again.
    if (phTextMeter1) kit::SetText(phTextMeter1.get(), ZoneReading(phSecond1));
    if (phTextMeter2) kit::SetText(phTextMeter2.get(), ZoneReading(phSecond2));
}

void CandleFlameClock::Update() {
    if (CandleFlameInteractivity::status && clock && !clock->enabled()) clock->set_enabled(true);
}

void CandleFlameClock::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime;
    if (CandleFlameInteractivity::phStatus) {
        if (clock) clock->timer = 4;
        kit::Show(fastForwadSprit, true);
        phSecond1 += 2 * dt;
        phSecond2 += 2.5f * dt;
        if (phSecond1 > 60) {
            phSecond1 = 60;
            kit::Show(flame1, false);
            kit::Show(poPup, true);
            kit::Show(candelSprit, true);
            kit::Show(fastForwadSprit, false);
            if (clock) clock->timer = 1;
        }
        if (phSecond2 > 70) {
            phSecond2 = 70;
            kit::Show(flame2, false);
            Switched(ph1, true);
            Switched(Ph2, true);
            ClockController::ExpOver = true;
        }
        if (phTextMeter1) kit::SetText(phTextMeter1.get(), ZoneReading(phSecond1));
        if (phTextMeter2) kit::SetText(phTextMeter2.get(), ZoneReading(phSecond2));
    }
    if (CandleFlameInteractivity::status) {
        sec = AddStep(sec, dt);
        if (sec > 15) kit::Show(candleBlackSpot, true);
    }
}

}  // namespace FireAndFlame
