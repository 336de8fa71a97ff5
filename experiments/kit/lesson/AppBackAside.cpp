#include "experiments/kit/lesson/AppBackAside.h"

#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"

namespace kit {

namespace {
// The app's Back: the object carrying the app's "ExperimentBackButton" (its name is the app's).
engine::GameObject* FindAppBack() {
    engine::GameObject* found = nullptr;
    if (engine::World* world = engine::World::CurrentOrNull())
        world->ForEachObject(
            [&](engine::GameObject* go) {
                for (auto& c : go->components())
                    if (!found) {
                        const engine::TypeInfo* t = engine::TypeRegistry::Get().TypeOf(c.get());
                        if (t && t->name == "ExperimentBackButton") found = go;
                    }
            },
            true);
    return found;
}
}  // namespace

void AppBackAside::Follow(bool viewOpen) {
    if (viewOpen == aside_) return;
    aside_ = viewOpen;
    if (!back_) back_ = FindAppBack();
    if (back_) back_->SetActive(!viewOpen);
}

}  // namespace kit
