#include "engine/net/Picture.h"

#include <climits>

// The stb implementations are kept private to this file so that other users of stb cannot clash with them.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
// Pictures come from the network: PNG and JPEG only. Other formats stb knows (TGA, PSD, HDR...) have
// headers so loose that a few random bytes can describe an image that takes seconds to decode.
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {
namespace {

constexpr int kMaxSide = 16384;
constexpr long long kMaxPixels = 64LL * 1024 * 1024;

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

PictureResult Picture::Decode(const std::vector<uint8_t>& bytes, const std::string& name) {
    PictureResult result;
    if (bytes.empty()) {
        result.error = "Picture " + name + " is empty";
        return result;
    }
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        result.error = "Picture " + name + " is too large";
        return result;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    // A tiny file can declare a huge picture: refuse it before anything is allocated.
    if (stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels) == 0) {
        result.error = "Picture " + name + " could not be decoded: " + stbi_failure_reason();
        return result;
    }
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        static_cast<long long>(width) * height > kMaxPixels) {
        result.error = "Picture " + name + " is too large: " + std::to_string(width) + " x " + std::to_string(height);
        return result;
    }
    stbi_uc* pixels =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (pixels == nullptr) {
        result.error = "Picture " + name + " could not be decoded: " + stbi_failure_reason();
        return result;
    }
    auto texture = std::make_shared<Texture2D>();
    texture->name = name;
    texture->width = width;
    texture->height = height;
    texture->rgba.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(pixels);
    result.texture = std::move(texture);
    return result;
}

std::vector<uint8_t> Picture::EncodePng(const Texture2D& texture) {
    std::vector<uint8_t> out;
    if (texture.IsEmpty() || texture.width > INT_MAX / 4 ||
        texture.rgba.size() != static_cast<size_t>(texture.width) * static_cast<size_t>(texture.height) * 4)
        return out;
    if (stbi_write_png_to_func(&AppendBytes, &out, texture.width, texture.height, 4, texture.rgba.data(),
                               texture.width * 4) == 0)
        out.clear();
    return out;
}

}  // namespace engine
