#pragma once
// A picture or a part of one, as images and sprite renderers draw it.
#include <memory>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class Sprite : public Asset {
public:
    std::shared_ptr<Texture2D> texture;
    Rect rect;                        // in texture pixels; the whole texture when loaded from a picture
    Vector2 pivot{0.5f, 0.5f};        // normalized within rect
    float pixelsPerUnit = 100;
    Vector4 border;                   // left, bottom, right, top in pixels (sliced images)

    // A sprite over a whole texture (null texture: an empty sprite of that name).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const std::string& name = "");
};

}  // namespace engine
