#pragma once
// OpenGL copies of the engine's textures. A texture is uploaded when first drawn and again when
// its pixels change (graphs drawn into a texture each frame); copies of textures that are gone
// are freed at the frame's end.
#include <cstdint>
#include <map>
#include <memory>

#include "engine/assets/Texture.h"

namespace engine::window {

class TextureCache {
  public:
    ~TextureCache();
    // The OpenGL name of the texture's copy; 0 for a null or empty texture. `version`, when
    // given, is set to a number that changes whenever the copy is sent again.
    unsigned Get(const std::shared_ptr<Texture2D>& texture, long long* version = nullptr);
    // Frees the copies of textures that no longer exist.
    void Collect();
    void Clear();
    size_t size() const { return entries_.size(); }
    // Copies sent since the cache was made.
    long long uploads() const { return uploads_; }

  private:
    struct Entry {
        std::weak_ptr<Texture2D> texture;
        unsigned id = 0;
        int width = 0, height = 0;
        uint64_t hash = 0;
        long long checkedFrame = -1;
        long long version = 0;
    };
    std::map<const Texture2D*, Entry> entries_;
    long long uploads_ = 0;
};

}  // namespace engine::window
