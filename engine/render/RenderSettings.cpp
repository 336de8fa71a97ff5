/*
 * Writes back the same defaults that the static members are declared with, so the two sets of
 * values must be changed together, and drops this class's reference to the skybox.
 */
#include "engine/render/RenderSettings.h"

namespace engine {

void RenderSettings::Reset() {
    ambientIntensity = 1;
    reflectionIntensity = 1;
    reflectionBounces = 1;
    ambientMode = AmbientMode::Skybox;
    ambientLight = ambientSkyColor = {0.212f, 0.227f, 0.259f, 1};
    ambientEquatorColor = {0.114f, 0.125f, 0.133f, 1};
    ambientGroundColor = {0.047f, 0.043f, 0.035f, 1};
    fog = false;
    fogColor = {0.5f, 0.5f, 0.5f, 1};
    fogMode = FogMode::ExponentialSquared;
    fogDensity = 0.01f;
    fogStartDistance = 0;
    fogEndDistance = 300;
    skybox.reset();
}

}  // namespace engine
