#pragma once
// The global physics settings, as one value so that the app can save and restore them whole.
#include <array>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

struct PhysicsSettings {
    Vector3 gravity{0, -9.81f, 0};
    int defaultSolverIterations = 6;
    int defaultSolverVelocityIterations = 1;
    float bounceThreshold = 2;      // slower impacts do not bounce (m/s)
    float sleepThreshold = 0.005f;  // kinetic energy per unit mass below which a body may sleep
    float defaultContactOffset = 0.01f;
    bool autoSimulation = true;      // step with the fixed step; off: only Physics::Simulate steps
    bool autoSyncTransforms = true;  // queries see transforms moved since the last step
    bool reuseCollisionCallbacks = false;
    bool queriesHitTriggers = true;
    // Row a, bit b set: layers a and b do not collide (kept symmetric).
    std::array<std::uint32_t, 32> ignoredLayerPairs{};

    bool operator==(const PhysicsSettings&) const = default;
};

}  // namespace engine
