/*
 * Resizes an arrow by setting its shaft and head separately, and leaves an arrow without both
 * children as it is.
 */
#include "experiments/kit/common/Arrows.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace kit {

void SetArrowLength(engine::GameObject* arrow, float length) {
    if (!arrow || arrow->transform()->childCount() < 2) return;
    engine::Transform* shaft = arrow->transform()->GetChild(0);
    engine::Transform* head = arrow->transform()->GetChild(1);
    // For length 4 the shaft is centred at 2 and the head sits at 4.
    shaft->localPosition.x = length / 2;
    shaft->localScale.y = length / 2;
    head->localPosition.x = length;
}

}  // namespace kit
