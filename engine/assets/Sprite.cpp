/*
 * Builds sprites around a texture, from picture bytes or from scene data, and writes them back.
 * Scene data that names a path goes through Assets::Load, while a sprite without a path is written
 * as a LiveAssets handle. The path field decides between the two: Write and Copy both treat a
 * sprite with a path as the asset found there.
 */
#include "engine/assets/Sprite.h"

#include <filesystem>

#include "engine/assets/LiveAssets.h"
#include "engine/assets/Picture.h"
#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    if (texture) s->name = texture->name;
    s->texture = std::move(texture);
    s->rect = rect;
    s->pivot = pivot;
    s->pixelsPerUnit = pixelsPerUnit;
    return s;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const std::string& name) {
    Rect whole;
    // The size is read before the move below, which leaves the parameter null. A 64 x 32 texture
    // gives {0, 0, 64, 32}.
    if (texture) whole = {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
    auto s = Create(std::move(texture), whole, {0.5f, 0.5f});
    if (!name.empty()) s->name = name;
    return s;
}

std::shared_ptr<Asset> Sprite::LoadFromBytes(const std::string& path,
                                             const std::optional<std::string>& bytes) {
    auto s = std::make_shared<Sprite>();
    s->path = path;
    s->name = std::filesystem::path(path).stem().string();
    // Missing or undecodable bytes still give a sprite with its path and name, but with a null
    // texture and a default rect.
    if (bytes) {
        PictureResult r = Picture::Decode(std::vector<uint8_t>(bytes->begin(), bytes->end()), s->name);
        if (r.ok()) {
            s->texture = r.texture;
            s->rect = {0, 0, static_cast<float>(r.texture->width), static_cast<float>(r.texture->height)};
        } else {
            Log::Warning("sprite '" + path + "' does not decode: " + r.error);
        }
    }
    return s;
}

bool Codec<std::shared_ptr<Sprite>>::Read(const Json& j, std::shared_ptr<Sprite>& p, ReadContext& ctx) {
    if (j.is_null()) return p.reset(), true;
    if (j.is_string()) return p = Assets::Load<Sprite>(j.get<std::string>()), true;
    if (LiveAssets::IsHandle(j)) return p = std::static_pointer_cast<Sprite>(LiveAssets::Read(j)), true;
    if (!j.is_object()) return ctx.Fail("expected a sprite");
    std::shared_ptr<Sprite> made;
    // Keys handled here are taken out of this copy, so ReadFields below gets only the remaining
    // field overrides.
    Json rest = j;
    if (j.contains("asset")) {
        if (!j["asset"].is_string()) return ctx.Fail("asset path must be a text");
        made = Assets::Load<Sprite>(j["asset"].get<std::string>());
        rest.erase("asset");
        // With "asset" as the sole key, the loaded sprite itself is shared, not copied.
        if (rest.empty()) return p = made, true;
        made = std::make_shared<Sprite>(*made);  // overrides make a copy of its own
    } else {
        made = std::make_shared<Sprite>();
    }
    if (rest.contains("name") && rest["name"].is_string()) made->name = rest["name"].get<std::string>();
    rest.erase("name");
    // p is assigned only after this succeeds, so a failed field read leaves the caller's sprite as
    // it was.
    if (auto* t = TypeRegistry::Get().Find(typeid(Sprite)); t && !ReadFields(*t, made.get(), rest, ctx))
        return false;
    p = made;
    return true;
}

bool Codec<std::shared_ptr<Sprite>>::Copy(const std::shared_ptr<Sprite>& from, std::shared_ptr<Sprite>& to,
                                          CopyContext&) {
    if (from && !from->path.empty())
        to = Assets::Load<Sprite>(from->path);
    else
        to = from;
    return true;
}

Json Codec<std::shared_ptr<Sprite>>::Write(const std::shared_ptr<Sprite>& p, WriteContext&) {
    if (!p) return Json();
    if (!p->path.empty()) return Json{{"asset", p->path}};
    return LiveAssets::Write(p);
}

}  // namespace engine
