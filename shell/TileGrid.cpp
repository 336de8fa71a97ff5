/*
 * Lays the grid out afresh in every LateUpdate, so tiles that were added, hidden or destroyed need
 * no layout call of their own.
 */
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
        // Skipped children do not advance k, so the tiles after them close the gap.
        if (!go->activeSelf() || go->IsDestroyRequested()) continue;
        const int row = k / perRow;
        const int col = k % perRow;
        ++k;
        // Four columns of 320 with spacing 20 make a row of 1340, centred on x = 0: column 0 sits
        // at -510, column 1 at -170.
        const float x = -rowWidth / 2 + cellSize.x / 2 + col * (cellSize.x + spacing.x);
        const float y = -cellSize.y / 2 - row * (cellSize.y + spacing.y);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(child))
            rect->anchoredPosition = engine::Vector2(x, y);
        else
            child->localPosition = engine::Vector3(x, y, child->localPosition.z);
    }
    // A holder hung from its top grows to its rows, so that the scroll view over it reaches the last.
    auto* box = dynamic_cast<engine::RectTransform*>(holder);
    if (box && k > 0 && box->anchorMin.y == box->anchorMax.y && box->pivot.y == 1) {
        // Rounds up: 5 tiles in 4 columns give 2 rows.
        const int rows = (k + perRow - 1) / perRow;
        box->sizeDelta.y = rows * cellSize.y + (rows - 1) * spacing.y;
    }
}

}  // namespace shell
