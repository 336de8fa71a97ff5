#pragma once
// Writing content bundles in tests, and a private application folder for each test.
#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/AppFolders.h"

namespace bundletest {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Writes a zip holding exactly these entries (names as given, not checked), deflated.
inline bool WriteZip(const std::string& path, const Entries& entries) {
    int code = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!z) return false;
    for (const auto& [name, content] : entries) {
        // libzip copies nothing until zip_close, so each buffer must outlive the archive handle.
        void* copy = std::malloc(content.size() + 1);
        std::memcpy(copy, content.data(), content.size());
        zip_source_t* src = zip_source_buffer(z, copy, content.size(), 1);
        if (!src || zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8) < 0) {
            if (src) zip_source_free(src);
            zip_discard(z);
            return false;
        }
    }
    return zip_close(z) == 0;
}

inline std::string Manifest(const std::string& name, const std::vector<std::string>& scenes,
                            const std::vector<std::string>& assets = {}) {
    auto list = [](const std::vector<std::string>& items) {
        std::string out = "[";
        for (std::size_t i = 0; i < items.size(); ++i) out += (i ? ",\"" : "\"") + items[i] + "\"";
        return out + "]";
    };
    std::string m = "{\"name\":\"" + name + "\",\"scenes\":" + list(scenes);
    if (!assets.empty()) m += ",\"assets\":" + list(assets);
    return m + "}";
}

inline std::string SceneJson(const std::string& objectName) {
    return "{\"objects\":[{\"id\":1,\"name\":\"" + objectName + "\",\"active\":true,\"components\":[]}]}";
}

// A two-scene lab bundle, scenes listed in an order that is not alphabetical.
inline Entries LabBundle(const std::string& name = "optics-lab") {
    return {
        {"bundle.json",
         Manifest(name, {"scenes/Optics.json", "scenes/Lens Bench.json"}, {"textures/lens.png"})},
        {"scenes/Optics.json", SceneJson("Prism")},
        {"scenes/Lens Bench.json", SceneJson("Lens")},
        {"textures/lens.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
    };
}

inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteAll(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A fresh application root for one test, removed afterwards.
class TempRoot {
  public:
    TempRoot() {
        char tmpl[] = "/tmp/quillet-bundle-XXXXXX";
        path_ = mkdtemp(tmpl);
        engine::AppFolders::SetRoot(path_);
    }
    ~TempRoot() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

}  // namespace bundletest
