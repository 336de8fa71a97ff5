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
    // The transpose's direction: how an inverse map carries a face's normal.
    Vector3 TransposedDirection(Vector3 v) const {
        return {Vector3::Dot(x, v), Vector3::Dot(y, v), Vector3::Dot(z, v)};
    }
    float Determinant() const { return Vector3::Dot(x, Vector3::Cross(y, z)); }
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
// The inverse of `m`'s axes (its origin left at zero); false, and `out` untouched, when they are
// flat (a determinant near zero).
bool InvertAxes(const AffineMap& m, AffineMap& out);

}  // namespace engine
