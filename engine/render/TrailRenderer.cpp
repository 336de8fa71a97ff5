/*
 * Keeps trail points in the order they were added, oldest first, and registers each trail in the
 * live list for its whole lifetime so the render service can find it.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/LiveList.h"
#include "engine/core/Transform.h"

namespace engine {

TrailRenderer::TrailRenderer() { LiveList<TrailRenderer>::Add(this); }
TrailRenderer::~TrailRenderer() { LiveList<TrailRenderer>::Remove(this); }

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return points_[static_cast<size_t>(index)].position;
}

void TrailRenderer::Advance(float dt) {
    for (auto& p : points_) p.age += dt;
    // Expiry runs before the emitting check, so a stopped trail still empties.
    std::erase_if(points_, [this](const Point& p) { return p.age > time; });
    if (!emitting || !isActiveAndEnabled() || !transform()) return;
    Vector3 here = transform()->position();
    // Distance is measured from the newest point left; once all have expired, even a still object
    // records one.
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back({here, 0});
}

Bounds TrailRenderer::bounds() const {
    if (points_.empty()) return Bounds(transform() ? transform()->position() : Vector3{}, {});
    Bounds b(points_[0].position, {});
    for (auto& p : points_) b.Encapsulate(p.position);
    return b;
}

}  // namespace engine
