#pragma once
// Scene shape by index and by name, as the scenes' templates are read: every look-up tolerates a
// missing object (null, or nothing done).
#include <initializer_list>
#include <string>

#include "engine/core/GameObject.h"

namespace kit {

// The child at that index, or null.
engine::GameObject* Child(engine::GameObject* go, int index);
// Child of child of ...: ChildPath(dummy, {0, 5, 2, 0}).
engine::GameObject* ChildPath(engine::GameObject* go, std::initializer_list<int> path);
// The first active object of that name; null when there is none.
engine::GameObject* FindActive(const std::string& name);
// The first object of that name, inactive ones included, in scene order.
engine::GameObject* FindAny(const std::string& name);
void Show(engine::GameObject* go, bool on);

}  // namespace kit
