#pragma once
// Textures in scene data: {"asset": "textures/x.png"} (or the bare path) decodes the picture from
// the asset providers; a picture that is missing or does not decode gives an empty texture named
// after the path, with a warning. Textures made at run time survive cloning (see LiveAssets).
// Include this header wherever a std::shared_ptr<Texture2D> field is declared to the registry.
#include <memory>
#include <string>

#include "engine/assets/Texture.h"
#include "engine/reflect/Codec.h"

namespace engine {

// The texture at an asset path (decoded once and kept while in use).
std::shared_ptr<Texture2D> LoadTexture(const std::string& path);

template <>
struct Codec<std::shared_ptr<Texture2D>> {
    static bool Read(const Json& j, std::shared_ptr<Texture2D>& p, ReadContext& ctx);
    static Json Write(const std::shared_ptr<Texture2D>& p, WriteContext& ctx);
    // Read back, a texture is the same texture (by its path or as a living one).
    static bool Copy(const std::shared_ptr<Texture2D>& from, std::shared_ptr<Texture2D>& to, CopyContext&) {
        to = from;
        return true;
    }
};

}  // namespace engine
