/*
 * Finds the app's back button by walking the current world's objects and, for a lab that wants to
 * close, calls its "GoBack" by name.
 */
#include "experiments/kit/common/WayBack.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"

namespace kit {

engine::Component* FindAppBack(bool includeInactive) {
    engine::Component* back = nullptr;
    if (engine::World* world = engine::World::CurrentOrNull())
        world->ForEachObject(
            [&](engine::GameObject* go) {
                if (back) return;
                for (auto& c : go->components()) {
                    const engine::TypeInfo* t = engine::TypeRegistry::Get().TypeOf(c.get());
                    // The button is matched by its registered type name, so the kit needs no
                    // header of the app's class. The first match in walk order is kept, and the
                    // walk's later objects return at once.
                    if (t && t->name == "ExperimentBackButton") {
                        back = c.get();
                        return;
                    }
                }
            },
            includeInactive);
    return back;
}

bool TakeTheWayBack(const char* module) {
    engine::Component* back = FindAppBack();
    if (!back) {
        engine::Log::Warning(std::string(module) + ": this scene has no way back to the app; the lab stays open");
        return false;
    }
    return engine::CallMethod(back, "GoBack", {});
}

}  // namespace kit
