#pragma once
// The classroom's lighting: its baked light maps swapped for dark ones while the torch shines, the
// reflection probe fading between bright and dim, and the room's own lamps and daylight, which
// are what a student sees go out.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/LightmapSettings.h"
#include "experiments/physics/electric_ckt/LabFrame.h"

namespace engine {
class Light;
class ReflectionProbe;
class Texture2D;
}  // namespace engine

namespace electricCkt {

class LightMapData : public Lab::Thin<LightMapData, engine::Behaviour, "LightMapData"> {
  public:
    static constexpr float kBright = 5.2f, kDim = 1.f, kFadeStep = 0.05f;
    std::vector<engine::LightmapData> lightmap_data;
    std::shared_ptr<engine::Texture2D> blackTexture;
    engine::Ref<engine::ReflectionProbe> refleProb;
    float probIntensityV = kBright;
    bool isLightOFF = false;
    // The room's lamps and daylight: on with the light, off without it.
    std::vector<engine::Ref<engine::Light>> roomLights;
    std::vector<engine::Ref<engine::GameObject>> litLamps;  // the glowing tubes of the lamps

    void Start() override;
    void FixedUpdate() override;
    void DisableLightmaps();
    void EnableLightmaps();

  private:
    void RoomLights(bool on);
    std::vector<float> intensities_;
};

}  // namespace electricCkt
