#pragma once
// A collider shaped like a mesh. The headless world collides with the mesh's bounding box (the mesh
// given here, else the one of the object's MeshFilter, else the box `size` around `center`).
#include <memory>

#include "engine/physics/Collider.h"

namespace engine {

class Mesh;

class MeshCollider : public Collider {
  public:
    bool convex = false;
    std::shared_ptr<Mesh> sharedMesh;
    Vector3 size = Vector3::one();
    ColliderShape Shape() const override;
    Vector3 ShapeCenter() const override;
    // Casts a ray against the mesh's own triangles, either face, in the object's pose (the physics
    // world's bounding box aside): the nearest one within `maxDistance` gives `hit.triangleIndex`
    // (its position in the triangle list, divided by 3). False with no mesh or when disabled.
    bool RaycastTriangles(const Ray& ray, RaycastHit& hit, float maxDistance) const;

  private:
    const Mesh* UsedMesh() const;
};

}  // namespace engine
