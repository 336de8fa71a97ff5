/*
 * Resizes one image within its bounds, from a wheel check made each frame and from a slider
 * listener added in Awake. Both paths end in SetSize, which writes the rectangle's scale or its
 * size. The wheel steps from the rectangle's present size, so it carries on from where the slider
 * left it, while the slider's value alone decides the new size.
 */
#include "experiments/kit/tissue/ImageZoom.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"

namespace kit {

void ImageZoom::Awake() {
    if (imageToZoom) imageRect = dynamic_cast<engine::RectTransform*>(imageToZoom->transform());
    if (!imageRect) ReportMissing("imageToZoom's rectangle", this);
    if (sliderForImageZoom) {
        engine::Ref<ImageZoom> self(this);
        sliderForImageZoom->onValueChanged.AddListener([self](float v) {
            if (self) self->ZoomImageFromSlider(v);
        });
    }
}

namespace {
void SetSides(engine::RectTransform* rect, bool byScale, float x, float y) {
    if (!rect) return;
    if (byScale)
        rect->localScale = {x, y, 1};
    else
        rect->sizeDelta = {x, y};
}
}  // namespace

void ImageZoom::SetSize(float x, float y) {
    SetSides(imageRect.get(), byScale, x, y);
    // The labels grow with the picture, so that each line still ends on the part it names.
    if (!byScale && minZoomX > 0 && minZoomY > 0)
        for (auto& label : labels)
            if (label) label->transform()->localScale = {x / minZoomX, y / minZoomY, 1};
}

void ImageZoom::SetDefaultZoom() {
    SetSize(minZoomX, minZoomY);
    if (settings.zoomLabels) ToogleLabels(true);
}

void ImageZoom::ZoomImage(float value) {
    if (!imageRect) return;
    const engine::Vector2 now = byScale ? engine::Vector2{imageRect->localScale.x, imageRect->localScale.y}
                                        : imageRect->sizeDelta;
    // The sides are clamped separately: from 600 by 400 in steps of 20, the height reaches 1000
    // after 30 steps and the width reaches 1500 after 45.
    SetSize(std::clamp(now.x + value, minZoomX, maxZoomX), std::clamp(now.y + value, minZoomY, maxZoomY));
}

float ImageZoom::GetMappedValue(float inputStart, float inputEnd, float outputStart, float outputEnd, float input) {
    // For 80, 20, 600, 1500 and an input of 50 this gives 900 / -60 * -30 + 600 = 1050. inputStart
    // and inputEnd must differ, since their difference is the divisor.
    return (outputEnd - outputStart) / (inputEnd - inputStart) * (input - inputStart) + outputStart;
}

void ImageZoom::ZoomImageFromSlider(float value) {
    // The listener stays on the slider while this component is disabled, so this test keeps a
    // closed view at its default size.
    if (!isActiveAndEnabled()) return;
    X = GetMappedValue(80, 20, minZoomX, maxZoomX, value);
    Y = GetMappedValue(80, 20, minZoomY, maxZoomY, value);
    SetSize(X, Y);
    if (settings.zoomLabels) ToogleLabels(false);
}

void ImageZoom::CheckForImageZoom() {
    const float wheel = engine::Input::mouseScrollDelta.y;
    if (wheel > 0)
        ZoomImage(zoomSpeed);
    else if (wheel < 0)
        ZoomImage(-zoomSpeed);
}

void ImageZoom::ToogleLabels(bool value) { ShowAll(labels, value); }

}  // namespace kit
