#pragma once
// The scene's baked light maps; labs swap their colour textures to darken a room.
#include <memory>
#include <vector>

#include "engine/assets/Texture.h"

namespace engine {

struct LightmapData {
    std::shared_ptr<Texture2D> lightmapColor;
    std::shared_ptr<Texture2D> lightmapDir;
    std::shared_ptr<Texture2D> shadowMask;
};

struct LightmapSettings {
    // Emptied when the active scene is unloaded.
    static inline std::vector<LightmapData> lightmaps;
};

}  // namespace engine
