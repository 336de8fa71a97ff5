#include "engine/scene/SceneManager.h"

#include <sys/stat.h>
#include <time.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string_view>
#include <unordered_map>

#include "engine/core/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneBuilder.h"

namespace engine {

namespace {
struct Request {
    std::string nameOrPath;
    int buildIndex = -1;
    LoadSceneMode mode;
};
struct State {
    std::vector<std::pair<int, SceneSource>> sources;  // build scenes first, then added ones
    int buildCount = 0;
    int nextId = 1;
    std::vector<Request> pending;
    std::vector<std::pair<int, std::function<void(Scene&, LoadSceneMode)>>> loaded;
    std::vector<std::pair<int, std::function<void(const std::string&, const std::string&)>>> failed;
};
State& St() {
    static State s;
    return s;
}

std::string Stem(const std::string& p) { return std::filesystem::path(p).stem().string(); }

const SceneSource* FindSource(const std::string& key, int buildIndex) {
    auto& src = St().sources;
    for (auto it = src.rbegin(); it != src.rend(); ++it) {
        const SceneSource& s = it->second;
        if (buildIndex >= 0) {
            if (s.buildIndex == buildIndex) return &s;
            continue;
        }
        if (s.name == key || s.path == key || Stem(s.path) == key) return &s;
    }
    return nullptr;
}

SceneLoadResult BuildFromText(const SceneSource& src, const std::string& text, LoadSceneMode mode,
                              ParsedScene& doc);
SceneLoadResult BuildFromDocument(const SceneSource& src, const ParsedScene& doc, LoadSceneMode mode);

struct FileState {
    struct stat st {};
    timespec readAt {};
};
// The state of a regular file, and the time it was taken; false when it is missing or not a regular file.
bool StateOf(const std::string& file, FileState& out) {
    clock_gettime(CLOCK_REALTIME, &out.readAt);
    return ::stat(file.c_str(), &out.st) == 0 && S_ISREG(out.st.st_mode);
}
bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }
// A file is known unchanged by its device, inode, size and times.
bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size && SameTime(a.st_mtim, b.st_mtim) &&
           SameTime(a.st_ctim, b.st_ctim);
}
// Last changed a second or more before `readAt`: a write within the file system's clock tick would
// leave its times as they were, so a file changed later than that is read again each time.
bool Settled(const struct stat& st, const timespec& readAt) {
    const auto before = [&](const timespec& t) {
        return t.tv_sec + 1 < readAt.tv_sec || (t.tv_sec + 1 == readAt.tv_sec && t.tv_nsec <= readAt.tv_nsec);
    };
    return before(st.st_mtim) && before(st.st_ctim);
}

// The build list's scene files as last parsed, kept while the file is as it was: a lab opened again
// parsed its whole file afresh (an eighth of a big lab's load). A few are kept, the newest last.
class ParsedSceneFiles {
  public:
    const ParsedScene* Find(const std::string& file, const struct stat& st) const {
        for (const Kept& k : kept_)
            if (k.file == file && SameFile(k.st, st)) return k.doc.get();
        return nullptr;
    }
    void Keep(const std::string& file, const FileState& state, ParsedScene&& doc) {
        std::erase_if(kept_, [&](const Kept& k) { return k.file == file; });
        if (!Settled(state.st, state.readAt) || static_cast<std::uintmax_t>(state.st.st_size) > kMaxFileBytes) return;
        if (kept_.size() == kMaxKept) kept_.erase(kept_.begin());
        kept_.push_back({file, state.st, std::make_unique<ParsedScene>(std::move(doc))});
    }

  private:
    static constexpr size_t kMaxKept = 4;
    static constexpr std::uintmax_t kMaxFileBytes = 4u << 20;
    struct Kept {
        std::string file;
        struct stat st;
        std::unique_ptr<ParsedScene> doc;
    };
    std::vector<Kept> kept_;
};

SceneLoadResult LoadFromSource(const SceneSource& src, LoadSceneMode mode) {
    SceneLoadResult r;
    static ParsedSceneFiles parsedFiles;
    // A build scene is the file at its path (AddBuildScene); its parse is kept while the file is unchanged.
    FileState state;
    const bool file = src.buildIndex >= 0 && StateOf(src.path, state);
    const ParsedScene* kept = file ? parsedFiles.Find(src.path, state.st) : nullptr;
    if (kept) {
        r = BuildFromDocument(src, *kept, mode);
    } else {
        std::string err;
        auto text = src.read ? src.read(err) : std::nullopt;
        if (!text) {
            r.error = "scene '" + src.path + "' could not be read: " + err;
            return r;
        }
        ParsedScene doc;
        r = BuildFromText(src, *text, mode, doc);
        if (file && r.ok) parsedFiles.Keep(src.path, state, std::move(doc));
    }
    if (!r.ok) {
        // Copies: a listener may take sources or listeners away.
        const auto failed = src.failed;
        const std::string path = src.path;
        auto listeners = St().failed;
        if (failed) World::Guard(nullptr, "sceneFailed", [&] { failed(r.error); });
        for (auto& entry : listeners)
            World::Guard(nullptr, "sceneFailed", [&] { entry.second(path, r.error); });
    }
    return r;
}

SceneLoadResult BuildFromText(const SceneSource& src, const std::string& text, LoadSceneMode mode,
                              ParsedScene& doc) {
    SceneLoadResult r;
    if (!doc.Parse(text, src.path, r.error)) return r;
    return BuildFromDocument(src, doc, mode);
}

SceneLoadResult BuildFromDocument(const SceneSource& src, const ParsedScene& doc, LoadSceneMode mode) {
    SceneLoadResult r;
    // Before any object is made: a scene over the limits costs a walk over its text, not a build.
    if (!SceneBuilder::CheckLimits(doc, src.path, r.error)) return r;
    World& w = World::Current();
    // Build beside the loaded scenes first, so a bad scene leaves them untouched.
    Scene& scene = w.CreateScene(src.name, src.path, src.buildIndex);
    Scene* previousActive = &w.ActiveScene();
    BuildResult b = SceneBuilder::Build(scene, doc, src.path);
    for (auto& warn : b.warnings) Log::Warning(warn);
    if (!b.ok) {
        w.UnloadScene(scene);
        w.SetActiveScene(*previousActive);
        r.error = b.error;
        return r;
    }
    if (mode == LoadSceneMode::Single) {
        std::vector<Scene*> old;
        for (auto& s : w.Scenes())
            if (s.get() != &scene) old.push_back(s.get());
        for (Scene* s : old) w.UnloadScene(*s);
    }
    if (mode == LoadSceneMode::Single || previousActive == nullptr) w.SetActiveScene(scene);
    for (GameObject* root : b.roots) w.Activate(root);
    r.ok = true;
    r.scene = &scene;
    auto listeners = St().loaded;
    for (auto& entry : listeners) {
        auto& listener = entry.second;
        World::Guard(nullptr, "sceneLoaded", [&] { listener(scene, mode); });
    }
    return r;
}
}  // namespace

// A scene file's meshes and drawn pictures lie in the "meshes", "textures" and "sprites" folders beside
// it, as the content build writes them. Only plain relative names under those folders are served, so
// scene data never reaches a file outside them.
constexpr std::uintmax_t kMaxBesideBytes = 64u << 20;

namespace {
// The files beside scenes as last read, kept while the file is as it was: a lab opened again reads
// hundreds of mesh files (ten megabytes for the living organisms), and opening and reading each took
// over a third of its load. A file is known unchanged by its device, inode, size and times; one
// changed less than a second before it was read is read again each time, since a write within the
// file system's clock tick would leave its times as they were.
class BesideFiles {
  public:
    // The bytes of a regular file: null when it is missing or not a regular file (`found` false),
    // or when it is too big or cannot be read (`found` true). While the file is as it was, every
    // read hands out the same kept copy, so a reader that keeps what it made of it knows it by that.
    SharedBytes Read(const std::string& file, bool& found) {
        found = false;
        struct stat st {};
        if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
        found = true;
        const auto size = static_cast<std::uintmax_t>(st.st_size);
        if (size > kMaxBesideBytes) return nullptr;
        std::lock_guard<std::mutex> hold(lock_);
        if (auto it = kept_.find(file); it != kept_.end()) {
            if (SameFile(it->second.st, st)) return it->second.bytes;
            held_ -= it->second.bytes->size();
            kept_.erase(it);
        }
        timespec readAt {};
        clock_gettime(CLOCK_REALTIME, &readAt);
        // Read whole at its size: a character at a time took a quarter of a mesh-heavy lab's load.
        std::ifstream in(file, std::ios::binary);
        std::string bytes(static_cast<size_t>(size), '\0');
        if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return nullptr;
        auto shared = std::make_shared<const std::string>(std::move(bytes));
        if (Settled(st, readAt) && shared->size() <= kMaxHeld) {
            // Past the bound the kept files are let go as a whole: labs are opened a few at a time.
            if (held_ + shared->size() > kMaxHeld) {
                kept_.clear();
                held_ = 0;
            }
            held_ += shared->size();
            kept_.emplace(file, Kept{st, shared});
        }
        return shared;
    }

  private:
    static constexpr size_t kMaxHeld = 96u << 20;
    struct Kept {
        struct stat st;
        SharedBytes bytes;
    };
    std::mutex lock_;
    std::unordered_map<std::string, Kept> kept_;
    size_t held_ = 0;
};

// A path's pieces between slashes, none of them "." or "..".
bool PlainRelative(std::string_view path) {
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view piece = path.substr(start, end - start);
        if (piece == "." || piece == "..") return false;
        start = end + 1;
    }
    return true;
}
}  // namespace

namespace {
// A scene file's folder joined with a plain relative path, as the standard library joins them:
// worked out once for the scene file asked about last (a lab's assets come one after another), and
// joined as text, since taking paths apart was a twentieth of a mesh-heavy lab's load.
std::string BesideScene(const std::string& scenePath, const std::string& relative) {
    thread_local std::string lastScene, lastFolder;
    thread_local bool known = false;
    if (!known || lastScene != scenePath) {
        lastFolder = std::filesystem::path(scenePath).parent_path().string();
        lastScene = scenePath;
        known = true;
    }
    if (lastFolder.empty()) return relative;
    std::string file;
    file.reserve(lastFolder.size() + 1 + relative.size());
    file += lastFolder;
    if (file.back() != '/') file += '/';
    file += relative;
    return file;
}
}  // namespace

static SharedBytes AssetBesideSceneFile(const std::string& path) {
    const bool underFolder =
        path.rfind("meshes/", 0) == 0 || path.rfind("textures/", 0) == 0 || path.rfind("sprites/", 0) == 0;
    if (!underFolder || path.find('\\') != std::string::npos || path.find('\0') != std::string::npos ||
        !PlainRelative(path))
        return nullptr;
    static BesideFiles files;
    for (auto it = St().sources.rbegin(); it != St().sources.rend(); ++it) {
        const SceneSource& s = it->second;
        if (s.buildIndex < 0) continue;
        bool found = false;
        SharedBytes bytes = files.Read(BesideScene(s.path, path), found);
        if (found) return bytes;
    }
    return nullptr;
}

int SceneManager::AddBuildScene(const std::string& name, const std::string& filePath) {
    static const int provider = Assets::AddSharedProvider(&AssetBesideSceneFile);
    (void)provider;
    SceneSource s;
    s.name = name;
    s.path = filePath;
    s.buildIndex = St().buildCount++;
    s.read = [filePath](std::string& err) -> std::optional<std::string> {
        std::error_code ec;
        std::ifstream in(filePath, std::ios::binary | std::ios::ate);
        if (!in || !std::filesystem::is_regular_file(filePath, ec)) {
            err = "no such file";
            return std::nullopt;
        }
        std::string text;
        auto size = static_cast<size_t>(in.tellg());
        text.reserve(size + kSceneTextRoom);
        text.resize(size);
        in.seekg(0);
        if (!in.read(text.data(), static_cast<std::streamsize>(size))) {
            err = "could not be read to its end";
            return std::nullopt;
        }
        return text;
    };
    St().sources.insert(St().sources.begin() + s.buildIndex, {St().nextId++, std::move(s)});
    return St().buildCount - 1;
}

void SceneManager::ClearBuildScenes() {
    std::erase_if(St().sources, [](auto& p) { return p.second.buildIndex >= 0; });
    St().buildCount = 0;
}

int SceneManager::sceneCountInBuildSettings() { return St().buildCount; }

int SceneManager::AddSource(SceneSource source) {
    source.buildIndex = -1;
    int id = St().nextId++;
    St().sources.emplace_back(id, std::move(source));
    return id;
}

void SceneManager::RemoveSource(int id) {
    std::erase_if(St().sources, [id](auto& p) { return p.first == id; });
}

std::vector<std::string> SceneManager::SourcePaths() {
    std::vector<std::string> out;
    for (auto& [id, s] : St().sources) out.push_back(s.path);
    return out;
}

void SceneManager::LoadScene(const std::string& nameOrPath, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single)
        std::erase_if(St().pending, [](auto& r) { return r.mode == LoadSceneMode::Single; });
    St().pending.push_back({nameOrPath, -1, mode});
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single)
        std::erase_if(St().pending, [](auto& r) { return r.mode == LoadSceneMode::Single; });
    St().pending.push_back({{}, buildIndex, mode});
}

SceneLoadResult SceneManager::LoadSceneNow(const std::string& nameOrPath, LoadSceneMode mode) {
    const SceneSource* s = FindSource(nameOrPath, -1);
    if (!s) {
        SceneLoadResult r;
        r.error = "scene '" + nameOrPath + "' is not in the build list or a loaded bundle";
        Log::Error(r.error);
        return r;
    }
    SceneSource copy = *s;
    auto r = LoadFromSource(copy, mode);
    if (!r.ok) Log::Error(r.error);
    return r;
}

SceneLoadResult SceneManager::LoadSceneNow(int buildIndex, LoadSceneMode mode) {
    const SceneSource* s = FindSource({}, buildIndex);
    if (!s) {
        SceneLoadResult r;
        r.error = "no scene with build index " + std::to_string(buildIndex);
        Log::Error(r.error);
        return r;
    }
    SceneSource copy = *s;
    auto r = LoadFromSource(copy, mode);
    if (!r.ok) Log::Error(r.error);
    return r;
}

SceneLoadResult SceneManager::LoadSceneFromText(const std::string& text, const std::string& name,
                                                LoadSceneMode mode) {
    SceneSource s;
    s.name = name;
    s.path = name;
    s.read = [&text](std::string&) {  // read before we return
        std::string copy;
        copy.reserve(text.size() + kSceneTextRoom);
        copy = text;
        return std::optional<std::string>(std::move(copy));
    };
    auto r = LoadFromSource(s, mode);
    if (!r.ok) Log::Error(r.error);
    return r;
}

void SceneManager::ApplyPendingLoads() {
    auto pending = std::move(St().pending);
    St().pending.clear();
    for (auto& req : pending) {
        if (req.buildIndex >= 0)
            LoadSceneNow(req.buildIndex, req.mode);
        else
            LoadSceneNow(req.nameOrPath, req.mode);
    }
}

bool SceneManager::HasPendingLoad() { return !St().pending.empty(); }

Scene& SceneManager::GetActiveScene() { return World::Current().ActiveScene(); }

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (auto& s : World::Current().Scenes())
        if (s->name == name) return s.get();
    return nullptr;
}

int SceneManager::sceneCount() { return static_cast<int>(World::Current().Scenes().size()); }

void SceneManager::UnloadScene(const std::string& name) {
    if (Scene* s = GetSceneByName(name)) World::Current().UnloadScene(*s);
}

int SceneManager::AddSceneLoaded(std::function<void(Scene&, LoadSceneMode)> listener) {
    int id = St().nextId++;
    St().loaded.emplace_back(id, std::move(listener));
    return id;
}

void SceneManager::RemoveSceneLoaded(int id) {
    std::erase_if(St().loaded, [id](auto& p) { return p.first == id; });
}

int SceneManager::AddSceneFailed(std::function<void(const std::string&, const std::string&)> listener) {
    int id = St().nextId++;
    St().failed.emplace_back(id, std::move(listener));
    return id;
}

void SceneManager::RemoveSceneFailed(int id) {
    std::erase_if(St().failed, [id](auto& p) { return p.first == id; });
}

void SceneManager::ClearAll() {
    St().sources.clear();
    St().buildCount = 0;
    St().pending.clear();
    St().loaded.clear();
    St().failed.clear();
}

}  // namespace engine
