#pragma once
// Draws the mesh of the object's mesh filter with the renderer's materials.
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
  public:
    MeshRenderer() = default;
};

}  // namespace engine
