#include "engine/core/Asset.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "engine/core/AssetHeld.h"

namespace engine {
namespace {
struct AssetState {
    // One of the two set.
    struct Source {
        int id;
        Assets::Provider plain;
        Assets::SharedProvider shared;
    };
    std::vector<Source> providers;
    int nextId = 1;
    struct TypeLoader {
        Assets::Loader plain;
        Assets::SharedLoader shared;
    };
    std::unordered_map<std::type_index, TypeLoader> loaders;
    // By type, then by path. The few types are found along a list: ordering or hashing a type
    // compares or hashes its name, once for every asset a scene names.
    // Found by a path's text as the data spells it, without a copy of it.
    struct PathHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using ByPath = std::unordered_map<std::string, std::weak_ptr<Asset>, PathHash, std::equal_to<>>;
    std::vector<std::pair<std::type_index, ByPath>> cache;
    ByPath& CacheOf(std::type_index type) {
        // By the name's address first: comparing two types whose names lie apart compares the texts.
        for (auto& e : cache)
            if (e.first.name() == type.name()) return e.second;
        for (auto& e : cache)
            if (e.first == type) return e.second;
        return cache.emplace_back(type, ByPath{}).second;
    }
    std::string resourcesFolder;
};
// The stem of a path's last piece, as the standard library's paths give it, without taking the
// whole path apart (it was a twentieth of a mesh-heavy lab's load).
std::string StemOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string_view file = std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
    if (file == "." || file == "..") return std::string(file);
    const size_t dot = file.rfind('.');
    return std::string(dot == std::string_view::npos || dot == 0 ? file : file.substr(0, dot));
}
AssetState& St() {
    static AssetState s;
    return s;
}
}  // namespace

int Assets::AddProvider(Provider p) {
    int id = St().nextId++;
    St().providers.push_back({id, std::move(p), nullptr});
    return id;
}

int Assets::AddSharedProvider(SharedProvider p) {
    int id = St().nextId++;
    St().providers.push_back({id, nullptr, std::move(p)});
    return id;
}

void Assets::RemoveProvider(int id) {
    std::erase_if(St().providers, [id](auto& e) { return e.id == id; });
    St().cache.clear();
}

std::optional<std::string> Assets::ReadBytes(const std::string& path) {
    auto& ps = St().providers;
    for (auto it = ps.rbegin(); it != ps.rend(); ++it) {
        if (it->shared) {
            if (SharedBytes bytes = it->shared(path)) return *bytes;
        } else if (auto bytes = it->plain(path)) {
            return bytes;
        }
    }
    return std::nullopt;
}

SharedBytes Assets::ReadShared(const std::string& path) {
    auto& ps = St().providers;
    for (auto it = ps.rbegin(); it != ps.rend(); ++it) {
        if (it->shared) {
            if (SharedBytes bytes = it->shared(path)) return bytes;
        } else if (auto bytes = it->plain(path)) {
            return std::make_shared<const std::string>(std::move(*bytes));
        }
    }
    return nullptr;
}

void Assets::RegisterLoader(std::type_index type, Loader l) { St().loaders[type] = {std::move(l), nullptr}; }
void Assets::RegisterSharedLoader(std::type_index type, SharedLoader l) {
    St().loaders[type] = {nullptr, std::move(l)};
}

std::shared_ptr<Asset> Assets::Load(std::type_index type, const std::string& path,
                                    const std::function<std::shared_ptr<Asset>()>& makeEmpty) {
    auto& cache = St().CacheOf(type);
    if (auto it = cache.find(path); it != cache.end())
        if (auto a = it->second.lock()) return a;
    std::shared_ptr<Asset> a;
    if (auto it = St().loaders.find(type); it != St().loaders.end()) {
        if (it->second.shared)
            a = it->second.shared(path, ReadShared(path));
        else
            a = it->second.plain(path, ReadBytes(path));
    } else {
        a = makeEmpty();
    }
    if (!a) return nullptr;
    a->path = path;
    if (a->name.empty()) a->name = StemOf(path);
    St().CacheOf(type)[path] = a;  // found again: a loader may have loaded assets of a new type
    return a;
}

std::shared_ptr<Asset> HeldAsset(std::type_index type, std::string_view path) {
    auto& cache = St().CacheOf(type);
    auto it = cache.find(path);
    return it != cache.end() ? it->second.lock() : nullptr;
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
