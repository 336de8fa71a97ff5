#include "experiments/physics/centripetal_force/DummyForce.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "experiments/physics/centripetal_force/Force.h"
#include "experiments/physics/centripetal_force/RideMath.h"

namespace CentripetalForce {

void DummyForce::FixedUpdate() {
    Force* f = Force::instance.get();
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
}

}  // namespace CentripetalForce
