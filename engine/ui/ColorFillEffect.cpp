/*
 * Computes a target colour by mode and moves the base towards it by colorFactor, leaving alpha as
 * it was.
 */
#include "engine/ui/ColorFillEffect.h"

namespace engine {

Color ColorFillEffect::Apply(Color b) const {
    float f = Mathf::Clamp01(colorFactor);
    Color e = effectColor;
    Color target = b;
    switch (colorMode) {
        case ColorMode::Multiply:
            target = {b.r * e.r, b.g * e.g, b.b * e.b, b.a};
            break;
        case ColorMode::Fill:
            target = {e.r, e.g, e.b, b.a};
            break;
        case ColorMode::Add:
            target = {b.r + e.r, b.g + e.g, b.b + e.b, b.a};
            break;
        case ColorMode::Subtract:
            target = {b.r - e.r, b.g - e.g, b.b - e.b, b.a};
            break;
    }
    // Clamped only after blending: base 0.8 plus 0.6 at factor 0.5 gives 1.1, then 1; clamping
    // first would give 0.9.
    Color out = Color::Lerp(b, target, f);
    out.r = Mathf::Clamp01(out.r);
    out.g = Mathf::Clamp01(out.g);
    out.b = Mathf::Clamp01(out.b);
    return out;
}

}  // namespace engine
