/*
 * Holds the line's points and derives world positions and bounds from them. Single-point access by
 * index goes through IndexOk, which logs a bad index and lets the caller carry on.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

void LineRenderer::set_positionCount(int count) {
    // A negative count is treated as 0, since the cast would turn it into a huge size.
    positions_.resize(static_cast<size_t>(std::max(count, 0)));
}

bool LineRenderer::IndexOk(int index, const char* what) const {
    if (index >= 0 && index < positionCount()) return true;
    Log::Error(std::string("LineRenderer.") + what + " on '" +
               (gameObject() ? gameObject()->name : std::string()) + "': index " + std::to_string(index) +
               " out of bounds (positionCount " + std::to_string(positionCount()) + ")");
    return false;
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (IndexOk(index, "SetPosition")) positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return IndexOk(index, "GetPosition") ? positions_[static_cast<size_t>(index)] : Vector3{};
}

Vector3 LineRenderer::GetWorldPosition(int index) const {
    Vector3 p = GetPosition(index);
    if (useWorldSpace || !transform()) return p;
    return transform()->TransformPoint(p);
}

Bounds LineRenderer::localBounds() const {
    if (positions_.empty()) return {};
    // Starts from the first point because a default box would pull its own centre in. Points at x
    // = 2 and 6 give centre 4, size 4. Line width is not included.
    Bounds b(positions_[0], {});
    for (auto& p : positions_) b.Encapsulate(p);
    return b;
}

Bounds LineRenderer::bounds() const {
    // World-space points must not be moved by the transform, so their own box is already the world
    // box.
    if (!useWorldSpace) return Renderer::bounds();
    return localBounds();
}

}  // namespace engine
