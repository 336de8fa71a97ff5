#include "experiments/kit/motor/PoleZone.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace kit {

namespace {
// The physics layer of the set's magnets.
constexpr int kMagnetLayer = 8;
}  // namespace

void PoleZone::Start() {
    // The zones let the magnets pass through the bench; the setting is the physics world's, so it
    // is put back as it was when the zone goes.
    wasIgnored_ = engine::Physics::GetIgnoreLayerCollision(0, 7);
    engine::Physics::IgnoreLayerCollision(0, 7, true);
    setIgnore_ = true;
}

void PoleZone::OnDestroy() {
    if (setIgnore_) engine::Physics::IgnoreLayerCollision(0, 7, wasIgnored_);
    Count() = 0;
}

void PoleZone::OnTriggerEnter(engine::Collider* other) {
    if (other && other->gameObject()->layer == kMagnetLayer) Count() = std::min(Count() + 1, 2);
}

void PoleZone::OnTriggerExit(engine::Collider* other) {
    if (other && other->gameObject()->layer == kMagnetLayer) Count() = std::max(Count() - 1, 0);
}

}  // namespace kit
