#pragma once
// Assets written as JSON files of their registered fields (materials, meshes, profiles...).
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/reflect/Codec.h"

namespace engine {

// Reads `bytes` as the fields of T; bad JSON or bad values give a warning and an empty T, so a
// broken asset file never stops a scene from loading.
template <class T>
std::shared_ptr<T> LoadJsonAsset(const std::string& path, const std::optional<std::string>& bytes) {
    auto out = std::make_shared<T>();
    if (!bytes) return out;
    Json j = Json::parse(*bytes, nullptr, false);
    const TypeInfo* t = TypeRegistry::Get().Find(typeid(T));
    if (j.is_discarded() || !j.is_object() || !t) {
        Log::Warning("asset '" + path + "': not a valid description; using an empty one");
        return out;
    }
    if (j.contains("name") && j["name"].is_string()) out->name = j["name"].get<std::string>();
    j.erase("name");
    ReadContext ctx;
    ctx.where = path;
    ctx.objectById = [](long long) -> GameObject* { return nullptr; };
    ctx.objectByInstanceId = [](long long) -> Object* { return nullptr; };
    T parsed;
    if (!ReadFields(*t, &parsed, j, ctx)) {
        Log::Warning("asset '" + path + "': " + ctx.error + "; using an empty one");
        return out;
    }
    for (auto& w : ctx.warnings) Log::Warning("asset " + w);
    parsed.name = out->name;
    *out = parsed;
    return out;
}

}  // namespace engine
