/*
 * Applies buoyancy to a rigid body through sample points laid out in its collider. Entering a
 * water trigger stores that water and, the first time, builds the points; leaving it drops the
 * water but keeps the points. Each physics step then works out the full push from the body's mass
 * and density, splits it evenly over the points and scales each part by how deep its point lies.
 * Start has to fetch the collider and body first, because without them no points are built and no
 * force is applied. Rocks that touch the object change its mass, which the next step picks up.
 */
#include "experiments/physics/archimedes/FloatingObject.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WaterVolume.h"
#include "experiments/physics/archimedes/BoatSelection.h"

namespace Archimedes {

using engine::Quaternion;
using engine::Vector3;

namespace {
// The shortest turn that takes direction `from` onto `to`.
Quaternion FromTo(Vector3 from, Vector3 to) {
    from = from.normalized();
    to = to.normalized();
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN, so
    // it is clamped.
    const float d = std::clamp(Vector3::Dot(from, to), -1.f, 1.f);
    const Vector3 axis = Vector3::Cross(from, to);
    if (axis.sqrMagnitude() < 1e-12f) return Quaternion{};  // the same (or opposite) direction
    // acos gives radians and 57.29578 turns them into degrees: a right angle, 1.5708, becomes 90.
    return Quaternion::AngleAxis(std::acos(d) * 57.29578f, axis);
}
}  // namespace

float FloatingObject::SubmergedShare(float depth, float height) {
    // With no height there is nothing to blend over, and dividing would fail, so the share jumps
    // from 0 to 1 at the surface.
    if (height <= 0) return depth >= 0 ? 1.f : 0.f;
    // For a height of 0.2 and a centre 0.05 under the surface this gives (0.05 + 0.1) / 0.2 =
    // 0.75.
    return std::clamp((depth + height / 2) / height, 0.f, 1.f);
}

void FloatingObject::Start() {
    collider_ = gameObject()->GetComponent<engine::Collider>();
    body_ = gameObject()->GetComponent<engine::Rigidbody>();
    if (body_) {
        initialDrag = body_->drag;
        initialAngularDrag = body_->angularDrag;
    }
    originalRotation = transform()->eulerAngles();
    if (calculateDensity && Boat_Selection::instance)
        density = Boat_Selection::instance->CalculateDensity(gameObject());
}

void FloatingObject::OnTriggerEnter(engine::Collider* other) {
    if (engine::WaterVolume* w = engine::WaterVolume::Of(other)) {
        water = w;
        // The points are in local space and stay valid wherever the object goes, so they are built
        // once. If the list is still empty, the next entry tries again.
        if (voxels.empty()) BuildVoxels();
    }
}

void FloatingObject::OnTriggerExit(engine::Collider* other) {
    if (engine::WaterVolume::Of(other)) water.reset();
}

void FloatingObject::BuildVoxels() {
    if (!collider_) return;
    engine::Transform* t = transform();
    const Quaternion turned = t->rotation();
    // Lined up with the object's own axes while the grid is laid out.
    t->SetRotation(Quaternion{});
    const engine::Bounds b = collider_->bounds();
    voxelSize = b.size() * normalizedVoxelSize;
    // A voxel size of 0.5 gives n = 2, so 8 candidate points at a quarter and three quarters of
    // the box along each axis.
    const int n = std::max(1, static_cast<int>(std::lround(1.f / normalizedVoxelSize)));
    voxels.clear();
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            for (int k = 0; k < n; ++k) {
                const Vector3 p = b.min() + Vector3{(i + 0.5f) * voxelSize.x, (j + 0.5f) * voxelSize.y,
                                                    (k + 0.5f) * voxelSize.z};
                // Points in the box but outside the collider's shape are dropped. FixedUpdate
                // divides by the number kept, so the total push does not depend on how many were
                // lost.
                if (collider_->ContainsPoint(p)) voxels.push_back(t->InverseTransformPoint(p));
            }
    t->SetRotation(turned);
}

void FloatingObject::FixedUpdate() {
    submerged = 0;
    if (!water || voxels.empty() || !body_ || !collider_ || body_->isKinematic || density <= 0) return;
    objectVolume = body_->mass / density;
    // Gravity times a negative factor points up. A mass of 3 at density 0.75 has volume 4, so in
    // water of density 1 the full push is 4 g against a weight of 3 g, and the object rests with
    // about three quarters under.
    const Vector3 force = engine::Physics::gravity * (-objectVolume * water->density);
    const Vector3 share = force * (1.f / static_cast<float>(voxels.size()));
    const float h = collider_->bounds().size().y * normalizedVoxelSize;
    const Vector3 up = water->transform()->up();
    float sum = 0;
    for (const Vector3& local : voxels) {
        const Vector3 p = transform()->TransformPoint(local);
        const float s = SubmergedShare(water->GetWaterLevel(p) - p.y, h);
        // Near the surface the push follows the surface's normal; deep down it is straight up.
        const Vector3 normal = water->GetSurfaceNormal(p);
        Quaternion r = FromTo(up, normal);
        // A share of 0 keeps the whole tilt towards the surface normal, and a share of 1 leaves no
        // turn at all.
        r = Quaternion::Slerp(r, Quaternion{}, s);
        // Pushing at the point and not at the centre of mass lets unevenly sunk sides turn the
        // body.
        body_->AddForceAtPosition(r * (share * s), p);
        sum += s;
    }
    submerged = sum / static_cast<float>(voxels.size());
    // Drag moves in a line from its value in air to its value in water: from 0 to 1, a half-sunk
    // object gets 0.5.
    body_->drag = initialDrag + (dragInWater - initialDrag) * submerged;
    body_->angularDrag = initialAngularDrag + (angularDragInWater - initialAngularDrag) * submerged;
}

void FloatingObject::OnCollisionEnter(const engine::Collision& c) {
    if (!c.collider || !c.collider->gameObject()->CompareTag("Rock") || !body_) return;
    auto* stone = c.rigidbody.get();
    if (stone) body_->mass += stone->mass;
    engine::Log::Info("density :" + std::to_string(density));
    if (density < 0.99f && Boat_Selection::instance)
        density = Boat_Selection::instance->CalculateDensity(gameObject());
    // The stone rides along.
    c.collider->gameObject()->transform()->SetParent(transform(), true);
}

void FloatingObject::OnCollisionExit(const engine::Collision& c) {
    if (!c.collider || !c.collider->gameObject()->CompareTag("Rock") || !body_) return;
    // Takes off what OnCollisionEnter added, so the two must stay in step.
    if (auto* stone = c.rigidbody.get()) body_->mass -= stone->mass;
    if (density < 0.99f && Boat_Selection::instance)
        density = Boat_Selection::instance->CalculateDensity(gameObject());
    // The stone moves up to the object's own parent, keeping its place in the world, and no longer
    // follows the object.
    c.collider->gameObject()->transform()->SetParent(transform()->parent(), true);
}

}  // namespace Archimedes
