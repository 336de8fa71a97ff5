/*
 * Carries the thrown dummy from sliding to lying. Each fixed step slows and pushes it until its
 * speed is 1 or less, then a delayed stop freezes it and Tip lays it down. A negative lying means
 * not tipping yet; from 0 up it counts the seconds of the fall.
 */
#include "experiments/physics/centripetal_force/DummyForce.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "experiments/physics/centripetal_force/Force.h"
#include "experiments/physics/centripetal_force/RideMath.h"

namespace CentripetalForce {

void DummyForce::FixedUpdate() {
    if (lying >= 0) {
        Tip();
        return;
    }
    Force* f = Force::instance.get();
    // The stopping test prevents further pushes and a second Invoke while the stop is pending.
    if (!f || !f->characterHadFallen || stopping) return;
    velocity.z = NextDummySpeed(velocity.z);
    float u = velocity.z;
    if (u <= 1) {
        stopping = true;
        Invoke("StopRigidbody", 1);
        return;
    }
    DummyPush push = DummyPushAt(u, radius, normalizedMass);
    a = u * u / radius;
    fx = a * normalizedMass;
    applied_force = {push.x, 0, push.z};
    if (characterRbody)
        characterRbody->AddForce(transform()->TransformDirection(applied_force), engine::ForceMode::VelocityChange);
}

void DummyForce::StopRigidbody() {
    if (characterRbody) characterRbody->isKinematic = true;
    // Held, it goes over backwards about its feet, away from the ride, as a thrown child ends up.
    standingAt = transform()->position();
    standingTurn = transform()->rotation();
    lying = 0;
}

void DummyForce::Release() {
    // A stop still pending would otherwise freeze the dummy again after its release.
    CancelInvoke("StopRigidbody");
    stopping = false;
    lying = -1;
    if (characterRbody) {
        characterRbody->isKinematic = false;
        characterRbody->SetVelocity({});
        characterRbody->SetAngularVelocity({});
    }
}

void DummyForce::Tip() {
    if (lying >= kTipSeconds) return;
    lying = std::min(kTipSeconds, lying + engine::Time::fixedDeltaTime);
    float share = lying / kTipSeconds;
    // Computed from the saved standing pose, so no error builds up: half way it leans 45 degrees
    // with half the lift, and the clamp above makes it end at exactly 90.
    transform()->SetRotation(standingTurn *
                             engine::Quaternion::AngleAxis(90 * share, engine::Vector3::right()));
    transform()->SetPosition(standingAt + engine::Vector3::up() * (kLyingLift * share));
}

}  // namespace CentripetalForce
