#include "experiments/kit/parts/IdleHint.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace kit {

void ShowGuidedText::Start() { watch_ = StartCoroutine(ShowGuidedTextOnInactivity(1)); }

void ShowGuidedText::Update() {
    if (engine::Input::GetButtonDown("Fire1")) cancelGuidedText = true;
}

void ShowGuidedText::ShowGuidedTextWithDelay(float delay, const std::string& text) {
    if (watch_.IsRunning()) StopCoroutine(watch_);
    guidedText = text;
    watch_ = StartCoroutine(ShowGuidedTextOnInactivity(delay));
}

engine::Routine ShowGuidedText::ShowGuidedTextOnInactivity(float seconds) {
    float s = 0;
    co_await engine::NextFrame();
    for (;;) {
        if (cancelGuidedText) {
            s = 0;
            cancelGuidedText = false;
        }
        co_await engine::WaitForSeconds(1);
        s += 1;
        // The count is compared before the click flag is looked at again, so a click within the
        // last second does not hold the hint back.
        if (s == seconds && !GuidedTour::IsOn(bus) && currentText != guidedText) ShowHint();
    }
}

void ShowGuidedText::ShowHint() {
    if (transform()->childCount() > 0) {
        engine::GameObject* bubble = transform()->GetChild(0)->gameObject();
        SetText(FindTextComponent(bubble), guidedText);
        bubble->SetActive(true);
    }
    if (auto* a = gameObject()->GetComponent<engine::Animator>()) a->Play("ComeIN");
    currentText = guidedText;
}

engine::Vector3 ClampLocationOfInstructions::Clamped(engine::Vector3 p) {
    p.x = std::clamp(p.x, 300.f, 1000.f);
    p.y = std::min(p.y, 400.f);
    return p;
}

void ClampLocationOfInstructions::Update() { transform()->SetPosition(Clamped(transform()->position())); }

}  // namespace kit
