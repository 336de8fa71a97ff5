#pragma once
// Scene-wide lighting values. They go back to their defaults when the active scene is unloaded,
// so a value one scene changed never leaks into the next.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {

enum class FogMode { Linear = 1, Exponential, ExponentialSquared };
enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };

struct RenderSettings {
    static inline float ambientIntensity = 1;
    static inline float reflectionIntensity = 1;
    static inline int reflectionBounces = 1;
    static inline AmbientMode ambientMode = AmbientMode::Skybox;
    static inline Color ambientLight = {0.212f, 0.227f, 0.259f, 1};
    static inline Color ambientSkyColor = {0.212f, 0.227f, 0.259f, 1};
    static inline Color ambientEquatorColor = {0.114f, 0.125f, 0.133f, 1};
    static inline Color ambientGroundColor = {0.047f, 0.043f, 0.035f, 1};
    static inline bool fog = false;
    static inline Color fogColor = {0.5f, 0.5f, 0.5f, 1};
    static inline FogMode fogMode = FogMode::ExponentialSquared;
    static inline float fogDensity = 0.01f;
    static inline float fogStartDistance = 0;
    static inline float fogEndDistance = 300;
    static inline std::shared_ptr<Material> skybox;

    static void Reset();
};

}  // namespace engine
