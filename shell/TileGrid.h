#pragma once
// Lays the active children of its object out in rows of cells, left to right and top to bottom,
// from the top-left corner; the tile lists use it so that tiles made from one template do not lie
// on top of each other.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace shell {

class TileGrid : public engine::Behaviour {
  public:
    engine::Vector2 cellSize{320, 300};
    engine::Vector2 spacing{20, 20};
    int columns = 4;

    void LateUpdate() override;
    void Arrange();
};

}  // namespace shell
