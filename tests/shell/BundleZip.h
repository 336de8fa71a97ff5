#pragma once
// Content bundles made by a test: a zip with "bundle.json" and the given entries.
#include <zip.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace shelltest {

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The demo's experiment scene, a scene carrying the sign-on component, the guidance and a back button.
inline std::string DemoExperimentScene() {
    return ReadText(std::string(QUILLET_SOURCE_DIR) + "/tests/fixtures/shell/SignOnExperiment.json");
}

// Writes a bundle named `name` whose scenes are `scenes` (entry path -> scene text) in that order,
// plus any extra entries (stored, not compressed).
inline bool WriteBundle(const std::string& path, const std::string& name,
                        const std::vector<std::pair<std::string, std::string>>& scenes,
                        const std::map<std::string, std::string>& extra = {}) {
    int error = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z) return false;
    std::string manifest = "{\"name\": \"" + name + "\", \"scenes\": [";
    for (size_t i = 0; i < scenes.size(); ++i) manifest += (i ? ", \"" : "\"") + scenes[i].first + "\"";
    manifest += "], \"assets\": [";
    bool first = true;
    for (const auto& e : extra) {
        manifest += (first ? "\"" : ", \"") + e.first + "\"";
        first = false;
    }
    manifest += "]}";
    std::vector<std::pair<std::string, std::string>> all = scenes;
    all.emplace_back("bundle.json", manifest);
    for (const auto& e : extra) all.push_back(e);
    // libzip reads the buffers on close, so they must live until then.
    std::vector<std::string> keep;
    keep.reserve(all.size());
    for (const auto& [entry, text] : all) {
        keep.push_back(text);
        zip_source_t* src = zip_source_buffer(z, keep.back().data(), keep.back().size(), 0);
        const zip_int64_t index = zip_file_add(z, entry.c_str(), src, ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(src);
            zip_discard(z);
            return false;
        }
        if (extra.count(entry))
            zip_set_file_compression(z, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    return zip_close(z) == 0;
}

}  // namespace shelltest
