/*
 * Turns the pointer into a scene object or a world point, always through the main camera. The two
 * lookup functions tell a script what was pressed; DragGrip then carries a drag, with Take called
 * once at the press and Follow in each frame after it.
 */
#include "experiments/physics/forces/Pointer.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

namespace forces {

engine::GameObject* ObjectUnderPointer() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return nullptr;
    engine::RaycastHit hit;
    // Past the triggers (the zone over the cloth): a press means what the student sees.
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition), hit, 100,
                                  engine::Physics::DefaultRaycastLayers, engine::QueryTriggerInteraction::Ignore) ||
        !hit.collider)
        return nullptr;
    return hit.collider->gameObject();
}

std::string NameUnderPointer() {
    engine::GameObject* go = ObjectUnderPointer();
    return go ? go->name : std::string();
}

// The offset keeps the object from jumping to the pointer: pressed 0.3 left of its position, it
// stays 0.3 right of the pointer throughout. Without a camera the former grip is kept.
void DragGrip::Take(const engine::Vector3& objectPosition) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    screenPosition = cam->WorldToScreenPoint(objectPosition);
    const engine::Vector3 m = engine::Input::mousePosition;
    offset = objectPosition - cam->ScreenToWorldPoint({m.x, m.y, screenPosition.z});
}

engine::Vector3 DragGrip::Follow() const {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return offset;
    const engine::Vector3 m = engine::Input::mousePosition;
    return cam->ScreenToWorldPoint({m.x, m.y, screenPosition.z}) + offset;
}

}  // namespace forces
