#pragma once
// The asset cache asked by a path's text as scene data spells it, without a text of its own: a
// lab's thousands of renderers name a few meshes, each found again where it was loaded before.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Asset.h"

namespace engine {

// The asset of a type that `Assets::Load` gave for the path and that is still held, as `Load` would
// give it again; null when there is none.
std::shared_ptr<Asset> HeldAsset(std::type_index type, std::string_view path);

// `Assets::Load<T>(path)`, the held asset found first by the text as it stands.
template <class T>
std::shared_ptr<T> LoadAsset(std::string_view path) {
    if (auto held = HeldAsset(typeid(T), path)) return std::dynamic_pointer_cast<T>(held);
    return Assets::Load<T>(std::string(path));
}

}  // namespace engine
