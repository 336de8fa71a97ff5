#pragma once
// A picture in memory: 8-bit RGBA, rows stored top row first. An asset, so scenes, materials and
// sprites can name picture files; `name` comes from Asset.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {

class Texture2D : public Asset {
  public:
    using Pixel = std::array<uint8_t, 4>;  // r, g, b, a

    Texture2D() = default;
    // A width x height picture, every pixel transparent black.
    Texture2D(int width, int height);

    // Coordinates outside the picture are clamped to its edge; an empty picture reads as transparent black.
    Pixel GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Pixel pixel);  // ignored outside the picture

    bool IsEmpty() const { return width <= 0 || height <= 0; }

    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes
};

}  // namespace engine
