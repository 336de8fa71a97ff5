#include "engine/scene/Instantiate.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneBuilder.h"

namespace engine {

GameObject* Instantiate(GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original) {
        Log::Error("Instantiate: the original is null or destroyed");
        return nullptr;
    }
    World& w = World::Current();
    Vector3 wp = original->transform()->position();
    Quaternion wr = original->transform()->rotation();
    Json doc = SceneBuilder::Write(original);
    Scene& scene = parent ? *parent->gameObject()->scene() : w.ActiveScene();
    BuildResult b = SceneBuilder::Build(scene, doc, "clone of " + original->name, parent);
    if (!b.ok || b.roots.empty()) {
        Log::Error("Instantiate failed: " + b.error);
        return nullptr;
    }
    GameObject* clone = b.roots.front();
    clone->name = original->name + "(Clone)";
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

}  // namespace engine
