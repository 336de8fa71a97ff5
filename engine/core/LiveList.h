#pragma once
// The live instances of a component type, for the headless services that advance them each frame.
// A component adds itself when made and removes itself when destroyed.
#include <algorithm>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class LiveList {
  public:
    static void Add(T* t) { Items().push_back(t); }
    static void Remove(T* t) { std::erase(Items(), t); }
    // Handles, so a component destroyed by a callback during the walk reads as null.
    static std::vector<Ref<T>> Snapshot() {
        std::vector<Ref<T>> out;
        out.reserve(Items().size());
        for (T* t : Items()) out.emplace_back(t);
        return out;
    }
    static size_t Count() { return Items().size(); }

  private:
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }
};

}  // namespace engine
