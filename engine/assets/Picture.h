#pragma once
// Picture files (PNG, JPEG, ...) to and from textures.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture.h"

namespace engine {

struct PictureResult {
    std::shared_ptr<Texture2D> texture;  // null on failure
    std::string error;                   // why the bytes did not decode
    bool ok() const { return texture != nullptr; }
};

class Picture {
  public:
    // Decodes to RGBA. Bytes that are not a picture are an error, never a blank texture.
    static PictureResult Decode(const std::vector<uint8_t>& bytes, const std::string& name = "");
    // PNG file bytes of the texture; empty for an empty or inconsistent texture.
    static std::vector<uint8_t> EncodePng(const Texture2D& texture);
};

}  // namespace engine
