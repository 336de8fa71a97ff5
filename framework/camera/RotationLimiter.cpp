/*
 * Each frame folds the z Euler angle by quadrant into curangle and rewrites the roll only when
 * that value falls outside 0..90; x and y go back as read.
 */
#include "framework/camera/RotationLimiter.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace framework {

void RotationLimiter::Update() {
    engine::Vector3 e = transform()->eulerAngles();
    float z = e.z;
    if (z > 90 && z < 180)
        curangle = 90 - z;
    else if (z > 180 && z < 270)
        curangle = 180 - z;
    else if (z > 270 && z <= 360)
        curangle = 360 - z;
    else
        curangle = z;
    if (curangle > 90 || curangle < 0) {
        // std::clamp requires minAngle <= maxAngle; a reversed pair is undefined behaviour.
        newangle = std::clamp(curangle, minAngle, maxAngle);
        transform()->SetEulerAngles({e.x, e.y, newangle});
    }
}

}  // namespace framework
