// Downloaded pictures: decoded or refused as an error, never a crash or a blank texture.
#include <vector>

#include "engine/assets/Picture.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    auto r = engine::Picture::Decode(bytes, "fuzz");
    if (r.ok() && (!r.texture || r.texture->width <= 0 || r.texture->height <= 0)) __builtin_trap();
    return 0;
}
