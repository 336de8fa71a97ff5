/*
 * Searches the object tree for components of type T: downwards through one shared depth-first
 * walk, upwards by following the transform's parents. The Component versions forward to the owning
 * GameObject and give null or an empty vector when there is none. Components whose destruction was
 * requested are passed over.
 */
#pragma once
// Component look-ups across the object tree (templates, so they live in a header).
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace detail {
template <class T>
void CollectInChildren(const GameObject* go, bool includeInactive, std::vector<T*>& out, bool firstOnly) {
    // Ends the whole branch: without includeInactive, nothing below an inactive object is visited.
    if (!includeInactive && !go->activeInHierarchy()) return;
    for (auto& c : go->components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) {
            out.push_back(t);
            if (firstOnly) return;
        }
    for (Transform* child : go->transform()->children()) {
        CollectInChildren(child->gameObject(), includeInactive, out, firstOnly);
        // The recursive call may have filled out, so this keeps the remaining siblings from adding
        // a second match.
        if (firstOnly && !out.empty()) return;
    }
}
}  // namespace detail

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    detail::CollectInChildren(this, includeInactive, out, true);
    return out.empty() ? nullptr : out.front();
}
template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    detail::CollectInChildren(this, includeInactive, out, false);
    return out;
}
template <class T>
T* GameObject::GetComponentInParent() const {
    // Starts at this object, so its own component wins over an ancestor's. Active state plays no
    // part here.
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_ ? gameObject_->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>() : nullptr;
}

}  // namespace engine
