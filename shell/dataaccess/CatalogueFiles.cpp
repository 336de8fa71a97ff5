/*
 * Maps catalogue names to files under the persistent data folder and moves pictures between those
 * files and textures. The path methods only build names. `LoadPicture` gives null when the cache
 * has nothing usable, and `StorePicture` fills the same path from a finished download, so both
 * must be given the path from the same method.
 */
#include "shell/dataaccess/CatalogueFiles.h"

#include <system_error>

#include "engine/assets/Picture.h"
#include "engine/core/Log.h"
#include "engine/core/Redaction.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/AtomicFile.h"

namespace fs = std::filesystem;

namespace shell {
namespace {

fs::path Folder(const char* name) { return fs::path(engine::AppFolders::PersistentDataPath()) / name; }

bool EndsWith(const std::string& s, const std::string& tail) {
    // The size test has to come first: with a shorter `s` the unsigned subtraction would wrap
    // round and `compare` would throw.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::string CatalogueFiles::DataPath() {
    return engine::AppFolders::PersistentDataPath() + "/quillet_data.mrv";
}

int CatalogueFiles::IconSlot(const std::string& title) {
    if (title.find("Physics") != std::string::npos) return 0;
    if (title.find("Chemistry") != std::string::npos) return 1;
    if (title.find("Biology") != std::string::npos) return 2;
    return 0;
}

fs::path CatalogueFiles::SubjectIconFile(const std::string& title, int slot) {
    return Folder("Icons") / engine::AppFolders::SafeFileName(title + "-" + std::to_string(slot) + ".mrv");
}

fs::path CatalogueFiles::ExperimentIconFile(const std::string& module) {
    std::string name = engine::AppFolders::SafeFileName(module);
    // Subject icons share the folder and end in ".mrv"; an escaped dot ("%" never stands
    // alone in a safe name) keeps an experiment named like one apart from it.
    if (EndsWith(name, ".mrv")) name.replace(name.size() - 4, 1, "%2E");
    return Folder("Icons") / name;
}

fs::path CatalogueFiles::SimulationImageFile(const std::string& module) {
    return Folder("SimulationImage") / engine::AppFolders::SafeFileName(module);
}

std::shared_ptr<engine::Texture2D> CatalogueFiles::LoadPicture(const fs::path& file) {
    std::error_code ec;
    // The error-code overload makes a missing or inaccessible path a plain cache miss instead of
    // an exception.
    if (!fs::is_regular_file(file, ec)) return nullptr;
    auto bytes = engine::ReadFile(file);
    // A file that cannot be read is left in place; only one whose bytes were read and failed to
    // decode is removed.
    if (!bytes) return nullptr;
    auto decoded =
        engine::Picture::Decode(std::vector<uint8_t>(bytes->begin(), bytes->end()), file.filename().string());
    if (!decoded.ok()) {
        engine::Log::Warning("cached picture " + file.string() + " does not decode (" + decoded.error +
                             "); removed");
        fs::remove(file, ec);
        return nullptr;
    }
    return decoded.texture;
}

std::shared_ptr<engine::Texture2D> CatalogueFiles::StorePicture(const fs::path& file,
                                                                const engine::WebRequest& request) {
    // The address goes through redaction once, and both error lines below use that form.
    const std::string shown = engine::Redaction::Apply(request.url());
    if (request.result() != engine::WebRequest::Result::Success) {
        engine::Log::Error(
            "picture " + shown + " not downloaded: " +
            (request.error().empty() ? "status " + std::to_string(request.responseCode()) : request.error()));
        return nullptr;
    }
    // Decoding comes before writing, so an error page sent with a success status never reaches the
    // cache.
    auto decoded = engine::Picture::Decode(request.data(), file.filename().string());
    if (!decoded.ok()) {
        engine::Log::Error("picture " + shown + " is not a picture (" + decoded.error + "); not cached");
        return nullptr;
    }
    std::error_code ec;
    // The error code is not checked, because a folder that could not be made shows up as a failed
    // write on the next line. The caller still gets its texture then, and only the cached copy is
    // lacking.
    fs::create_directories(file.parent_path(), ec);
    if (!engine::WriteFileAtomic(file, request.data())) return decoded.texture;  // shown, just not cached
    return decoded.texture;
}

}  // namespace shell
