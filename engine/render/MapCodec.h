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
    template <class J>
    static bool Read(const J& j, std::map<std::string, T>& m, ReadContext& ctx) {
        if (j.is_null()) return m.clear(), true;
        if (!j.is_object()) return ctx.Fail("expected an object of named values");
        std::map<std::string, T> out;
        std::string base = ctx.Where();
        for (auto it = j.begin(), end = j.end(); it != end; ++it) {
            std::string key(it.key());
            ctx.where = base + "." + key;
            T v{};
            if (!ReadValue(it.value(), v, ctx)) return false;
            out[key] = std::move(v);  // a key given twice keeps its last value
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
    static bool Copy(const std::map<std::string, T>& from, std::map<std::string, T>& to, CopyContext& ctx) {
        if constexpr (kCopiesAsIs<T>) {
            to = from;
        } else {
            std::map<std::string, T> out;
            for (const auto& [k, v] : from)
                if (!CopyValue(v, out[k], ctx)) return false;
            to = std::move(out);
        }
        return true;
    }
};

}  // namespace engine
