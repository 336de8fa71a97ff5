#pragma once
// Cloning a subtree with its components and their field values. References inside the clone
// point at the clone's own objects; references to anything outside stay as they were.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

#include <vector>

namespace engine {

// The clone is named after the original with "(Clone)" and keeps its local values under `parent`.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

// Clones several subtrees at once, each under its own parent (keeping its local values), so a
// reference from one original into another points, in the copies, at the other's copy. The copies
// come back in the order of `originals`; null where an original is null. All parents are in one scene.
struct CloneOf {
    GameObject* original = nullptr;
    Transform* parent = nullptr;
};
std::vector<GameObject*> InstantiateTogether(const std::vector<CloneOf>& originals);

template <class T>
T* Instantiate(T* component, Transform* parent = nullptr, bool worldPositionStays = false) {
    if (!component) return nullptr;
    GameObject* original = component->gameObject();
    const auto& list = original->components();
    size_t index = 0;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == component) index = i;
    GameObject* clone = Instantiate(original, parent, worldPositionStays);
    if (!clone || index >= clone->components().size()) return nullptr;
    return dynamic_cast<T*>(clone->components()[index].get());
}

}  // namespace engine
