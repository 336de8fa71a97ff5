/*
 * Swaps the colour of one target, chosen in Awake, each time the count in Update reaches the
 * interval.
 */
#include "experiments/kit/highlight/ImageBlink.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/Children.h"

namespace kit {

void ImageBlink::Awake() {
    targetImage = gameObject()->GetComponent<engine::Image>();
    if (!targetImage) spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (targetImage)
        originalColor = targetImage->color;
    else if (spriteRenderer)
        originalColor = spriteRenderer->color;
    else
        ReportMissing("no screen image or sprite on its object to blink", this);
}

void ImageBlink::Update() {
    tick += engine::Time::deltaTime;
    if (tick < blinkInterval) return;
    engine::Color c = flashingIn ? highlightColor : originalColor;
    flashingIn = !flashingIn;
    // Only the local copy is made opaque, so originalColor keeps the alpha that SetOriginalColor
    // puts back.
    c.a = 1;
    Apply(c);
    currentColor = c;
    // The excess is dropped, not carried over: with an interval of 0.5, a tick of 0.52 still
    // starts the next wait from 0.
    tick = 0;
}

void ImageBlink::OnDisable() {
    if (restoresOnDisable) SetOriginalColor();
}

void ImageBlink::SetOriginalColor() { Apply(originalColor); }

void ImageBlink::Apply(engine::Color c) {
    if (targetImage) targetImage->color = c;
    if (spriteRenderer) spriteRenderer->color = c;
}

}  // namespace kit
