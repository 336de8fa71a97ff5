/*
 * Moves an object round an ellipse and draws an ellipse as a closed line, both through
 * Ellipse::Evaluate. Start places the object and launches AnimateOrbit, which advances
 * orbitProgress by orbitSpeed each frame and places it again. Writing either field while that loop
 * runs steers the motion.
 */
#include "experiments/physics/seasons/Orbit.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/ComponentQueries.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"

namespace Seasons {

namespace {
constexpr float kDegToRad = 0.017453292f;
}

engine::Vector2 Ellipse::Evaluate(float t) const {
    const float a = t * 360.f * kDegToRad;
    return {std::sin(a) * xAxis, std::cos(a) * yAxis};
}

void EllipseLRenderer::Awake() {
    Thin::Awake();
    if (!lr) lr = engine::Ref<engine::LineRenderer>(GetComponent<engine::LineRenderer>());
    CalculateElipse();
}

void EllipseLRenderer::CalculateElipse() {
    if (!lr || segments <= 0) return;
    std::vector<engine::Vector3> points;
    for (int i = 0; i < segments; ++i) {
        const engine::Vector2 p = elipse.Evaluate(static_cast<float>(i) / static_cast<float>(segments));
        points.push_back({p.x, 0, p.y});
    }
    points.push_back(points.front());
    lr->SetPositions(points);
}

void PlanetRotation::SetOrbitingObjectPosition() {
    if (!orbitingObject) return;
    // The minus sends the object round against the order of the line's points: progress 0.25 gives
    // (-xAxis, 0), where Evaluate(0.25) gives (xAxis, 0).
    const engine::Vector2 p = orbitPath.Evaluate(-orbitProgress);
    orbitingObject->localPosition = {p.x, 0, p.y};
}

void PlanetRotation::Start() {
    orbitActive = static_cast<bool>(orbitingObject);
    SetOrbitingObjectPosition();
    StartCoroutine(AnimateOrbit());
}

engine::Routine PlanetRotation::AnimateOrbit() {
    if (!orbitActive) co_return;
    // A period of a second or less would whirl the Earth through the months faster than a student
    // can read them: it is raised to the shortest period instead.
    if (orbitPeriod < kShortestPeriod) orbitPeriod = kShortestPeriod;
    // Worked out once, before the loop, so it replaces any speed set earlier. The default period
    // of 0.66 has become 1 by here, giving one turn a second.
    orbitSpeed = 1.f / orbitPeriod;
    engine::Log::Info(std::string("orbit active : ") + (orbitActive ? "True" : "False"));
    while (orbitActive) {
        orbitProgress = std::fmod(orbitProgress + engine::Time::deltaTime * orbitSpeed, 1.f);
        // fmod keeps the sign, so a negative speed could leave -0.01, which becomes 0.99.
        if (orbitProgress < 0) orbitProgress += 1.f;
        SetOrbitingObjectPosition();
        co_await engine::NextFrame{};
    }
}

}  // namespace Seasons
