/*
 * Loads textures by path, sharing one living texture per path, and converts texture references to
 * and from scene data. LoadTexture fills two static maps, path to texture and texture address to
 * path. Write needs both to agree before it names a path; otherwise it writes a LiveAssets handle.
 */
#include "engine/assets/TextureCodec.h"

#include <filesystem>
#include <map>

#include "engine/assets/LiveAssets.h"
#include "engine/assets/Picture.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Weak pointers, so the cache does not keep a texture alive once its last user lets go.
std::map<std::string, std::weak_ptr<Texture2D>>& Cache() {
    static std::map<std::string, std::weak_ptr<Texture2D>> c;
    return c;
}
// Textures loaded by path keep their path here, so they are written back by path.
std::map<const Texture2D*, std::string>& Paths() {
    static std::map<const Texture2D*, std::string> p;
    return p;
}
}  // namespace

std::shared_ptr<Texture2D> LoadTexture(const std::string& path) {
    if (auto hit = Cache()[path].lock()) return hit;
    std::string stem = std::filesystem::path(path).stem().string();
    std::shared_ptr<Texture2D> tex;
    if (auto bytes = Assets::ReadBytes(path)) {
        std::vector<uint8_t> data(bytes->begin(), bytes->end());
        PictureResult r = Picture::Decode(data, stem);
        if (r.ok())
            tex = r.texture;
        else
            Log::Warning("texture '" + path + "' does not decode: " + r.error);
    }
    if (!tex) {
        tex = std::make_shared<Texture2D>();
        tex->name = stem;
    }
    // Drops the addresses of dead textures. This must run before the new texture is cached:
    // afterwards the path would count as alive again and a stale address for it would stay.
    std::erase_if(Paths(), [](auto& e) { return !Cache().count(e.second) || Cache()[e.second].expired(); });
    Cache()[path] = tex;
    Paths()[tex.get()] = path;
    return tex;
}

bool Codec<std::shared_ptr<Texture2D>>::Read(const Json& j, std::shared_ptr<Texture2D>& p, ReadContext& ctx) {
    if (j.is_null()) return p.reset(), true;
    if (j.is_string()) return p = LoadTexture(j.get<std::string>()), true;
    if (LiveAssets::IsHandle(j)) return p = std::static_pointer_cast<Texture2D>(LiveAssets::Read(j)), true;
    if (j.is_object() && j.contains("asset")) {
        if (!j["asset"].is_string()) return ctx.Fail("asset path must be a text");
        p = LoadTexture(j["asset"].get<std::string>());
        return true;
    }
    return ctx.Fail("expected a texture asset");
}

Json Codec<std::shared_ptr<Texture2D>>::Write(const std::shared_ptr<Texture2D>& p, WriteContext&) {
    if (!p) return Json();
    auto it = Paths().find(p.get());
    // A freed texture's address can be reused by a new one, so finding the address is not enough;
    // the cache must still hold this very texture.
    if (it != Paths().end() && Cache()[it->second].lock() == p) return Json{{"asset", it->second}};
    return LiveAssets::Write(p);
}

}  // namespace engine
