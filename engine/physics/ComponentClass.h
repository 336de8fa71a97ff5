#pragma once
// Component look-ups of the physics service that run every step for every touching pair: whether a
// component is of a class is known by its class once, where a cast that fails climbs the class's
// bases comparing type names.
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::physics_detail {

// The component as a T when its class is T or derives from it, else null (as dynamic_cast<T*>).
template <class T>
T* As(Component* c) {
    static std::unordered_map<const std::type_info*, bool> known;
    const std::type_info* type = &typeid(*c);
    auto it = known.find(type);
    if (it == known.end()) it = known.emplace(type, dynamic_cast<T*>(c) != nullptr).first;
    return it->second ? static_cast<T*>(c) : nullptr;
}

// GameObject::GetComponent<T>, by class.
template <class T>
T* FirstOf(const GameObject* go) {
    for (const auto& c : go->components())
        if (T* t = As<T>(c.get()); t && !c->IsDestroyRequested()) return t;
    return nullptr;
}

}  // namespace engine::physics_detail
