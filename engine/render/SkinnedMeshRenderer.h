#pragma once
// A deformable mesh: its own mesh reference and blend-shape weights (0 to 100 by convention).
#include <memory>
#include <vector>

#include "engine/assets/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
  public:
    SkinnedMeshRenderer() = default;

    // An index outside the mesh's blend shapes is an error (logged) and changes nothing; a mesh
    // that names no blend shapes accepts any index from 0.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    std::shared_ptr<Mesh> sharedMesh() const { return sharedMesh_; }
    void set_sharedMesh(std::shared_ptr<Mesh> m);
    Bounds localBounds() const override;

    std::vector<float> blendShapeWeights;
    bool updateWhenOffscreen = false;

  private:
    bool IndexOk(int index) const;
    std::shared_ptr<Mesh> sharedMesh_;
};

}  // namespace engine
