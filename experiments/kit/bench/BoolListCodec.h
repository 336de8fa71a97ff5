#pragma once
// Scene lists of flags ([true, false, ...]): the engine's list codec reads elements by reference,
// which a list of bools cannot give, so flag lists get their own codec here.
#include <vector>

#include "engine/reflect/Codec.h"

namespace engine {

template <>
struct Codec<std::vector<bool>> {
    static bool Read(const Json& j, std::vector<bool>& v, ReadContext& ctx) {
        if (j.is_null()) return v.clear(), true;
        if (!j.is_array()) return ctx.Fail("expected a list of true/false");
        std::vector<bool> out;
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_boolean()) {
                ctx.Prepend("[" + std::to_string(i) + "]");
                return ctx.Fail("expected true or false");
            }
            out.push_back(j[i].get<bool>());
        }
        v = std::move(out);
        return true;
    }
    static bool Copy(const std::vector<bool>& from, std::vector<bool>& to, CopyContext&) {
        to = from;
        return true;
    }
    static Json Write(const std::vector<bool>& v, WriteContext&) {
        Json a = Json::array();
        for (bool b : v) a.push_back(b);
        return a;
    }
};

}  // namespace engine
