#pragma once
// Finding a scene object by name in a test, hidden ones included.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace frameworktest {

// The first object of the current world named `name`, inactive ones included.
inline engine::GameObject* Obj(const std::string& name) {
    engine::GameObject* found = nullptr;
    engine::World::Current().ForEachObject(
        [&](engine::GameObject* go) {
            if (!found && go->name == name) found = go;
        },
        true);
    return found;
}

}  // namespace frameworktest
