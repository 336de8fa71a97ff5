#pragma once
// A reflection probe: what matters headless is its intensity, which labs fade with their lights.
#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"

namespace engine {

class ReflectionProbe : public Behaviour {
  public:
    float intensity = 1;
    int importance = 1;
    Vector3 size{10, 10, 10};
    Vector3 center;
    bool boxProjection = false;
};

}  // namespace engine
