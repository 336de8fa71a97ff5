/*
 * Adds -0.25 to 0.26 to the local x and -0.1 to 0.15 to z, drawn from one generator that all
 * instances share.
 */
#include "experiments/kit/browser/MoveOffset.h"

#include <random>

#include "engine/core/Transform.h"

namespace kit {

void MoveOffset::Start() {
    static std::mt19937 r{std::random_device{}()};
    engine::Vector3 p = transform()->localPosition;
    p.x += std::uniform_real_distribution<float>(-0.25f, 0.26f)(r);
    p.z += std::uniform_real_distribution<float>(-0.1f, 0.15f)(r);
    p.y = 0;
    transform()->localPosition = p;
}

}  // namespace kit
