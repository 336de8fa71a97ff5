#include "engine/window/TextureCache.h"

#include <GL/gl.h>

#include "engine/core/Time.h"

namespace engine::window {

namespace {
uint64_t Hash(const std::vector<uint8_t>& bytes) {
    uint64_t h = 1469598103934665603ull;
    // Large pictures are sampled: a change that large pictures make (a redrawn graph) touches many rows.
    size_t step = bytes.size() > (1u << 22) ? 61 : 1;
    for (size_t i = 0; i < bytes.size(); i += step) h = (h ^ bytes[i]) * 1099511628211ull;
    return h ^ bytes.size();
}
}  // namespace

TextureCache::~TextureCache() { Clear(); }

unsigned TextureCache::Get(const std::shared_ptr<Texture2D>& texture, long long* version) {
    if (version) *version = 0;
    if (!texture || texture->IsEmpty() ||
        texture->rgba.size() != static_cast<size_t>(texture->width) * texture->height * 4)
        return 0;
    Entry& e = entries_[texture.get()];
    if (e.id != 0 && e.texture.expired()) {  // a new texture at a freed one's address
        glDeleteTextures(1, &e.id);
        e = Entry{};
    }
    long long frame = Time::frameCount;
    if (version) *version = e.version;
    if (e.id != 0 && e.checkedFrame == frame) return e.id;
    e.checkedFrame = frame;
    uint64_t h = Hash(texture->rgba);
    if (e.id != 0 && e.width == texture->width && e.height == texture->height && e.hash == h) return e.id;
    e.version = ++uploads_;
    if (version) *version = e.version;
    if (e.id == 0) glGenTextures(1, &e.id);
    e.texture = texture;
    e.width = texture->width;
    e.height = texture->height;
    e.hash = h;
    glBindTexture(GL_TEXTURE_2D, e.id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Edges do not bleed into the opposite side; tiled materials switch to repeating while drawn.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows are stored top row first, so texture row 0 (t = 0) is the picture's top.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture->width, texture->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture->rgba.data());
    return e.id;
}

void TextureCache::Collect() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.texture.expired()) {
            if (it->second.id) glDeleteTextures(1, &it->second.id);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::Clear() {
    for (auto& [ptr, e] : entries_)
        if (e.id) glDeleteTextures(1, &e.id);
    entries_.clear();
}

}  // namespace engine::window
