/*
 * Builds a scene as JSON text and wraps it with a fixed manifest into a zip held in memory. The
 * three public builders differ only in the scene text and all end in Zip, which returns an empty
 * string when any libzip step fails.
 */
#include "HostileBundle.h"

#include <zip.h>

#include <cstdio>
#include <string_view>
#include <utility>

namespace quilletserver {

namespace {
// The scene path here must stay equal to the entry name used in Zip, or the manifest would point
// at nothing.
const char kManifest[] = R"({"name": "hostile-lab", "scenes": ["scenes/Hostile.json"]})";
}

std::string HostileBundle::Deep(std::size_t levels) {
    std::string scene = R"({"objects":[)";
    scene.reserve(levels * 16 + 32);
    // The loops start at 1 because the innermost object is written separately: 3 levels give two
    // "children" wrappers around "Deepest". 0 gives the same as 1.
    for (std::size_t i = 1; i < levels; ++i) scene += R"({"children":[)";
    scene += R"({"name":"Deepest"})";
    for (std::size_t i = 1; i < levels; ++i) scene += "]}";
    return Zip(scene + "]}");
}

std::string HostileBundle::ManyObjects(std::size_t count) {
    std::string scene = R"({"objects":[)";
    scene.reserve(count * 3 + 16);
    for (std::size_t i = 0; i < count; ++i) scene += i == 0 ? "{}" : ",{}";
    return Zip(scene + "]}");
}

std::string HostileBundle::BigScene(std::size_t bytes) {
    std::string scene = R"({"objects":[{"name":"Padded"}])";
    // The one byte held back is for the closing brace: for 100 bytes the 30-byte opening gets 69
    // spaces and then "}". Requests under 31 bytes yield the unpadded 31.
    if (bytes > scene.size() + 1) scene.append(bytes - scene.size() - 1, ' ');
    return Zip(scene + "}");
}

std::string HostileBundle::Zip(const std::string& scene) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_error_fini(&error);
    if (out == nullptr) return {};
    zip_source_keep(out);  // the archive's close would free it otherwise, before it is read back
    zip_t* archive = zip_open_from_source(out, ZIP_TRUNCATE, &error);
    bool written = false;
    if (archive != nullptr) {
        // The entries' buffers are read on close, so they live until then.
        const std::pair<const char*, std::string_view> entries[] = {{"bundle.json", kManifest},
                                                                    {"scenes/Hostile.json", scene}};
        bool added = true;
        for (const auto& [name, text] : entries) {
            zip_source_t* source = zip_source_buffer(archive, text.data(), text.size(), 0);
            if (source == nullptr || zip_file_add(archive, name, source, 0) < 0) {
                zip_source_free(source);
                added = false;
                break;
            }
        }
        // zip_close does the compressing and frees the archive only on success, so a failed close
        // still needs the discard.
        written = added && zip_close(archive) == 0;
        if (!written) zip_discard(archive);
    }
    std::string bytes;
    if (written && zip_source_open(out) == 0) {
        zip_source_seek(out, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(out);
        zip_source_seek(out, 0, SEEK_SET);
        if (size > 0) {
            bytes.resize(static_cast<std::size_t>(size));
            if (zip_source_read(out, bytes.data(), static_cast<zip_uint64_t>(size)) != size) bytes.clear();
        }
        zip_source_close(out);
    }
    zip_source_free(out);
    return bytes;
}

}  // namespace quilletserver
