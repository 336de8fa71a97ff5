#pragma once
// A sprite drawn on a canvas, whole or partly filled (progress bars, radial timers).
#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Sprite> overrideSprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // 0..1: the part of the sprite shown when the type is Filled.
    float fillAmount = 1.f;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool fillCenter = true;
    bool preserveAspect = false;
    float alphaHitTestMinimumThreshold = 0.f;

    // The sprite drawn: the override when set.
    std::shared_ptr<Sprite> activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
    // Sizes the element to the sprite's pixels.
    void SetNativeSize();
};

}  // namespace engine
