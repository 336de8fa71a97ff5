#pragma once
// Named-value maps in scene data: {"_Metallic": 0.5, "_Glossiness": 0.2}.
#include <map>
#include <string>

#include "engine/reflect/Codec.h"

namespace engine {

template <class T>
struct HasOwnCodec<std::map<std::string, T>> : std::true_type {};

template <class T>
struct Codec<std::map<std::string, T>> {
    static bool Read(const Json& j, std::map<std::string, T>& m, ReadContext& ctx) {
        if (j.is_null()) return m.clear(), true;
        if (!j.is_object()) return ctx.Fail("expected an object of named values");
        std::map<std::string, T> out;
        std::string base = ctx.where;
        for (auto it = j.begin(); it != j.end(); ++it) {
            ctx.where = base + "." + it.key();
            T v{};
            if (!Codec<T>::Read(it.value(), v, ctx)) return false;
            out[it.key()] = std::move(v);
        }
        ctx.where = base;
        m = std::move(out);
        return true;
    }
    static Json Write(const std::map<std::string, T>& m, WriteContext& ctx) {
        Json o = Json::object();
        for (const auto& [k, v] : m) o[k] = Codec<T>::Write(v, ctx);
        return o;
    }
};

}  // namespace engine
