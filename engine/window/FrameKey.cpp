#include "engine/window/FrameKey.h"

#include <cstring>

namespace engine::window {

void FrameKey::Add(const void* data, unsigned long bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    uint64_t h = h_;
    // Four bytes a step: the values summed are floats, integers and pointers.
    unsigned long i = 0;
    for (; i + 4 <= bytes; i += 4) {
        uint32_t word;
        std::memcpy(&word, p + i, sizeof word);
        h = (h ^ word) * 1099511628211ull;
    }
    for (; i < bytes; ++i) h = (h ^ p[i]) * 1099511628211ull;
    h_ = h;
}

}  // namespace engine::window
