#pragma once
// Where a student sees things on the screen, in pixels: a part of the bench (the box round what its
// shown renderers draw, through the main camera) and a screen element (its box on the canvas), so a
// test can say that a card stands clear of what it talks about.
#include <algorithm>

#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransformUtility.h"
#include "experiments/kit/bench/BenchParts.h"

namespace chemistrytests {

inline engine::Rect SeenBox(engine::GameObject* go) {
    engine::Bounds all;
    bool any = false;
    for (engine::Renderer* r : go->GetComponentsInChildren<engine::Renderer>(false)) {
        if (any) all.Encapsulate(r->bounds());
        else all = r->bounds();
        any = true;
    }
    if (!any) return {};
    engine::Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vector3 at{corner & 1 ? all.max().x : all.min().x, corner & 2 ? all.max().y : all.min().y,
                                 corner & 4 ? all.max().z : all.min().z};
        const engine::Vector3 s = kit::ScreenPoint(at);
        lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

inline engine::Rect ScreenBoxOf(engine::GameObject* element) {
    return engine::RectTransformUtility::ScreenRect(element->transform());
}

}  // namespace chemistrytests
