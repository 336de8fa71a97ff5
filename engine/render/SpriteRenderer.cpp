/*
 * Sizes the sprite's local box in world units and shifts it so that the pivot lies at the origin.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

Bounds SpriteRenderer::localBounds() const {
    if (!sprite || sprite->pixelsPerUnit <= 0) return {};
    Vector3 size{sprite->rect.width / sprite->pixelsPerUnit, sprite->rect.height / sprite->pixelsPerUnit, 0};
    // A 200x100 rect at 100 pixels per unit is 2x1; pivot (0, 0) puts its center at (1, 0.5).
    Vector3 center{(0.5f - sprite->pivot.x) * size.x, (0.5f - sprite->pivot.y) * size.y, 0};
    return {center, size};
}

}  // namespace engine
