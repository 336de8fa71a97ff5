/*
 * Darkens and restores the room in two ways: light maps and lamps switch at once, while the
 * reflection probe fades over many fixed steps. Start must run before either switch, because it
 * saves the light maps and lamp intensities that both of them work from.
 */
#include "experiments/physics/electric_ckt/LightMapData.h"

#include "engine/core/Log.h"
#include "engine/render/Light.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/RenderSettings.h"
#include "experiments/kit/common/Children.h"

namespace electricCkt {

void LightMapData::Start() {
    probIntensityV = kBright;
    lightmap_data = engine::LightmapSettings::lightmaps;
    intensities_.clear();
    // An empty entry still stores 0, so the indices stay in line with roomLights.
    for (auto& l : roomLights) intensities_.push_back(l ? l->intensity : 0.f);
}

void LightMapData::RoomLights(bool on) {
    for (size_t i = 0; i < roomLights.size(); ++i)
        if (auto* l = roomLights[i].get()) l->intensity = on && i < intensities_.size() ? intensities_[i] : 0.f;
    kit::ShowAll(litLamps, on);
}

void LightMapData::DisableLightmaps() {
    isLightOFF = true;
    engine::Debug::Log("Disable");
    std::vector<engine::LightmapData> dark;
    dark.reserve(lightmap_data.size());
    // Only the colour map is replaced; the direction and shadow maps carry over, with one dark
    // entry for each saved one.
    for (const auto& kept : lightmap_data) dark.push_back({blackTexture, kept.lightmapDir, kept.shadowMask});
    engine::LightmapSettings::lightmaps = std::move(dark);
    RoomLights(false);
}

void LightMapData::EnableLightmaps() {
    isLightOFF = false;
    engine::Debug::Log("Enable");
    engine::LightmapSettings::lightmaps = lightmap_data;
    RoomLights(true);
}

// The flag sets the direction and the probe's own intensity decides when to stop. From 5.2 to 1 in
// steps of 0.05 takes about 84 calls, and ambient light ends near 1 / 5.2, or 0.19.
void LightMapData::FixedUpdate() {
    engine::ReflectionProbe* probe = refleProb.get();
    if (!probe) return;
    const float now = probe->intensity;
    if (isLightOFF && now > kDim) {
        probIntensityV -= kFadeStep;
        probe->intensity = probIntensityV;
    } else if (!isLightOFF && now < kBright) {
        probIntensityV += kFadeStep;
        probe->intensity = probIntensityV;
    }
    // The room's ambient light follows the probe, so the dark comes on as the probe fades.
    engine::RenderSettings::ambientIntensity = probe->intensity / kBright;
}

}  // namespace electricCkt
