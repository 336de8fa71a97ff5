/*
 * Start sets up one endless tween, so no Update is needed; each loop restarts from the beginning.
 */
#include "framework/scripts/AnimateArrow.h"

#include "engine/tween/TransformTweens.h"

namespace framework {

void AnimateArrow::Start() {
    engine::DOMoveX(transform(), kEndX, kDuration, true)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}

}  // namespace framework
