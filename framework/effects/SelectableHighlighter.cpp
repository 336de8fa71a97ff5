/*
 * StartHighlighting saves the image's colour, Update paints a pulse over it each frame, and
 * StopHighlighting writes the saved colour back. Both effects work from selectableColor, whose
 * alpha the alpha effect overwrites, so restoring sets alpha to 1.
 */
#include "framework/effects/SelectableHighlighter.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

namespace framework {

void SelectableHighlighter::StartHighlighting(engine::Selectable* selectableToHighlight_) {
    // Restoring before the new colour is read matters when the same selectable is highlighted
    // again: otherwise a half-blended colour would be saved as its normal one.
    if (selectableToHighlight && selectableImageComp) {
        engine::Color restored = selectableColor;
        restored.a = 1;
        selectableImageComp->color = restored;
    }
    selectableToHighlight = selectableToHighlight_;
    selectableImageComp = selectableToHighlight_ ? selectableToHighlight_->image() : nullptr;
    if (auto* image = selectableImageComp.get()) selectableColor = image->color;
    isHighlighting = true;
}

void SelectableHighlighter::StopHighlighting(engine::Selectable* selectableToStopHighlight_) {
    selectableColor.a = 1;
    // Paints the saved colour on the argument's image, so pass the selectable that was
    // highlighted.
    if (auto* image = selectableToStopHighlight_ ? selectableToStopHighlight_->image() : nullptr)
        image->color = selectableColor;
    isHighlighting = false;
}

void SelectableHighlighter::Update() {
    if (!isHighlighting || !selectableImageComp) return;
    if (effetType == EffectType::ChangeColor)
        ChangeColor();
    else
        ChangeAlpha();
}

void SelectableHighlighter::ChangeColor() {
    // PingPong peaks at 1 / speed, so speed 3 blends at most a third of the way to targetColor;
    // speed 0 skips the division and shows the saved colour.
    float factor = speed != 0 ? engine::Mathf::PingPong(engine::Time::time, 1 / speed) : 0;
    tempColor = engine::Color::Lerp(selectableColor, targetColor, factor);
    selectableImageComp->color = tempColor;
}

void SelectableHighlighter::ChangeAlpha() {
    float d = engine::Time::deltaTime * speed;
    bool decrease = !isIncreasingTempAlpha;
    if (isIncreasingTempAlpha) {
        tempAlpha += d;
        // Turns 0.1 inside each bound: with the defaults, above 0.9 and below 0.2. On the upper
        // turn the step is added and taken off again in the same frame.
        if (tempAlpha > maxAlpha - 0.1f) {
            isIncreasingTempAlpha = false;
            decrease = true;
        }
    }
    if (decrease) {
        tempAlpha -= d;
        if (tempAlpha < minAlpha + 0.1f) isIncreasingTempAlpha = true;
    }
    selectableColor.a = tempAlpha;
    selectableImageComp->color = selectableColor;
}

}  // namespace framework
