#include "engine/assets/Picture.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <mutex>
#include <unordered_map>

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

// A PNG's chunks must fit in the bytes we have: stb sizes its buffers from the lengths chunks declare.
bool PngChunksFit(const std::vector<uint8_t>& b) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (b.size() < 8 || !std::equal(signature, signature + 8, b.begin())) return true;  // not a PNG
    size_t at = 8;
    while (at + 12 <= b.size()) {
        uint64_t length =
            (uint64_t(b[at]) << 24) | (uint64_t(b[at + 1]) << 16) | (uint64_t(b[at + 2]) << 8) | b[at + 3];
        if (length > b.size() - at - 12) return false;
        bool end = b[at + 4] == 'I' && b[at + 5] == 'E' && b[at + 6] == 'N' && b[at + 7] == 'D';
        at += 12 + length;
        if (end) return true;
    }
    return at == b.size();
}

// A JPEG's Huffman tables may hold at most 256 codes each; stb's reader writes past its table when a
// file claims more, so such files are refused before stb sees them.
bool JpegTablesSane(const std::vector<uint8_t>& b) {
    // Markers may be preceded by 0xFF fill bytes, and stb scans over other bytes between segments
    // to find the next marker; so does this check.
    size_t at = 0;
    bool first = true;
    auto marker = [&](uint8_t& m) {
        if (!first)
            while (at < b.size() && b[at] != 0xFF) ++at;
        first = false;
        if (at >= b.size() || b[at] != 0xFF) return false;
        while (at < b.size() && b[at] == 0xFF) ++at;
        if (at >= b.size()) return false;
        m = b[at++];
        return true;
    };
    uint8_t m = 0;
    if (!marker(m) || m != 0xD8) return true;  // not a JPEG
    while (marker(m)) {
        if (m == 0xD9 || m == 0xDA) return true;  // end of image, start of scan: stb takes it from here
        if ((m >= 0xD0 && m <= 0xD7) || m == 0x01) continue;
        if (at + 2 > b.size()) return false;
        size_t length = (size_t(b[at]) << 8) | b[at + 1];
        if (length < 2 || at + length > b.size()) return false;
        if (m == 0xC4) {
            size_t p = at + 2, end = at + length;
            while (p < end) {
                if (p + 17 > end) return false;
                size_t total = 0;
                for (int i = 1; i <= 16; ++i) total += b[p + i];
                if (total > 256 || p + 17 + total > end) return false;
                p += 17 + total;
            }
        }
        at += length;
    }
    return true;
}

// Pictures decoded before, by their bytes: a lab opened again decodes the same files, and a copy of
// the pixels costs a small part of the decode. Each decode still gives a picture of its own.
class DecodedPictures {
  public:
    std::shared_ptr<Texture2D> Copy(const std::vector<uint8_t>& bytes) {
        std::lock_guard<std::mutex> hold(lock_);
        auto [from, to] = kept_.equal_range(bytes.size());
        for (auto it = from; it != to; ++it)
            if (it->second.bytes == bytes) return std::make_shared<Texture2D>(*it->second.picture);
        return nullptr;
    }
    void Keep(const std::vector<uint8_t>& bytes, const Texture2D& picture) {
        const size_t size = bytes.size() + picture.rgba.size();
        if (size > kMaxHeld) return;
        std::lock_guard<std::mutex> hold(lock_);
        // Past the bound the kept pictures are let go as a whole: labs are opened a few at a time.
        if (held_ + size > kMaxHeld) {
            kept_.clear();
            held_ = 0;
        }
        kept_.emplace(bytes.size(), Kept{bytes, std::make_shared<const Texture2D>(picture)});
        held_ += size;
    }

  private:
    static constexpr size_t kMaxHeld = 64u << 20;
    struct Kept {
        std::vector<uint8_t> bytes;
        std::shared_ptr<const Texture2D> picture;
    };
    std::mutex lock_;
    std::unordered_multimap<size_t, Kept> kept_;
    size_t held_ = 0;
};

DecodedPictures& Decoded() {
    static DecodedPictures d;
    return d;
}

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
    if (auto copy = Decoded().Copy(bytes)) {
        copy->name = name;
        result.texture = std::move(copy);
        return result;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!JpegTablesSane(bytes)) {
        result.error = "Picture " + name + " could not be decoded: a Huffman table is malformed";
        return result;
    }
    if (!PngChunksFit(bytes)) {
        result.error = "Picture " + name + " could not be decoded: a chunk runs past the end of the file";
        return result;
    }
    // A tiny file can declare a huge picture: refuse it before anything is allocated.
    if (stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels) ==
        0) {
        result.error = "Picture " + name + " could not be decoded: " + stbi_failure_reason();
        return result;
    }
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        static_cast<long long>(width) * height > kMaxPixels) {
        result.error =
            "Picture " + name + " is too large: " + std::to_string(width) + " x " + std::to_string(height);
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
    Decoded().Keep(bytes, *texture);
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
