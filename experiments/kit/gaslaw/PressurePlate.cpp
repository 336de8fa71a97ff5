/*
 * Moves the plate along two paths. A step sets the target slider silently and starts the move
 * coroutine, which glides the plate and writes the volume slider each frame; a drag goes through
 * ValueChange, which places the plate at once. Both are refused while Held() is true, and both
 * raise the panel's dragClick, which the end of a move or the release of the slider clears. The
 * button handlers wait before they step and then report to Reached, while IncreaseInstruction
 * steps at once and reports nothing.
 */
#include "experiments/kit/gaslaw/PressurePlate.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/gaslaw/GasLawLinks.h"
#include "experiments/kit/gaslaw/GasLawNames.h"
#include "experiments/kit/gaslaw/IdealGasApparatus.h"
#include "experiments/kit/gaslaw/IdealGasPanel.h"

namespace kit::gaslaw {

// The bottom, 0, maps to 5 and the top, kPlateTop, to 45; half way up gives 0.5 x 40 + 5 = 25.
float PressurePlate::VolumeSliderFor(float height) { return height / IdealGasPanel::kPlateTop * 40 + 5; }

// With no panel the plate counts as held, so the buttons stay shut and steps are refused.
bool PressurePlate::Held() const {
    IdealGasPanel* panel = IdealGasPanel::Of(bus);
    return !panel || panel->ispressureConstant || panel->isVolumeConstant;
}

void PressurePlate::Update() {
    // Outside the tour the buttons are set again every frame, so a state set elsewhere lasts only
    // until the next Update.
    if (!TourOn(bus, ProfileOf(bus))) {
        IdealGasApparatus* bench = IdealGasApparatus::Of(bus);
        bool usable = !Held() && !(bench && bench->clickonpressureplate) && !moving_;
        for (auto& b : buttons) Usable(b.get(), usable);
    }
    time_ += engine::Time::deltaTime;
}

bool PressurePlate::StepBy(engine::Slider* s, float delta) {
    IdealGasPanel* panel = IdealGasPanel::Of(bus);
    if (!s || !panel || Held()) return false;
    engine::Log::Info("clicked");
    if (delta > 0) {
        panel->DownRotate("r");
        panel->UpRotate("d");
    } else {
        panel->DownRotate("l");
        panel->UpRotate("u");
    }
    // Silent, so that the slider's listeners do not put the plate at the target before move can
    // glide it there.
    s->SetValueWithoutNotify(std::clamp(s->value() + delta, 0.f, IdealGasPanel::kPlateTop));
    panel->dragClick = true;
    // Stopping first keeps two moves from writing the plate's height in turn; the new one starts
    // from wherever the plate is.
    if (moving_) StopCoroutine(moving_);
    moving_ = StartCoroutine(move(engine::Ref<engine::Slider>(s)));
    return true;
}

void PressurePlate::Increase(engine::Slider* s) {
    IncrementSlider = s;
    engine::Ref<PressurePlate> self(this);
    // The lambda captures nothing and takes the reference as a parameter, because a coroutine
    // copies its parameters into its frame while captures die with the lambda object.
    StartCoroutine([](engine::Ref<PressurePlate> me) -> engine::Routine {
        co_await engine::WaitForSeconds(0.5f);
        if (me) me->Playafter();
    }(self));
}

void PressurePlate::Playafter() {
    IdealGasPanel* panel = IdealGasPanel::Of(bus);
    if (!StepBy(IncrementSlider.get(), 0.1f)) return;
    Reached(bus, panel && panel->isTempatureConstant ? names::kIdealTemperature : names::kIdealVolume, ProfileOf(bus));
    if (panel && panel->volume >= IdealGasPanel::kVolumeMax && panel->Vol_Max)
        panel->Vol_Max->Play("VolumereachMax", -1, 0);
}

void PressurePlate::Decrease(engine::Slider* s) {
    IncrementSlider = s;
    // Intrans stays set for the whole wait, so further clicks in that second start no second step.
    if (!Intrans) StartCoroutine(Playafterde());
}

engine::Routine PressurePlate::Playafterde() {
    Intrans = true;
    float t = 0;
    while (t < 1) {
        t += engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
    IdealGasPanel* panel = IdealGasPanel::Of(bus);
    if (StepBy(IncrementSlider.get(), -0.1f))
        Reached(bus, panel && panel->isTempatureConstant ? names::kIdealTemperature : names::kIdealVolume, ProfileOf(bus));
    Intrans = false;
}

void PressurePlate::IncreaseInstruction(engine::Slider* s) { StepBy(s, 0.1f); }

engine::Routine PressurePlate::move(engine::Ref<engine::Slider> s) {
    IdealGasApparatus* bench = IdealGasApparatus::Of(bus);
    IdealGasPanel* panel = IdealGasPanel::Of(bus);
    if (!TourOn(bus, ProfileOf(bus)))
        for (auto& b : buttons) Usable(b.get(), false);
    float elapsed = 0;
    while (elapsed < 0.5f && s && bench && bench->pressureplate && panel) {
        auto& p = bench->pressureplate->transform()->localPosition;
        // The share applies to the distance still left, since p.y changes each frame: 0.25 s in, a
        // plate 0.08 short of its target closes 0.04 of it.
        float h = p.y + (s->value() - p.y) * (elapsed / 0.5f);
        p = {p.x, h, p.z};
        desiredvalue = VolumeSliderFor(h);
        if (panel->v_slider) panel->v_slider->set_value(desiredvalue);
        elapsed += engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
    co_await engine::WaitForSeconds(0.2f);
    if (panel) panel->dragClick = false;
    moving_ = {};
    if (!TourOn(bus, ProfileOf(bus)))
        for (auto& b : buttons) Usable(b.get(), true);
}

void PressurePlate::ValueChange(engine::Slider* s) {
    slider1 = s;
    IdealGasPanel* panel = IdealGasPanel::Of(bus);
    IdealGasApparatus* bench = IdealGasApparatus::Of(bus);
    if (!panel || Held() || !bench || !bench->pressureplate) return;
    panel->dragClick = true;
    // The dragged slider holds the plate's height: the plate follows it.
    auto& p = bench->pressureplate->transform()->localPosition;
    if (s) p = {p.x, std::clamp(s->value(), 0.f, IdealGasPanel::kPlateTop), p.z};
    desiredvalue = VolumeSliderFor(p.y);
    if (panel->v_slider) panel->v_slider->set_value(desiredvalue);
}

void PressurePlate::OnMouseDragonslider(engine::Slider*) {
    if (IdealGasPanel* panel = IdealGasPanel::Of(bus); panel && !Held()) panel->dragClick = true;
}

void PressurePlate::OnMouseDroponSlider() {
    if (IdealGasPanel* panel = IdealGasPanel::Of(bus)) panel->dragClick = false;
}

// Rounds to the nearest 0.05: 0.13 / 0.05 = 2.6 goes to 3, which gives 0.15.
void PressurePlate::snapSlider(engine::Slider* s) {
    if (s) s->set_value(std::nearbyint(s->value() / 0.05f) * 0.05f);
}

}  // namespace kit::gaslaw
