#pragma once
// The mesh an object's mesh renderer draws.
#include <memory>

#include "engine/assets/Mesh.h"
#include "engine/core/Component.h"

namespace engine {

class MeshFilter : public Component {
  public:
    // This filter's own copy of the shared mesh, made on first access ("<name> Instance").
    std::shared_ptr<Mesh> mesh();
    void set_mesh(std::shared_ptr<Mesh> m);

    std::shared_ptr<Mesh> sharedMesh;

  private:
    bool owned_ = false;
};

}  // namespace engine
