/*
 * Answers a component's questions about its owner by asking the GameObject it is attached to, and
 * gives null, empty or false while there is none.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

std::string Component::GetName() const { return gameObject_ ? gameObject_->name : std::string(); }

const std::string& Component::tag() const {
    // Returned by reference, so the fallback must outlive the call.
    static const std::string none;
    return gameObject_ ? gameObject_->tag : none;
}

bool Component::CompareTag(const std::string& t) const { return gameObject_ && gameObject_->tag == t; }

bool Component::isActiveAndEnabled() const { return gameObject_ && gameObject_->activeInHierarchy(); }

}  // namespace engine
