#pragma once
// How a gas an emitter gives off is drawn: how high its bubbles have risen over the emitter and how
// far they have strayed sideways from it (a gas laid level went out towards the student).
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace chemistrytests {

struct GasDrawn {
    int bubbles = 0;
    float rise = 0;   // the highest bubble over the emitter
    float drift = 0;  // the furthest a bubble is off the emitter's upright line
    float sink = 0;   // the lowest a bubble is under the emitter
};

inline GasDrawn GasOf(engine::GameObject* emitter) {
    GasDrawn g;
    auto* ps = emitter ? emitter->GetComponent<engine::ParticleSystem>() : nullptr;
    if (!ps) return g;
    const engine::Vector3 from = emitter->transform()->position();
    for (const auto& b : ps->DrawnParticles()) {
        ++g.bubbles;
        g.rise = std::max(g.rise, b.position.y - from.y);
        g.sink = std::max(g.sink, from.y - b.position.y);
        g.drift = std::max(g.drift, std::hypot(b.position.x - from.x, b.position.z - from.z));
    }
    return g;
}

}  // namespace chemistrytests
