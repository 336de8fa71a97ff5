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

  private:
    const Mesh* UsedMesh() const;
};

}  // namespace engine
