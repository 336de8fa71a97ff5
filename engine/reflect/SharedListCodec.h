#pragma once
// Scene data reads and writes a shared list as the list it holds.
#include <utility>
#include <vector>

#include "engine/core/SharedList.h"
#include "engine/reflect/Codec.h"

namespace engine {

template <class T>
struct HasOwnCodec<SharedList<T>> : std::true_type {};

template <class T>
struct Codec<SharedList<T>> {
    template <class J>
    static bool Read(const J& j, SharedList<T>& v, ReadContext& ctx) {
        std::vector<T> items;
        if (!ReadValue(j, items, ctx)) return false;
        v = std::move(items);
        return true;
    }
    static Json Write(const SharedList<T>& v, WriteContext& ctx) {
        return Codec<std::vector<T>>::Write(v.list(), ctx);
    }
    static bool Copy(const SharedList<T>& from, SharedList<T>& to, CopyContext&) {
        to = from;  // a copy shares the items until either is written
        return true;
    }
};

}  // namespace engine
