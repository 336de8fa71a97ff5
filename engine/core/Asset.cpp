#include "engine/core/Asset.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {
struct AssetState {
    std::vector<std::pair<int, Assets::Provider>> providers;
    int nextId = 1;
    std::unordered_map<std::type_index, Assets::Loader> loaders;
    // By type, then by path. The few types are found along a list: ordering or hashing a type
    // compares or hashes its name, once for every asset a scene names.
    using ByPath = std::unordered_map<std::string, std::weak_ptr<Asset>>;
    std::vector<std::pair<std::type_index, ByPath>> cache;
    ByPath& CacheOf(std::type_index type) {
        for (auto& e : cache)
            if (e.first == type) return e.second;
        return cache.emplace_back(type, ByPath{}).second;
    }
    std::string resourcesFolder;
};
AssetState& St() {
    static AssetState s;
    return s;
}
}  // namespace

int Assets::AddProvider(Provider p) {
    int id = St().nextId++;
    St().providers.emplace_back(id, std::move(p));
    return id;
}

void Assets::RemoveProvider(int id) {
    std::erase_if(St().providers, [id](auto& e) { return e.first == id; });
    St().cache.clear();
}

std::optional<std::string> Assets::ReadBytes(const std::string& path) {
    auto& ps = St().providers;
    for (auto it = ps.rbegin(); it != ps.rend(); ++it)
        if (auto bytes = it->second(path)) return bytes;
    return std::nullopt;
}

void Assets::RegisterLoader(std::type_index type, Loader l) { St().loaders[type] = std::move(l); }

std::shared_ptr<Asset> Assets::Load(std::type_index type, const std::string& path,
                                    const std::function<std::shared_ptr<Asset>()>& makeEmpty) {
    auto& cache = St().CacheOf(type);
    if (auto it = cache.find(path); it != cache.end())
        if (auto a = it->second.lock()) return a;
    std::shared_ptr<Asset> a;
    if (auto it = St().loaders.find(type); it != St().loaders.end()) {
        a = it->second(path, ReadBytes(path));
    } else {
        a = makeEmpty();
    }
    if (!a) return nullptr;
    a->path = path;
    if (a->name.empty()) a->name = std::filesystem::path(path).stem().string();
    St().CacheOf(type)[path] = a;  // found again: a loader may have loaded assets of a new type
    return a;
}

void Assets::ClearCache() { St().cache.clear(); }

void Resources::SetFolder(const std::string& folder) {
    St().resourcesFolder = folder;
    // The folder also gives the bytes of the assets scenes name (the app's sounds), only paths
    // inside it. Made at the app's start, before any bundle's, it is asked after them.
    static const bool serving = [] {
        Assets::AddProvider([](const std::string& path) -> std::optional<std::string> {
            namespace fs = std::filesystem;
            if (St().resourcesFolder.empty() || path.empty() || path[0] == '/' ||
                path.find('\\') != std::string::npos)
                return std::nullopt;
            for (const auto& part : fs::path(path))
                if (part == "..") return std::nullopt;
            fs::path p = fs::path(St().resourcesFolder) / path;
            std::error_code ec;
            if (!fs::is_regular_file(p, ec)) return std::nullopt;
            std::ifstream in(p, std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            return ss.str();
        });
        return true;
    }();
    (void)serving;
}
const std::string& Resources::Folder() { return St().resourcesFolder; }

std::shared_ptr<TextAsset> Resources::LoadText(const std::string& path) {
    // Resource names never leave the resources folder.
    if (path.find("..") != std::string::npos || (!path.empty() && path[0] == '/')) return nullptr;
    namespace fs = std::filesystem;
    fs::path base = St().resourcesFolder;
    for (const char* ext : {"", ".json", ".txt"}) {
        fs::path p = base / (path + ext);
        std::error_code ec;
        if (fs::is_regular_file(p, ec)) {
            std::ifstream in(p, std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            auto t = std::make_shared<TextAsset>();
            t->text = ss.str();
            t->path = path;
            t->name = fs::path(path).filename().string();
            return t;
        }
    }
    return nullptr;
}

}  // namespace engine
