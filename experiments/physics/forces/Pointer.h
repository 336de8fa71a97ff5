#pragma once
// What the pointer is on: the object a ray from the main camera through the pointer meets within
// 100 units, and the world point under the pointer at a drag's depth. Every drag of the bench (the
// weights' clicks, the magnets, the balloons) asks the same way.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace forces {

// The object under the pointer (its collider's), or null.
engine::GameObject* ObjectUnderPointer();
// The name of that object, or "".
std::string NameUnderPointer();

// A drag started on an object: the object's screen position then (its z is the drag's depth) and
// its offset from the pointer's world point at that depth.
struct DragGrip {
    engine::Vector3 screenPosition, offset;
    void Take(const engine::Vector3& objectPosition);
    // The pointer's world point at the grip's depth, plus the offset.
    engine::Vector3 Follow() const;
};

}  // namespace forces
