#pragma once
// One screen element under the pointer, as a UI ray cast reports it.
#include "engine/core/Math.h"

namespace engine {

class GameObject;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    float distance = 0;
    int index = 0;         // place in the result list, topmost first
    int depth = 0;         // drawing order within its canvas (later draws on top)
    int sortingOrder = 0;  // its canvas's order
    Vector2 screenPosition;
    bool isValid() const { return gameObject != nullptr; }
    void Clear() { *this = RaycastResult(); }
};

}  // namespace engine
