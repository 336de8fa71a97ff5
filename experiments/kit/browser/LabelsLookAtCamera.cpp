/*
 * Each physics step turns every label that is set part of the way to its facing rotation; without
 * a target nothing moves.
 */
#include "experiments/kit/browser/LabelsLookAtCamera.h"

#include "engine/core/Time.h"

namespace kit {

void LabelsLookAtCamera::FixedUpdate() {
    if (!target) return;
    for (auto& label : allLbls) {
        if (!label) continue;
        lookPos = label->position() - target->position();
        if (upright) lookPos.y = 0;
        if (!alongView && lookPos.x == 0 && lookPos.z == 0) continue;  // straight above: no heading to face
        engine::Quaternion facing =
            alongView ? target->rotation() : engine::Quaternion::LookRotation(lookPos);
        // The factor is a share of the remaining turn: rotSpeed 2 with a 0.02 s step covers 4% of
        // it.
        label->SetRotation(
            engine::Quaternion::Slerp(label->rotation(), facing, rotSpeed * engine::Time::fixedDeltaTime));
    }
}

}  // namespace kit
