#pragma once
// Assets named by path in scene data ({"asset": "textures/bulb.png"}): textures, sprites, clips,
// materials, text. Providers (the app's built-in resources, a loaded content bundle) give the bytes.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Asset {
  public:
    virtual ~Asset() = default;
    std::string name;
    std::string path;
};

// A text resource (configuration files, scene texts).
class TextAsset : public Asset {
  public:
    std::string text;
};

// Bytes nobody changes while they are held: a provider that keeps what it read hands out its one
// copy, and a loader that keeps what it made knows the bytes unchanged by the copy it was given.
using SharedBytes = std::shared_ptr<const std::string>;

class Assets {
  public:
    using Provider = std::function<std::optional<std::string>(const std::string& path)>;
    // Null for a path it does not serve, as nullopt for a `Provider`.
    using SharedProvider = std::function<SharedBytes(const std::string& path)>;
    using Loader = std::function<std::shared_ptr<Asset>(const std::string& path,
                                                        const std::optional<std::string>& bytes)>;
    using SharedLoader = std::function<std::shared_ptr<Asset>(const std::string& path, const SharedBytes& bytes)>;

    // Providers of either kind are asked newest first; the id lets a bundle take its provider away.
    static int AddProvider(Provider p);
    static int AddSharedProvider(SharedProvider p);
    static void RemoveProvider(int id);
    static std::optional<std::string> ReadBytes(const std::string& path);
    // The same bytes as `ReadBytes` (null for nullopt), not copied out of a provider that keeps them.
    static SharedBytes ReadShared(const std::string& path);

    // A type has one loader, of either kind; the last registered replaces the one before.
    static void RegisterLoader(std::type_index type, Loader l);
    static void RegisterSharedLoader(std::type_index type, SharedLoader l);
    // Loads (or returns the cached) asset of a type; headless types with no loader are made empty
    // with their name and path set, so scenes can name art the headless player never draws.
    static std::shared_ptr<Asset> Load(std::type_index type, const std::string& path,
                                       const std::function<std::shared_ptr<Asset>()>& makeEmpty);
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(Load(typeid(T), path, [] { return std::make_shared<T>(); }));
    }
    static void ClearCache();
};

// Built-in text resources by path without extension, like "Configs/ChemicalEqAndReac/labConfig".
class Resources {
  public:
    static void SetFolder(const std::string& folder);
    static const std::string& Folder();
    static std::shared_ptr<TextAsset> LoadText(const std::string& path);
};

}  // namespace engine
