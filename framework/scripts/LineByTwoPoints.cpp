/*
 * Start finds the line on its own object and Update copies the two points' positions into it.
 */
#include "framework/scripts/LineByTwoPoints.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

namespace framework {

void LineByTwoPoints::Start() {
    lineRendComp = GetComponent<engine::LineRenderer>();
    // Update writes indices 0 and 1, so the line must have at least two points.
    if (auto* line = lineRendComp.get(); line && line->positionCount() < 2) line->set_positionCount(2);
}

void LineByTwoPoints::Update() {
    if (!executeInEditMode) return;
    auto* line = lineRendComp.get();
    auto* tip = tipPoint.get();
    auto* pivot = pivotPoint.get();
    // If either end is gone, the line keeps its last shape.
    if (!line || !tip || !pivot) return;
    line->SetPosition(0, tip->transform()->position());
    line->SetPosition(1, pivot->transform()->position());
}

}  // namespace framework
