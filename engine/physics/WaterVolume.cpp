#include "engine/physics/WaterVolume.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace engine {

float WaterVolume::GetWaterLevel(Vector3 p) const {
    const Transform* t = transform();
    const Vector3 up = t->up();
    const Vector3 origin = t->position() + up * surfaceHeight;
    // The plane n.(x - o) = 0 met by the vertical line through p; a plane turned on its side (up
    // horizontal) has no height above p, and the water's own height is answered.
    if (std::fabs(up.y) < 1e-6f) return origin.y;
    return origin.y - (up.x * (p.x - origin.x) + up.z * (p.z - origin.z)) / up.y;
}

Vector3 WaterVolume::GetSurfaceNormal(Vector3) const { return transform()->up().normalized(); }

WaterVolume* WaterVolume::Of(const Collider* trigger) {
    if (!trigger || !trigger->gameObject()->CompareTag(kTag)) return nullptr;
    return trigger->gameObject()->GetComponent<WaterVolume>();
}

}  // namespace engine
