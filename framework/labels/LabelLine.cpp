/*
 * Draws one line from its own position to an end point, with an optional bend, and shows or hides
 * the mesh at that bend.
 */
#include "framework/labels/LabelLine.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace framework {

void LabelLine::Start() { SetMiddleMeshShown(false); }

// Switches the renderer and not the object, so the middle point can still bend the line while
// unseen.
void LabelLine::SetMiddleMeshShown(bool shown) {
    if (auto* m = middlePoint.get())
        if (auto* r = m->GetComponent<engine::MeshRenderer>()) r->set_enabled(shown);
}

bool LabelLine::MiddleMeshShown() const {
    if (auto* m = middlePoint.get())
        if (auto* r = m->GetComponent<engine::MeshRenderer>()) return r->enabled();
    return false;
}

void LabelLine::ToggleMiddlePoint() { SetMiddleMeshShown(!MiddleMeshShown()); }

void LabelLine::ShowLabelLine(engine::Color colour, float width) {
    auto* lr = lineRend.get();
    if (!lr) return;
    // The order is start, bend, end. Each position is relative to its own parent, so the points
    // fit together when the transforms share one.
    std::vector<engine::Vector3> points{transform()->localPosition};
    if (useMiddleBend && middlePoint) points.push_back(middlePoint->transform()->localPosition);
    if (endPoint) points.push_back(endPoint->transform()->localPosition);
    lr->SetPositions(points);
    // The colour goes to the shared material, so other renderers using that material change with
    // it.
    if (auto m = lr->sharedMaterial()) m->set_color(colour);
    lr->startWidth = width;
    lr->endWidth = width;
    SetMiddleMeshShown(false);
}

}  // namespace framework
