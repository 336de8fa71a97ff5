/*
 * Animates an outline's width as a timed blink and shows or hides the outline to match. A blink
 * request resets the clocks, and each update advances them until the duration has passed.
 */
#include "experiments/physics/specific_and_latent_heat/Outline.h"

#include <cmath>

#include "engine/core/ComponentQueries.h"
#include "engine/core/Time.h"

namespace SpecificAndLatentHeat {

// A triangle wave rising 7 units a second: with top 5, time 1 gives 7, past the peak, so 10 - 7 =
// 3.
float Outline::BlinkWidth(float time, float top) {
    if (top <= 0) return 0;
    const float t = std::fmod(time * 7, 2 * top);
    return t <= top ? t : 2 * top - t;
}

void Outline::Apply() {
    if (WantsShown())
        Show();
    else
        Hide();
}

void Outline::Update() {
    if (!blinkOutline) return;
    elapsed_ += engine::Time::deltaTime;
    OutlineWidth = BlinkWidth(elapsed_, maxBlinkValue);
    durationCounter += engine::Time::deltaTime;
    if (durationCounter > blinkDuration) {
        OutlineWidth = 0;
        blinkOutline = false;
    }
    Apply();
}

// A request during a blink is ignored, so it neither restarts nor lengthens it.
void Outline::BlinkOutlineForSec(float duration) {
    if (blinkOutline) return;
    blinkDuration = duration;
    durationCounter = 0;
    elapsed_ = 0;
    blinkOutline = true;
}

void Outline::StopIfBlinking() {
    if (!blinkOutline) return;
    OutlineWidth = 0;
    Apply();
    blinkOutline = false;
}

}  // namespace SpecificAndLatentHeat
