/*
 * Reads named values out of separate maps, one for each stored kind, and answers a neutral default
 * where the name is absent. Lookups use find, so asking for a name adds no entry and cannot turn
 * an empty block into a filled one.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include <cmath>

namespace engine {

float MaterialPropertyBlock::GetFloat(const std::string& name) const {
    auto it = floats.find(name);
    return it == floats.end() ? 0.f : it->second;
}

int MaterialPropertyBlock::GetInt(const std::string& name) const {
    // Integers live in the float map, so this rounds to the nearest whole number, halves away from
    // zero: 2.5 reads as 3 and -2.5 as -3.
    return static_cast<int>(std::lround(GetFloat(name)));
}

Color MaterialPropertyBlock::GetColor(const std::string& name) const {
    auto it = colors.find(name);
    return it == colors.end() ? Color::clear() : it->second;
}

Vector4 MaterialPropertyBlock::GetVector(const std::string& name) const {
    auto it = vectors.find(name);
    return it == vectors.end() ? Vector4{} : it->second;
}

std::shared_ptr<Texture2D> MaterialPropertyBlock::GetTexture(const std::string& name) const {
    auto it = textures.find(name);
    return it == textures.end() ? nullptr : it->second;
}

bool MaterialPropertyBlock::HasProperty(const std::string& name) const {
    return HasFloat(name) || HasColor(name) || HasVector(name) || HasTexture(name);
}

void MaterialPropertyBlock::Clear() {
    floats.clear();
    colors.clear();
    vectors.clear();
    textures.clear();
}

}  // namespace engine
