#include "framework/scripts/ToggleKinematic.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace framework {

void ToggleKinematic::Start() { rb = GetComponent<engine::Rigidbody>(); }

void ToggleKinematic::OnCollisionEnter(const engine::Collision& collision) {
    auto* own = rb.get();
    auto* other = collision.gameObject.get();
    if (!own || own->isKinematic || !other || !other->CompareTag("Player")) return;
    // A "Player" without this component or without a body has nothing to set free.
    auto* toggle = other->GetComponent<ToggleKinematic>();
    auto* body = toggle ? toggle->rb.get() : nullptr;
    if (!body) return;
    body->isKinematic = false;
    body->SetVelocity(own->velocity());
}

}  // namespace framework
