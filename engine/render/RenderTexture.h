#pragma once
// A picture a camera or video player draws into: a texture of a fixed size whose pixels the
// drawer fills (a video player writes its frames here). Until something draws into it, it holds no
// pixels and is not shown.
#include <string>

#include "engine/assets/Texture.h"

namespace engine {

class RenderTexture : public Texture2D {
  public:
    RenderTexture() { width = height = 256; }
    RenderTexture(int w, int h, int depth = 24) : depth(depth) { width = w, height = h; }

    bool Create();
    void Release() { created_ = false; }
    bool IsCreated() const { return created_; }
    // Nothing to clear headless; counted so tests can tell a target was cleared.
    void DiscardContents() { ++discards; }

    int depth = 24;
    int antiAliasing = 1;
    int discards = 0;

  private:
    bool created_ = false;
};

}  // namespace engine
