/*
 * Waits for LateUpdate so the position faced includes the target's Update movement.
 */
#include "framework/camera/LookAtObject.h"

#include "engine/core/Transform.h"

namespace framework {

void LookAtObject::LateUpdate() {
    if (auto* t = LookAt.get()) transform()->LookAt(t->transform()->position());
}

}  // namespace framework
