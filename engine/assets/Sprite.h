#pragma once
// A picture for images: a texture and the part of it to show. Named in scene data by asset path
// ({"asset": "sprites/bulb.png"}, decoded from the providers when they have the bytes), or made
// at run time from a downloaded texture with Sprite::Create.
#include <memory>

#include "engine/assets/Texture.h"
#include "engine/assets/TextureCodec.h"
#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace engine {

class Sprite : public Asset {
  public:
    std::shared_ptr<Texture2D> texture;
    Rect rect;                  // pixels of the texture
    Vector2 pivot{0.5f, 0.5f};  // normalized within rect
    float pixelsPerUnit = 100.f;
    Vector4 border;

    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit = 100.f);
    // A sprite over the whole texture (a null texture gives an empty sprite of that name).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const std::string& name = "");
    // Makes a sprite of the whole picture at an asset path (the asset loader for sprites).
    static std::shared_ptr<Asset> LoadFromBytes(const std::string& path,
                                                const std::optional<std::string>& bytes);
};

// Sprites are written by path, or as a handle to the living sprite when made at run time.
template <>
struct Codec<std::shared_ptr<Sprite>> {
    static bool Read(const Json& j, std::shared_ptr<Sprite>& p, ReadContext& ctx);
    static Json Write(const std::shared_ptr<Sprite>& p, WriteContext& ctx);
    // Read back, a sprite with a path is the one loaded from it, any other the same sprite.
    static bool Copy(const std::shared_ptr<Sprite>& from, std::shared_ptr<Sprite>& to, CopyContext& ctx);
};

}  // namespace engine
