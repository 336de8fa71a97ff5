#include "experiments/kit/highlight/ImageBlink.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/Children.h"

namespace kit {

void ImageBlink::Awake() {
    targetImage = gameObject()->GetComponent<engine::Image>();
    if (targetImage)
        originalColor = targetImage->color;
    else
        ReportMissing("no screen image on its object to blink", this);
}

void ImageBlink::Update() {
    tick += engine::Time::deltaTime;
    if (tick < blinkInterval) return;
    engine::Color c = flashingIn ? highlightColor : originalColor;
    flashingIn = !flashingIn;
    c.a = 1;
    if (targetImage) targetImage->color = c;
    currentColor = c;
    tick = 0;
}

void ImageBlink::OnDisable() {
    if (targetImage) targetImage->color = originalColor;
}

}  // namespace kit
