/*
 * Start looks up the body, Update pushes it every frame, and a matching trigger makes it
 * kinematic. Without a body the pushes are skipped, but triggers are still logged.
 */
#include "framework/scripts/MovementController.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace framework {

void MovementController::Start() { body_ = GetComponent<engine::Rigidbody>(); }

void MovementController::Update() {
    auto* body = body_.get();
    if (!body) return;
    // A direction uniform over the sphere: a normal sample in each axis, made unit length.
    std::normal_distribution<float> axis(0.f, 1.f);
    engine::Vector3 direction;
    // A sample almost at zero has no reliable direction to normalize, so it is drawn again.
    do direction = {axis(random_), axis(random_), axis(random_)};
    while (direction.sqrMagnitude() < 1e-6f);
    body->AddRelativeForce(direction.normalized() * speed);
}

void MovementController::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    engine::Debug::Log("triggered :" + other->tag());
    if (other->tag() != "Triggered") return;
    if (auto* body = body_.get()) {
        // Update goes on adding force after this; the kinematic flag is what keeps the body from
        // responding.
        body->isKinematic = true;
        body->collisionDetectionMode = engine::CollisionDetectionMode::ContinuousSpeculative;
    }
    engine::Debug::Log("speed reduced to zero");
}

}  // namespace framework
