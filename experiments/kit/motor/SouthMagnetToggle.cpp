/*
 * Each press flips the flag first, then tweens the magnet to the marker it selects; with a
 * reference unset only the tween is skipped.
 */
#include "experiments/kit/motor/SouthMagnetToggle.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "experiments/kit/motor/MotorParts.h"

namespace kit {

void SouthMagnetToggle::OnMouseDown() {
    isSouthMMove = !isSouthMMove;
    const auto& to = isSouthMMove ? southMagnetChangePos : southMagnetStartPos;
    if (southMagnet && to) engine::DOMove(southMagnet->transform(), to->transform()->position(), 1);
}

}  // namespace kit
