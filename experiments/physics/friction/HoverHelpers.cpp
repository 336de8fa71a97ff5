/*
 * Eases colours and positions by frame time, and shows or hides objects from flags and slider
 * values. Pointer handlers only record state; Update turns it into visibility. The switch runs in
 * stages: Switching raises a flag, Update then calls Toggle each frame, and the last call inside
 * Toggle ends the run and flips isOn. Its end positions are worked out in Awake, so Awake has to
 * run before Start.
 */
#include "experiments/physics/friction/HoverHelpers.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace Friction {

namespace {
// Share of the way to cover this frame. The clamp keeps a long frame from overshooting: rate 2
// gives 0.04 at 0.02 s, but 1 rather than 1.4 at 0.7 s.
float Step(float rate) { return std::clamp(rate * engine::Time::deltaTime, 0.f, 1.f); }
engine::Color Towards(engine::Color from, engine::Color to, float k) {
    return {from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k, from.b + (to.b - from.b) * k,
            from.a + (to.a - from.a) * k};
}
}  // namespace

void FadingCaption::Start() {
    if (!myText)
        if (engine::GameObject* go = kit::FindAny("Text")) myText = go->GetComponent<engine::Text>();
    if (myText) myText->color.a = 0;
}

void FadingCaption::Update() {
    if (!myText) return;
    kit::Show(imageTextR, displayInfo);
    if (displayInfo) myText->text = myString;
    const engine::Color target = displayInfo ? engine::Color{0, 0, 0, 1} : engine::Color{0, 0, 0, 0};
    // Moves by a share of what is left, so the fade starts fast and slows near its target.
    myText->color = Towards(myText->color, target, Step(fadeTime));
}

void MouseOver::Update() { kit::Show(imageText, displayInfo); }
void MouseOver::PointerEnter() { displayInfo = true; }
void MouseOver::PointerExit() {
    displayInfo = false;
    engine::Log::Info("MouseExited");
}

void SliderValueIcnDec::AireBarIncreasefun() {
    if (force) force->set_value(force->value() + 1);
}
void SliderValueIcnDec::AireBarDecreasefun() {
    if (force) force->set_value(force->value() - 1);
}

void ParticleBarControler::Start() {
    ParticleBar_ = GetComponent<engine::Slider>();
    // Four sparks give a gap of 0.25; at value 0.5 the first two light (0 and 0.25), as the
    // comparison in Update is strict. An empty list gets 1, which avoids dividing by zero.
    gap_ = Sparks.empty() ? 1 : 1.f / static_cast<float>(Sparks.size());
}

void ParticleBarControler::Update() {
    if (!ParticleBar_) return;
    for (std::size_t i = 0; i < Sparks.size(); ++i)
        kit::Show(Sparks[i], gap_ * static_cast<float>(i) < ParticleBar_->value());
}

void ToggleController::Awake() {
    Thin::Awake();
    auto* knob = handle ? dynamic_cast<engine::RectTransform*>(handle->transform()) : nullptr;
    handleSize_ = knob ? knob->sizeDelta.x : 0;
    const float track = toggle ? toggle->sizeDelta.x : 0;
    // Measured from the track's centre: track 60, knob 20 and offset 4 give 16 for on and -16 for
    // off.
    onPosX_ = track / 2 - handleSize_ / 2 - handleOffset;
    offPosX_ = -onPosX_;
}

void ToggleController::Start() {
    if (toggleBgImage) toggleBgImage->color = isOn ? onColorBg : offColorBg;
    if (handle) handle->transform()->localPosition = {isOn ? onPosX_ : offPosX_, 0, 0};
    kit::Show(onIcon ? onIcon->gameObject() : nullptr, isOn);
    kit::Show(offIcon ? offIcon->gameObject() : nullptr, !isOn);
    DoYourStaff();
}

void ToggleController::Update() {
    if (switching_) Toggle(isOn);
}

void ToggleController::Switching() { switching_ = true; }

// `status` is the state being left, since isOn flips only at the end. Each of the four blend calls
// below advances t, so speed 1 and frames of 0.02 s add 0.08 a frame; adding or removing a call
// changes the duration.
void ToggleController::Toggle(bool status) {
    engine::GameObject* on = onIcon ? onIcon->gameObject() : nullptr;
    engine::GameObject* off = offIcon ? offIcon->gameObject() : nullptr;
    if ((on && !on->activeSelf()) || (off && !off->activeSelf())) {
        kit::Show(on, true);
        kit::Show(off, true);
    }
    const engine::Color bg = status ? SmoothColor(onColorBg, offColorBg) : SmoothColor(offColorBg, onColorBg);
    if (toggleBgImage) toggleBgImage->color = bg;
    Transparency(onIcon.get(), status ? 1.f : 0.f, status ? 0.f : 1.f);
    Transparency(offIcon.get(), status ? 0.f : 1.f, status ? 1.f : 0.f);
    SmoothMove(handle.get(), status ? onPosX_ : offPosX_, status ? offPosX_ : onPosX_);
}

engine::Color ToggleController::SmoothColor(engine::Color from, engine::Color to) {
    t += speed * engine::Time::deltaTime;
    return Towards(from, to, std::clamp(t, 0.f, 1.f));
}

void ToggleController::Transparency(engine::CanvasGroup* group, float from, float to) {
    t += speed * engine::Time::deltaTime;
    if (group) group->alpha = from + (to - from) * std::clamp(t, 0.f, 1.f);
}

void ToggleController::SmoothMove(engine::GameObject* knob, float fromX, float toX) {
    t += speed * engine::Time::deltaTime;
    if (knob) knob->transform()->localPosition = {fromX + (toX - fromX) * std::clamp(t, 0.f, 1.f), 0, 0};
    // Has to stay the last step of the frame: it may set t to 0, and a blend after that would jump
    // back to its start.
    StopSwitching();
}

void ToggleController::StopSwitching() {
    if (t <= 1) return;
    switching_ = false;
    t = 0;
    isOn = !isOn;
    DoYourStaff();
}

void ToggleController::DoYourStaff() {
    kit::Show(SpotLight, isOn);
    kit::Show(DustParticles, isOn);
    engine::Log::Info(isOn ? "True" : "False");
}

}  // namespace Friction
