#pragma once
// Blends the graphic's colour with effectColor by colorFactor (0: the graphic as it is, 1: the
// effect colour alone in Fill mode), used to fill a highlighted element solid black.
#include "engine/core/Math.h"
#include "engine/ui/BaseMeshEffect.h"

namespace engine {

class ColorFillEffect : public BaseMeshEffect {
  public:
    enum class ColorMode { Multiply, Fill, Add, Subtract };

    ColorMode colorMode = ColorMode::Fill;
    Color effectColor = Color::black();
    float colorFactor = 1.f;

    // The graphic's colour after the effect.
    Color Apply(Color base) const;
};

}  // namespace engine
