#pragma once
// A copy of the graphic drawn behind it, moved by effectDistance, in effectColor. The Outline
// style draws four copies around it (Outline8: eight), which makes an outline.
#include "engine/core/Math.h"
#include "engine/ui/BaseMeshEffect.h"

namespace engine {

class Shadow : public BaseMeshEffect {
  public:
    enum class Style { Shadow, Outline, Outline8 };

    Style style = Style::Shadow;
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};
    bool useGraphicAlpha = true;

    // The colour the copies are drawn in (with the graphic's alpha when useGraphicAlpha).
    Color DrawnColor() const;
};

}  // namespace engine
