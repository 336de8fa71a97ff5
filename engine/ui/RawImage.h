#pragma once
// A texture drawn on a canvas as it is (downloaded pictures, video frames).
#include <memory>

#include "engine/assets/Texture.h"
#include "engine/assets/TextureCodec.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
  public:
    std::shared_ptr<Texture2D> texture;
    Rect uvRect{0, 0, 1, 1};
};

}  // namespace engine
