#pragma once
// Casts of components that run over many components often (every touching pair of a physics step,
// every component of a scene being checked): whether a class is T or derives from it is found once
// per class, where a cast that fails climbs the class's bases comparing type names.
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

// The component as a T when its class is T or derives from it, else null (as dynamic_cast<T*>).
template <class T>
T* CastByClass(Component* c) {
    static std::unordered_map<const std::type_info*, bool> known;
    const std::type_info* type = &typeid(*c);
    auto it = known.find(type);
    if (it == known.end()) it = known.emplace(type, dynamic_cast<T*>(c) != nullptr).first;
    return it->second ? static_cast<T*>(c) : nullptr;
}

// GameObject::GetComponent<T>, by class.
template <class T>
T* FirstByClass(const GameObject* go) {
    for (const auto& c : go->components())
        if (T* t = CastByClass<T>(c.get()); t && !c->IsDestroyRequested()) return t;
    return nullptr;
}

}  // namespace engine
