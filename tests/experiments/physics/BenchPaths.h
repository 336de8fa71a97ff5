#pragma once
// Objects of a loaded bench scene by their path from a scene root, inactive ones included, as the
// lens benches' tests look at them.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace bench_paths {

inline engine::GameObject* Any(const std::string& path) {
    const size_t slash = path.find('/');
    engine::GameObject* root = engine::GameObject::Find(path.substr(0, slash));
    if (slash == std::string::npos || !root) return root;
    engine::Transform* below = root->transform()->Find(path.substr(slash + 1));
    return below ? below->gameObject() : nullptr;
}

// Shown to the student: the object and all its parents active.
inline bool Shown(const std::string& path) {
    engine::GameObject* go = Any(path);
    return go && go->activeInHierarchy();
}

}  // namespace bench_paths
