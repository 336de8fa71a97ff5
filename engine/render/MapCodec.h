#pragma once
// Named-value maps in scene data: {"_Metallic": 0.5, "_Glossiness": 0.2}.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/reflect/Codec.h"

namespace engine {

template <class T>
struct HasOwnCodec<std::map<std::string, T>> : std::true_type {};

namespace detail {
// The outer place of a map's values as the reader was given it (spelt, or still to be spelt), and
// the key being read.
struct MapPlaces {
    std::function<void(std::string& out)> outerSpell;
    std::string outer;
    std::string_view key;
    void Spell(std::string& out) {
        if (outerSpell) {
            outerSpell(outer);
            outerSpell = nullptr;
        }
        out = outer;
        out += '.';
        out += key;
    }
};
}  // namespace detail

template <class T>
struct Codec<std::map<std::string, T>> {
    using Places = detail::MapPlaces;
    template <class J>
    static bool Read(const J& j, std::map<std::string, T>& m, ReadContext& ctx) {
        if (j.is_null()) return m.clear(), true;
        if (!j.is_object()) return ctx.Fail("expected an object of named values");
        std::map<std::string, T> out;
        // Each value's place ("<outer>._Color") is spelt only when a warning or a failure names it:
        // a lab's thousands of materials would otherwise spell the outer place and a text a value.
        Places places{std::move(ctx.spellWhere), std::move(ctx.where), {}};
        for (auto it = j.begin(), end = j.end(); it != end; ++it) {
            std::string key(it.key());
            places.key = key;
            ctx.spellWhere = [&places](std::string& out) { places.Spell(out); };
            T v{};
            if (!ReadValue(it.value(), v, ctx)) {
                ctx.Where();  // the failure names the value's place, spelt before `places` goes
                return false;
            }
            out.insert_or_assign(std::move(key), std::move(v));  // a key given twice keeps its last value
        }
        ctx.spellWhere = std::move(places.outerSpell);
        ctx.where = std::move(places.outer);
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
