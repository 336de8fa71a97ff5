/*
 * Works out a scale factor from the screen and writes it to the root canvas on the same object.
 * Enabled scalers keep themselves in a shared list, which Enabled hands out for repeated Handle
 * calls.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor() const {
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor;
        case ScaleMode::ConstantPhysicalSize:
            return Screen::dpi() / 96.f;
        case ScaleMode::ScaleWithScreenSize:
            break;
    }
    // Guards the divisions below; a reference size of zero or less means no scaling.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.f;
    float wr = static_cast<float>(Screen::width()) / referenceResolution.x;
    float hr = static_cast<float>(Screen::height()) / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            // With ratios 2 and 1, Expand takes 1, so the whole reference area fits; Shrink takes
            // 2.
            return std::min(wr, hr);
        case ScreenMatchMode::Shrink:
            return std::max(wr, hr);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blend in log space, so 0.5 between a 2x and a 0.5x ratio gives 1.
    float m = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    return std::pow(2.f, std::log2(wr) * (1 - m) + std::log2(hr) * m);
}

namespace {
std::vector<CanvasScaler*>& EnabledList() {
    static std::vector<CanvasScaler*> list;
    return list;
}
}  // namespace

const std::vector<CanvasScaler*>& CanvasScaler::Enabled() { return EnabledList(); }

void CanvasScaler::OnEnable() {
    EnabledList().push_back(this);
    // Applied at once, so the canvas does not wait for the next outside call.
    Handle();
}

void CanvasScaler::OnDisable() { std::erase(EnabledList(), this); }

void CanvasScaler::Handle() {
    // Nested canvases keep their own scaleFactor.
    if (auto* c = gameObject()->GetComponent<Canvas>(); c && c->isRootCanvas())
        c->scaleFactor = ComputeScaleFactor();
}

}  // namespace engine
