#pragma once
// Where a lab's parts and cards are on the screen, in pixels, for the tests that hold a card clear of
// the apparatus it talks of.
#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/ui/RectTransformUtility.h"

namespace on_screen {

// The box the main camera draws an object's shapes (its renderers and theirs below it) in.
inline engine::Rect Drawn(const std::string& path) {
    float lo[2] = {1e9f, 1e9f}, hi[2] = {-1e9f, -1e9f};
    for (auto* shape : engine::testkit::Obj(path)->GetComponentsInChildren<engine::Renderer>()) {
        const engine::Bounds b = shape->bounds();
        for (int c = 0; c < 8; ++c) {
            const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(
                {c & 1 ? b.max().x : b.min().x, c & 2 ? b.max().y : b.min().y,
                 c & 4 ? b.max().z : b.min().z});
            lo[0] = std::min(lo[0], p.x), lo[1] = std::min(lo[1], p.y);
            hi[0] = std::max(hi[0], p.x), hi[1] = std::max(hi[1], p.y);
        }
    }
    return {lo[0], lo[1], hi[0] - lo[0], hi[1] - lo[1]};
}

// A screen element's box.
inline engine::Rect Laid(const std::string& path) {
    return engine::RectTransformUtility::ScreenRect(engine::testkit::Any(path)->transform());
}

}  // namespace on_screen
