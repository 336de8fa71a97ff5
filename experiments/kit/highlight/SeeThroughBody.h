#pragma once
// A body model between opaque and see-through: every material of the renderers under it (active
// ones, taken on its first frame) switched to a premultiplied-alpha, no-depth-write rendering in the
// transparent queue at the alpha of `transparent`, or back to the opaque rendering in the shader's
// own queue at `opaque`. A body with `keepsOwnColour` keeps each material's own colour and changes
// its alpha alone; otherwise it takes the colours `transparent` and `opaque` whole.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace kit {

class SeeThroughBody : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::Renderer>> skinnedMeshRenderer;
    std::vector<std::shared_ptr<engine::Material>> materials;
    engine::Color opaque{1, 1, 1, 1}, transparent{1, 1, 1, 0.05f};
    bool keepsOwnColour = false;

    void Start() override;
    void MakeTransparent();
    void MakeOpaque();

  private:
    bool collected_ = false;
    std::vector<engine::Color> own_;  // each material's colour as it was collected
    void Collect();
    void Apply(bool seeThrough);
};

}  // namespace kit
