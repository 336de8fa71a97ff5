/*
 * Recomputes the whole grid in LateUpdate, so a cellSize set during the same frame's Update, as
 * ResizeCell does, is already in force.
 */
#include "framework/scripts/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace framework {

void GridLayoutGroup::LateUpdate() { SetLayout(); }

void GridLayoutGroup::SetLayout() {
    auto* box = dynamic_cast<engine::RectTransform*>(transform());
    if (!box) return;
    float step = cellSize.x + spacing.x;
    // The last cell needs no gap after it, hence the extra spacing: width 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3 columns.
    int columns = step > 0 ? static_cast<int>(std::floor((box->rect().width + spacing.x) / step)) : 1;
    columns = std::max(columns, 1);
    int i = 0;
    for (auto* child : box->children()) {
        auto* cell = dynamic_cast<engine::RectTransform*>(child);
        // Skipped children take no slot, so later ones close the gap.
        if (!cell || !cell->gameObject()->activeSelf()) continue;
        int col = i % columns, row = i / columns;
        ++i;
        cell->anchorMin = cell->anchorMax = {0, 1};
        cell->sizeDelta = cellSize;
        // The pivot shifts the position: with pivot 0.5, a 100-wide first cell sits at x 50.
        cell->anchoredPosition = {col * step + cellSize.x * cell->pivot.x,
                                  -(row * (cellSize.y + spacing.y) + cellSize.y * (1 - cell->pivot.y))};
    }
}

}  // namespace framework
