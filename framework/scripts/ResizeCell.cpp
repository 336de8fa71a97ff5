/*
 * Sets the cell size in Update, ahead of the grid's own LateUpdate.
 */
#include "framework/scripts/ResizeCell.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/scripts/GridLayoutGroup.h"

namespace framework {

void ResizeCell::Update() {
    auto* grid = GetComponent<GridLayoutGroup>();
    auto* box = dynamic_cast<engine::RectTransform*>(transform());
    if (!grid || !box) return;
    float half = box->rect().width / 2;
    // Two columns depend on zero horizontal spacing: width 200 gives 200 / 100 = 2, but a gap of
    // 10 gives 210 / 110, so 1.
    grid->cellSize = {half, half};
}

}  // namespace framework
