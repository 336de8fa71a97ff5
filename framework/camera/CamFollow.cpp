/*
 * Runs in LateUpdate so that the target's Update movement is done before its x is copied.
 */
#include "framework/camera/CamFollow.h"

#include "engine/core/Transform.h"

namespace framework {

void CamFollow::LateUpdate() {
    auto* t = target.get();
    if (!t) return;
    engine::Vector3 p = transform()->position();
    p.x = t->transform()->position().x;
    transform()->SetPosition(p);
}

}  // namespace framework
