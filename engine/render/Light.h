#pragma once
// A light source. Headless, it keeps its values for the code and tests that read them.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

enum class LightType { Spot, Directional, Point, Area };
enum class LightShadows { None, Hard, Soft };

class Light : public Behaviour {
  public:
    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;
    float innerSpotAngle = 21.8f;
    float bounceIntensity = 1;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1;
    int cullingMask = -1;
};

}  // namespace engine
