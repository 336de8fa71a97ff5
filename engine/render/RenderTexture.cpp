/*
 * Marks the texture as created only when both sides are positive; a failed call leaves the flag as
 * it was.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Log.h"

namespace engine {

bool RenderTexture::Create() {
    if (width <= 0 || height <= 0) {
        Log::Error("RenderTexture '" + name + "': cannot create a " + std::to_string(width) + "x" +
                   std::to_string(height) + " texture");
        return false;
    }
    created_ = true;
    return true;
}

}  // namespace engine
