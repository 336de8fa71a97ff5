#include "experiments/kit/parts/IdleHint.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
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

float ClampLocationOfInstructions::Height(float pointerY, float pointerHalf, float placed, float bottom,
                                          float top, float screenHeight) {
    // The part reaches round its point: the words keep a tenth of the screen from it (the pointer
    // sat at a dough maker's middle, its top under the words).
    const float clear = std::max(pointerHalf + 8, 0.1f * screenHeight);
    const float above = std::max(placed, pointerY + clear - bottom);
    // Under the tab bar along the screen's top.
    const float ceiling = screenHeight * 0.88f - top;
    if (above <= ceiling) return above;
    // Held down to the ceiling the words still clear the part: they stay above it.
    if (ceiling + bottom >= pointerY + clear) return ceiling;
    // A part too high for the words above it: they go under it.
    return pointerY - clear - top;
}

void ClampLocationOfInstructions::Update() {
    engine::Vector3 p = transform()->position();
    engine::Transform* bubble = transform()->parent();
    auto* pointer = bubble && bubble->childCount() > 1
                        ? dynamic_cast<engine::RectTransform*>(bubble->GetChild(0))
                        : nullptr;
    auto* panel = pointer ? dynamic_cast<engine::RectTransform*>(bubble->GetChild(1)) : nullptr;
    if (!panel || pointer == transform()) {
        // Not in a bubble of pointer and words: the fixed box.
        transform()->SetPosition(Clamped(p));
        return;
    }
    // In a bubble: across within the box, and up or down as far as keeps the words (and the button
    // with them, placed alike from the panel's box) on the screen and off the part's point. Held
    // below a fixed height, the words of a part high on a large screen lay over it.
    p.x = Clamped(p).x;
    const float scale = panel->lossyScale().y;
    const engine::Rect box = panel->rect();
    const float pointerHalf = pointer->rect().height * pointer->lossyScale().y / 2;
    p.y = Height(pointer->position().y, pointerHalf, p.y, box.y * scale, (box.y + box.height) * scale,
                 static_cast<float>(engine::Screen::height()));
    transform()->SetPosition(p);
}

}  // namespace kit
