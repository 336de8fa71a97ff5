#pragma once
// The Earth's path round the Sun: an ellipse (its half-axes), the line that draws it, and the
// revolution that carries the Earth's holder along it (progress 0 to 1, 0 the start of March).
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/seasons/LabFrame.h"

namespace engine {
class LineRenderer;
}

namespace Seasons {

struct Ellipse {
    float xAxis = 1, yAxis = 1;
    // The point at t of a turn: (sin a x xAxis, cos a x yAxis), a = t turns.
    engine::Vector2 Evaluate(float t) const;
};

class EllipseLRenderer : public Lab::Thin<EllipseLRenderer, engine::Behaviour, "EllipseLRenderer"> {
  public:
    engine::Ref<engine::LineRenderer> lr;
    Ellipse elipse;
    int segments = 64;

    void Awake() override;
    // The closed loop of `segments` points (the first repeated last).
    void CalculateElipse();
};

class PlanetRotation : public Lab::Thin<PlanetRotation, engine::Behaviour, "PlanetRotation"> {
  public:
    engine::Ref<engine::Transform> orbitingObject;
    Ellipse orbitPath;
    float orbitSpeed = 0;     // turns a second
    float orbitProgress = 0;  // 0 to 1
    float orbitPeriod = 0.66f;
    static inline bool orbitActive = false;

    // A period shorter than this is raised to it when the orbit starts.
    static constexpr float kShortestPeriod = 1.f;

    void Start() override;
    void SetOrbitingObjectPosition();
    engine::Routine AnimateOrbit();
};

}  // namespace Seasons
