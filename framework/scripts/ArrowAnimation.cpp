/*
 * Moves the scale by 0.01 per frame, not per second, so the pulse runs faster at a higher frame
 * rate. isIncrease holds the direction between frames.
 */
#include "framework/scripts/ArrowAnimation.h"

#include "engine/core/Transform.h"

namespace framework {

void ArrowAnimation::Start() { isIncrease = true; }

void ArrowAnimation::Update() {
    bool changed = false;
    if (isIncrease) {
        if (scaleValue < 1.5f) {
            scaleValue += 0.01f;
            changed = true;
        } else if (scaleValue > 1.5f) {
            // Turning takes a frame of its own: the scale stays put here and starts to shrink on
            // the next Update.
            isIncrease = false;
        }
    } else {
        if (scaleValue > 1) {
            scaleValue -= 0.01f;
            changed = true;
        } else if (scaleValue < 1) {
            isIncrease = true;
        }
    }
    if (changed) transform()->localScale = {scaleValue, scaleValue, scaleValue};
}

}  // namespace framework
