/*
 * Allocates RGBA pixels and reads or writes them one at a time, checking the real buffer length
 * because the public fields can change separately.
 */
#include "engine/assets/Texture.h"

#include <algorithm>

namespace engine {

// Negative sides become 0. The members width and height are declared before rgba, so they are
// already clamped when it is sized.
Texture2D::Texture2D(int width, int height)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      rgba(static_cast<size_t>(this->width) * static_cast<size_t>(this->height) * 4, 0) {}

Texture2D::Pixel Texture2D::GetPixel(int x, int y) const {
    if (IsEmpty() || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return {0, 0, 0, 0};
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    // With width 4, pixel (2, 1) starts at byte (1 * 4 + 2) * 4 = 24.
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

void Texture2D::SetPixel(int x, int y, Pixel pixel) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    if (at + 4 > rgba.size()) return;
    std::copy(pixel.begin(), pixel.end(), rgba.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace engine
