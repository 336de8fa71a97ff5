/*
 * Gives an image its sprite's size, collapsing the anchors so that sizeDelta alone decides it.
 */
#include "engine/ui/Image.h"

namespace engine {

void Image::SetNativeSize() {
    auto s = activeSprite();
    if (auto* rt = rectTransform(); rt && s) {
        rt->anchorMax = rt->anchorMin;
        rt->sizeDelta = {s->rect.width, s->rect.height};
    }
}

}  // namespace engine
