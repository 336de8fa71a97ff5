/*
 * Destroys the direct children, and returns the given pointer so that calls can be chained; null
 * passes through.
 */
#include "framework/tabs/TransformEx.h"

#include "engine/core/World.h"

namespace framework {

engine::Transform* TransformEx::DeleteAllChilds(engine::Transform* t) {
    if (!t) return t;
    // Loops over its own list, as destroying children changes the parent's.
    auto children = t->children();
    for (auto* c : children) engine::DestroyImmediate(c->gameObject());
    return t;
}

engine::RectTransform* TransformEx::DeleteAllChilds(engine::RectTransform* t) {
    DeleteAllChilds(static_cast<engine::Transform*>(t));
    return t;
}

}  // namespace framework
