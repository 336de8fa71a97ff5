#pragma once
// The colour a student sees of a liquid in its glass: the liquid's drawn colour over the room
// behind it, seen through the glass's wall (each blended by its alpha, as the window draws them).
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace chemistrytests {

// What the renderer of `go` draws with ("_Color", its clips' colours included); clear when none.
inline engine::Color DrawnColour(engine::GameObject* go) {
    auto* r = go ? go->GetComponent<engine::Renderer>() : nullptr;
    return r ? r->GetDrawnColor("_Color") : engine::Color(0, 0, 0, 0);
}

inline engine::Color Over(engine::Color front, engine::Color back) { return front * front.a + back * (1 - front.a); }

// The liquid seen through its glass against the grey room behind the bench.
inline engine::Color SeenThrough(engine::GameObject* glass, engine::GameObject* liquid) {
    return Over(DrawnColour(glass), Over(DrawnColour(liquid), engine::Color(0.55f, 0.58f, 0.62f)));
}

// How much lighter every channel of `after` is than `before`: a milky change a student sees.
inline float Whitening(engine::Color before, engine::Color after) {
    return std::min({after.r - before.r, after.g - before.g, after.b - before.b});
}

}  // namespace chemistrytests
