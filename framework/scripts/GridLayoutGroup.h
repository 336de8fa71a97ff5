#pragma once
// A plain grid of screen elements: the active children, in order, left to right and top to bottom
// from the top-left corner, each `cellSize` big with `spacing` between them, as many to a row as
// fit the element's width (at least one). Applied after every frame's updates.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace framework {

class GridLayoutGroup : public engine::Behaviour {
  public:
    engine::Vector2 cellSize{100, 100};
    engine::Vector2 spacing;

    void LateUpdate() override;
    // Places the children now.
    void SetLayout();
};

}  // namespace framework
