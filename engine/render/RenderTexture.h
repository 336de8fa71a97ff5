#pragma once
// A picture a camera or video player draws into. Headless, it keeps its size and state.
#include <string>

#include "engine/core/Asset.h"

namespace engine {

class RenderTexture : public Asset {
  public:
    RenderTexture() = default;
    RenderTexture(int width, int height, int depth = 24) : width(width), height(height), depth(depth) {}

    bool Create();
    void Release() { created_ = false; }
    bool IsCreated() const { return created_; }
    // Nothing to clear headless; counted so tests can tell a target was cleared.
    void DiscardContents() { ++discards; }

    int width = 256;
    int height = 256;
    int depth = 24;
    int antiAliasing = 1;
    int discards = 0;

  private:
    bool created_ = false;
};

}  // namespace engine
