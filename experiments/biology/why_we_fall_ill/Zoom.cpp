/*
 * Changes an element's scale by wheel steps within limits taken from its first scale, and logs
 * pointer contact in a separate part.
 */
#include "experiments/biology/why_we_fall_ill/Zoom.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Why_We_Fall_Ill {

void Zoom::Awake() {
    Thin::Awake();
    initialScale = transform()->localScale;
}

void Zoom::OnScroll(engine::PointerEventData& eventData) {
    const float step = eventData.scrollDelta.y * Zoomspeed;
    auto within = [&](float now, float first) {
        // Sorting the two ends keeps lo <= hi, which std::clamp requires, even for a mirrored
        // axis: a first scale of 1 gives 1 to 10, and -1 gives -10 to -1.
        const float lo = std::min(first, first * maxZoom), hi = std::max(first, first * maxZoom);
        return std::clamp(now + step, lo, hi);
    };
    engine::Vector3& s = transform()->localScale;
    s = {within(s.x, initialScale.x), within(s.y, initialScale.y), within(s.z, initialScale.z)};
}

void Obj_Instractions::OnMouseDown() { engine::Log::Info("MouseDown"); }
void Obj_Instractions::OnMouseEnter() { engine::Log::Info("MouseEnter"); }
void Obj_Instractions::OnMouseOver() { engine::Log::Info("OnMouseOver"); }

}  // namespace Why_We_Fall_Ill
