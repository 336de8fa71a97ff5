/*
 * A press fixes the pointer's depth and its offset from the tube, and each drag turns the
 * pointer's height into a blend weight. Dragging does not write the transform, so the offset taken
 * at the press serves the whole drag.
 */
#include "experiments/kit/gaslaw/TubeDrag.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "experiments/kit/camera/PartGrab.h"

namespace kit::gaslaw {

// Height 0 gives 1.5 / -3 x 50 + 50 = 25; the clamp holds both ends.
float TubeDrag::WeightFor(float y) { return std::clamp((y + 1.5f) / -3.f * 50 + 50, 0.f, 50.f); }

engine::Vector3 TubeDrag::PointerWorld() const {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return {};
    engine::Vector3 p = engine::Input::mousePosition;
    p.z = mZCoord;
    return cam->ScreenToWorldPoint(p);
}

void TubeDrag::OnMouseDown() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    PartGrab::Take(this);  // the tube bends, the view holds still
    // The depth comes first, because PointerWorld needs it to turn the flat mouse position into a
    // world point.
    mZCoord = cam->WorldToScreenPoint(transform()->position()).z;
    offset_ = transform()->position() - PointerWorld();
}

void TubeDrag::OnMouseDrag() {
    engine::Vector3 p = PointerWorld() + offset_;
    engine::Log::Info(engine::ShortestFloat(p.x) + " " + engine::ShortestFloat(p.y) + " " +
                      engine::ShortestFloat(p.z));
    desiredvalue = WeightFor(p.y);
    if (blendWeightsl) blendWeightsl->SetBlendShapeWeight(0, desiredvalue);
}

}  // namespace kit::gaslaw
