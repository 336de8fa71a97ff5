/*
 * Clones objects by handing them to SceneBuilder::Copy, then names the copies, sets their world
 * pose where needed and activates them last. The clones go into the parent's scene, or the active
 * scene when there is no parent. Failures are logged and come back as null, so callers have to
 * check the result.
 */
#include "engine/scene/Instantiate.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneBuilder.h"

#include <string>

namespace engine {

GameObject* Instantiate(GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original) {
        Log::Error("Instantiate: the original is null or destroyed");
        return nullptr;
    }
    World& w = World::Current();
    Vector3 wp = original->transform()->position();
    Quaternion wr = original->transform()->rotation();
    Scene& scene = parent ? *parent->gameObject()->scene() : w.ActiveScene();
    BuildResult b = SceneBuilder::Copy(scene, {original}, {parent}, "clone of " + original->name);
    if (!b.ok || b.roots.empty()) {
        Log::Error("Instantiate failed: " + b.error);
        return nullptr;
    }
    GameObject* clone = b.roots.front();
    clone->name = original->name + "(Clone)";
    // The copy keeps local values, which mean something else without the original's parent. An
    // original at local x 1 under an unrotated, unscaled parent at x 10 has world x 11, and a
    // clone without a parent is put at 11, not 1.
    if (worldPositionStays || !parent) {
        clone->transform()->SetPosition(wp);
        clone->transform()->SetRotation(wr);
    }
    w.Activate(clone);
    return clone;
}

GameObject* Instantiate(GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
    GameObject* clone = Instantiate(original, parent, false);
    if (clone) {
        clone->transform()->SetPosition(position);
        clone->transform()->SetRotation(rotation);
    }
    return clone;
}

std::vector<GameObject*> InstantiateTogether(const std::vector<CloneOf>& originals) {
    std::vector<GameObject*> out(originals.size(), nullptr);
    std::vector<GameObject*> roots;
    std::vector<Transform*> parents;
    // Maps the list without nulls back to the caller's: originals {A, null, B} give slot {0, 2},
    // so out[1] stays null.
    std::vector<size_t> slot;
    for (size_t i = 0; i < originals.size(); ++i)
        if (originals[i].original) {
            roots.push_back(originals[i].original);
            parents.push_back(originals[i].parent);
            slot.push_back(i);
        }
    if (roots.empty()) return out;
    World& w = World::Current();
    Transform* first = parents.front();
    Scene& scene = first ? *first->gameObject()->scene() : w.ActiveScene();
    BuildResult b = SceneBuilder::Copy(scene, roots, parents, "clones of " + roots.front()->name);
    if (!b.ok) {
        Log::Error("Instantiate failed: " + b.error);
        return out;
    }
    // Copies are paired with originals by index below, so a differing count discards them all.
    if (b.roots.size() != roots.size()) {
        Log::Error("Instantiate failed: " + std::to_string(b.roots.size()) + " copies of " +
                   std::to_string(roots.size()) + " originals");
        SceneBuilder::Discard(b.roots);
        return out;
    }
    for (size_t k = 0; k < roots.size(); ++k) {
        GameObject* clone = b.roots[k];
        clone->name = roots[k]->name + "(Clone)";
        if (!parents[k]) {
            clone->transform()->SetPosition(roots[k]->transform()->position());
            clone->transform()->SetRotation(roots[k]->transform()->rotation());
        }
        out[slot[k]] = clone;
    }
    // Activation waits until every clone is named and placed, so none becomes active beside a
    // half-prepared one.
    for (GameObject* clone : b.roots) w.Activate(clone);
    return out;
}

}  // namespace engine
