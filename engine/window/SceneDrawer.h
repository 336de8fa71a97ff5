#pragma once
// Draws the 3D scene once per camera (by depth, in its part of the screen, cleared as its clear
// flags say): meshes of mesh renderers with their material's colour and main texture under the
// scene's lights (a default light when it has none), line renderers as camera-facing strips, and
// the objects registered with the outline effect as a silhouette line in their line colour.
#include "engine/window/SceneContents.h"

namespace engine {
class Camera;
}

namespace engine::window {

class TextureCache;

class SceneDrawer {
  public:
    explicit SceneDrawer(TextureCache& textures) : textures_(textures) {}
    // Draws into the current OpenGL framebuffer of `width` x `height` pixels.
    void Draw(const SceneContents& contents, int width, int height);

  private:
    void DrawCamera(const SceneContents& contents, Camera* camera, int width, int height);
    TextureCache& textures_;
};

}  // namespace engine::window
