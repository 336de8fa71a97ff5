#pragma once
// Draws a sprite in the 3D scene.
#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/render/Renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
  public:
    SpriteRenderer() = default;
    Bounds localBounds() const override;

    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
};

}  // namespace engine
