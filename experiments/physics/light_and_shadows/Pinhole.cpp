/*
 * Scales its own transform each frame by start distance over present distance, working from the
 * scale stored in Start so that nothing builds up.
 */
#include "experiments/physics/light_and_shadows/Pinhole.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace LightAndShadows {

namespace {
constexpr float kShortest = 0.05f;  // the bottle never stands closer than this to the hole
}

engine::Vector3 PinholeImage::ScaleFor(engine::Vector3 scaleAt, float startDistance, float distance) {
    // From a start distance of 2, distance 4 halves the scale, and 0 counts as 0.05, giving 40
    // times instead of a division by zero.
    const float k = std::max(startDistance, kShortest) / std::max(distance, kShortest);
    return scaleAt * k;
}

float PinholeImage::Distance() const {
    if (!source || !hole) return 0;
    engine::Vector3 d = source->transform()->position() - hole->transform()->position();
    d.y = 0;
    return d.magnitude();
}

void PinholeImage::Start() {
    startScale_ = transform()->localScale;
    startDistance_ = Distance();
}

void PinholeImage::Update() {
    if (!source || !hole) return;
    transform()->localScale = ScaleFor(startScale_, startDistance_, Distance());
}

}  // namespace LightAndShadows
