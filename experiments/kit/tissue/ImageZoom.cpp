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

void ImageZoom::SetDefaultZoom() {
    if (imageRect) imageRect->sizeDelta = {minZoomX, minZoomY};
    if (settings.zoomLabels) ToogleLabels(true);
}

void ImageZoom::ZoomImage(float value) {
    if (!imageRect) return;
    auto& size = imageRect->sizeDelta;
    size = {std::clamp(size.x + value, minZoomX, maxZoomX), std::clamp(size.y + value, minZoomY, maxZoomY)};
}

float ImageZoom::GetMappedValue(float inputStart, float inputEnd, float outputStart, float outputEnd, float input) {
    return (outputEnd - outputStart) / (inputEnd - inputStart) * (input - inputStart) + outputStart;
}

void ImageZoom::ZoomImageFromSlider(float value) {
    if (!isActiveAndEnabled()) return;
    X = GetMappedValue(80, 20, minZoomX, maxZoomX, value);
    Y = GetMappedValue(80, 20, minZoomY, maxZoomY, value);
    if (imageRect) imageRect->sizeDelta = {X, Y};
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
