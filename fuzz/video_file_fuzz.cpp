// Video files from bundles and downloads: opened and decoded, or refused with a message, never a
// crash; a file that opens gives pictures of its own size.
#include <memory>
#include <string>

#include "engine/media/VideoFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto bytes = std::make_shared<const std::string>(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto file = engine::VideoFile::OpenBytes(bytes, error);
    if (!file) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    if (file->length() <= 0 || file->width() <= 0 || file->height() <= 0) __builtin_trap();
    engine::Texture2D picture;
    // The start, a step on, the middle (a seek ahead) and back to the start (a seek back).
    for (double t : {0.0, 0.1, file->length() / 2 + 2.5, 0.0})
        if (file->FrameAt(t, picture) &&
            picture.rgba.size() != static_cast<std::size_t>(picture.width) * picture.height * 4)
            __builtin_trap();
    return 0;
}
