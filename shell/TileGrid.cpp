#include "shell/TileGrid.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace shell {

void TileGrid::LateUpdate() { Arrange(); }

void TileGrid::Arrange() {
    auto* holder = transform();
    const int perRow = columns > 0 ? columns : 1;
    const float rowWidth = perRow * cellSize.x + (perRow - 1) * spacing.x;
    int k = 0;
    for (int i = 0; i < holder->childCount(); ++i) {
        auto* child = holder->GetChild(i);
        auto* go = child->gameObject();
        if (!go->activeSelf() || go->IsDestroyRequested()) continue;
        const int row = k / perRow;
        const int col = k % perRow;
        ++k;
        const float x = -rowWidth / 2 + cellSize.x / 2 + col * (cellSize.x + spacing.x);
        const float y = -cellSize.y / 2 - row * (cellSize.y + spacing.y);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(child))
            rect->anchoredPosition = engine::Vector2(x, y);
        else
            child->localPosition = engine::Vector3(x, y, child->localPosition.z);
    }
}

}  // namespace shell
