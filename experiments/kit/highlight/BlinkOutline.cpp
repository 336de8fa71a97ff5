/*
 * Runs a timed blink by setting the outline's width each frame, then showing or hiding the outline
 * by that width. BlinkOutlineForSec resets two counters: elapsed_ shapes the wave and
 * durationCounter ends it.
 */
#include "experiments/kit/highlight/BlinkOutline.h"

#include <cmath>

#include "engine/core/Time.h"

namespace kit {

float BlinkOutline::BlinkWidth(float time, float top) {
    if (top <= 0) return 0;
    // With top 5 the wave repeats every 10 units: after 1 s t is 7, past the top, so the width is
    // 10 - 7 = 3.
    const float t = std::fmod(time * 7, 2 * top);
    return t <= top ? t : 2 * top - t;
}

bool BlinkOutline::WantsShown() const {
    return isActiveAndEnabled() && (blinkOutline || drawnWhenSteady) && OutlineWidth > 0;
}

void BlinkOutline::Apply() {
    if (WantsShown())
        Show();
    else
        Hide();
}

void BlinkOutline::Update() {
    if (blinkOutline) {
        elapsed_ += engine::Time::deltaTime;
        OutlineWidth = BlinkWidth(elapsed_, maxBlinkValue);
        durationCounter += engine::Time::deltaTime;
        // The blink ends at width 0, so even a drawnWhenSteady outline stays hidden until a width
        // is set again.
        if (durationCounter > blinkDuration) {
            OutlineWidth = 0;
            blinkOutline = false;
        }
    }
    Apply();
}

void BlinkOutline::BlinkOutlineForSec(float duration) {
    if (blinkOutline) return;
    blinkDuration = duration;
    durationCounter = 0;
    elapsed_ = 0;
    blinkOutline = true;
}

void BlinkOutline::StopIfBlinking() {
    if (!blinkOutline) return;
    OutlineWidth = 0;
    Apply();
    blinkOutline = false;
}

void BlinkOutline::SetAfterClicked() {
    outlineColor = engine::Color::white();
    OutlineWidth = 2.5f;
    Apply();
}

}  // namespace kit
