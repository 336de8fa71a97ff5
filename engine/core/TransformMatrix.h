#pragma once
// A transform's whole map from its own space to the world, composed parent by parent as
// TransformPoint places points. Under a parent stretched along one axis a turned child is skewed,
// which its world rotation and lossy scale cannot say; drawing it from those draws it stretched
// along its own axes instead. Kept out of Transform.h, which nearly every object includes.
#include "engine/core/Transform.h"

namespace engine {

// An affine map: where the local axes go (x, y, z, each scaled and skewed by the parents) and
// where the local origin goes.
struct AffineMap {
    Vector3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, origin;

    Vector3 Point(Vector3 p) const { return origin + x * p.x + y * p.y + z * p.z; }
    Vector3 Direction(Vector3 v) const { return x * v.x + y * v.y + z * v.z; }
    // This map after `inner`: a point through `inner` first.
    AffineMap operator*(const AffineMap& inner) const {
        return {Direction(inner.x), Direction(inner.y), Direction(inner.z), Point(inner.origin)};
    }
};

// The transform's own local values as a map to its parent's space (its rotation normalised, as
// the world rotation is).
AffineMap LocalToParent(const Transform& t);
// Its map to the world: each parent's local map applied in turn, no allocation.
AffineMap LocalToWorld(const Transform& t);

}  // namespace engine
