#pragma once
#include <cstdint>

namespace engine {

// Largest reply body a request keeps in memory unless it says otherwise: the server's records and
// pictures are far smaller, and a reply without end must not take all memory. Downloads written to a
// file are not limited by it.
inline constexpr uint64_t kDefaultMaxReplyBytes = 64ull << 20;

}  // namespace engine
