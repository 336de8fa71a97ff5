#pragma once
// A content bundle: a zip archive holding "bundle.json" ({"name", "scenes": [...], "assets": [...]}),
// the scene files it lists and their assets. Opening one reads data only: nothing in it is run, and
// nothing is extracted to disk. While loaded, its scenes can be loaded by path or by file name.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

struct zip;

namespace engine {

class ContentBundleRequest;
class GameObject;
class Scene;

class ContentBundle : public std::enable_shared_from_this<ContentBundle> {
  public:
    struct OpenResult {
        std::shared_ptr<ContentBundle> bundle;
        std::string error;  // names the archive and the fault; empty on success
        // Refused for a scene larger, or nested deeper, than the device takes (SceneLimits).
        bool overLimits = false;
        explicit operator bool() const { return bundle != nullptr; }
    };

    // Opens and checks the whole archive: manifest, entry names, sizes and checksums, and that every
    // scene is JSON within SceneLimits. A bundle with any unsafe entry name (absolute, "..", backslash,
    // NUL), over the size limit or with a scene over its limits is refused whole.
    static OpenResult Open(const std::string& zipPath);

    ContentBundle(const ContentBundle&) = delete;
    ContentBundle& operator=(const ContentBundle&) = delete;
    ~ContentBundle();

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    bool isLoaded() const { return archive_ != nullptr; }
    // A scene of it was read but did not load. Its cached file is gone then, so the next request
    // downloads the bundle again instead of taking this one.
    bool sceneFailed() const { return sceneFailed_; }

    // Scene entry paths in manifest order, e.g. "scenes/Main.json".
    const std::vector<std::string>& GetAllScenePaths() const { return scenes_; }
    const std::vector<std::string>& GetAllAssetNames() const { return assets_; }
    bool Contains(const std::string& entryPath) const;

    // Reads one entry; nullopt with a diagnostic in *error when it is missing, unreadable or unloaded.
    std::optional<std::string> ReadText(const std::string& entryPath, std::string* error = nullptr) const;
    std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& entryPath,
                                                       std::string* error = nullptr) const;

    // Finds a scene of this bundle by its entry path or by its file name without extension.
    std::optional<std::string> FindScenePath(const std::string& pathOrName) const;

    // Releases the archive and takes its scenes out of SceneManager. With true, also unloads the
    // bundle's scenes that are still loaded and destroys every object they brought (those kept
    // across loads included), at once: call it from the app's own scenes or a scene-loaded
    // listener, not from a component of the bundle's scenes.
    void Unload(bool unloadAllLoadedObjects);

    static std::vector<std::shared_ptr<ContentBundle>> GetAllLoadedBundles();
    static void UnloadAllContentBundles(bool unloadAllLoadedObjects);
    // The loaded bundle holding a scene of that path or name, if any.
    static std::shared_ptr<ContentBundle> FindBundleWithScene(const std::string& pathOrName);

    // Bundle cache by address and version (see ContentBundleRequest and ContentBundleCache).
    static std::shared_ptr<ContentBundleRequest> Request(const std::string& url, std::uint32_t version);
    static bool ClearCache();

    // Refuses archives whose entries add up to more than this when uncompressed (default 512 MB).
    static std::uint64_t maxUncompressedBytes();
    static void SetMaxUncompressedBytes(std::uint64_t bytes);

  private:
    friend class ContentBundleRequest;
    ContentBundle() = default;
    std::optional<std::string> ReadEntry(const std::string& entryPath, std::string* error) const;
    void RegisterScenes();
    void UnregisterScenes(bool destroyObjects);
    void SceneLoaded(Scene& scene);
    void SceneFailed(const std::string& scenePath, const std::string& error);

    std::string path_;
    std::string name_;
    std::vector<std::string> scenes_;
    std::vector<std::string> assets_;
    std::unordered_map<std::string, std::uint64_t> entries_;  // name -> libzip index
    zip* archive_ = nullptr;
    std::vector<int> sourceIds_;
    int sceneLoadedListener_ = 0;
    int assetProvider_ = 0;  // the files its scenes name ("assets"), while it is loaded
    std::vector<int> loadedSceneHandles_;
    std::vector<Ref<GameObject>> loadedObjects_;
    bool sceneFailed_ = false;
};

}  // namespace engine
