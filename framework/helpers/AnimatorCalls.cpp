/*
 * Looks up animation controllers on, above or below an object and sends them calls by method name.
 * The finders return null when nothing matches and the drivers ignore null, so a finder's result
 * can go straight to a driver.
 */
#include "framework/helpers/AnimatorCalls.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace framework {

engine::Component* FindAnimator(engine::GameObject* go) {
    return go ? go->GetComponent("Animator") : nullptr;
}

engine::Component* FindAnimatorInParent(engine::GameObject* go) {
    for (engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (auto* a = FindAnimator(t->gameObject())) return a;
    return nullptr;
}

engine::Component* FindAnimatorInChildren(engine::GameObject* go) {
    // An inactive object ends the search for its whole branch; the upward search has no such test.
    if (!go || !go->activeInHierarchy()) return nullptr;
    // Depth first: a controller on a grandchild under the first child is found before one on the
    // second child.
    if (auto* a = FindAnimator(go)) return a;
    for (engine::Transform* c : go->transform()->children())
        if (auto* a = FindAnimatorInChildren(c->gameObject())) return a;
    return nullptr;
}

void PlayState(engine::Component* animator, const std::string& state) {
    if (animator) engine::CallMethod(animator, "Play", engine::Arg(state));
}

void StopPlayback(engine::Component* animator) {
    if (animator) engine::CallMethod(animator, "StopPlayback", engine::Arg());
}

void SetAnimatorBool(engine::Component* animator, const std::string& name, bool value) {
    // Calls by name take one argument: "name=true" / "name=false" to a method "SetBoolByText",
    // when the controller offers one.
    if (animator)
        engine::CallMethod(animator, "SetBoolByText", engine::Arg(name + (value ? "=true" : "=false")),
                           false);
}

}  // namespace framework
