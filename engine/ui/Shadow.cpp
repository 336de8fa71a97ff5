/*
 * Works out the copies' colour: with useGraphicAlpha, a half-transparent graphic halves
 * effectColor's alpha.
 */
#include "engine/ui/Shadow.h"

namespace engine {

Color Shadow::DrawnColor() const {
    Color c = effectColor;
    if (useGraphicAlpha)
        if (Graphic* g = graphic()) c.a *= g->color.a;
    return c;
}

}  // namespace engine
