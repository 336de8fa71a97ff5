/*
 * Holds what game code asks of a body and passes it to the Bullet body once body_ is set. Pushes
 * are never applied here: they are summed per mode until a step takes them. Velocities and sleep
 * also go straight to Bullet, unless the body is kinematic. Until body_ exists, the getters answer
 * from the stored members, while the pose is read from and written to the transform.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::OnEnable() {
    if (auto* w = PhysicsWorld::Current()) w->Register(this);
}
void Rigidbody::OnDisable() {
    if (auto* w = PhysicsWorld::Current()) w->Unregister(this);
}
void Rigidbody::OnDestroy() { OnDisable(); }

Vector3 Rigidbody::velocity() const { return body_ ? FromBt(body_->getLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(Vector3 v) {
    velocity_ = v;
    if (body_ && !isKinematic) {
        // The factor scales each world axis: (3, 4, 5) with a factor of (1, 0, 1) reaches Bullet
        // as (3, 0, 5), while velocity_ keeps the full value.
        body_->setLinearVelocity(ToBt(v) * body_->getLinearFactor());
        // Bullet does not move a sleeping body, so a real velocity has to wake it; setting zero
        // leaves it asleep.
        if (v != Vector3{}) body_->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    return body_ ? FromBt(body_->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
    angularVelocity_ = w;
    if (body_ && !isKinematic) {
        body_->setAngularVelocity(ToBt(w) * body_->getAngularFactor());
        if (w != Vector3{}) body_->activate(true);
    }
}

Vector3 Rigidbody::position() const { return transform()->position(); }
void Rigidbody::SetPosition(Vector3 p) { transform()->SetPosition(p); }
Quaternion Rigidbody::rotation() const { return transform()->rotation(); }
void Rigidbody::SetRotation(Quaternion q) { transform()->SetRotation(q); }

Vector3 Rigidbody::centerOfMass() const { return centerOfMass_ ? *centerOfMass_ : autoCenterOfMass_; }
void Rigidbody::SetCenterOfMass(Vector3 local) { centerOfMass_ = local; }
Vector3 Rigidbody::worldCenterOfMass() const { return position() + rotation() * centerOfMass(); }

void Rigidbody::AddForce(Vector3 f, ForceMode mode) {
    // Calls add up: two pushes of (0, 10, 0) in the same mode leave (0, 20, 0) pending.
    pushPending_ = true;
    switch (mode) {
        case ForceMode::Force:
            force_ += f;
            break;
        case ForceMode::Acceleration:
            acceleration_ += f;
            break;
        case ForceMode::Impulse:
            impulse_ += f;
            break;
        case ForceMode::VelocityChange:
            velocityChange_ += f;
            break;
    }
}

void Rigidbody::AddRelativeForce(Vector3 f, ForceMode mode) { AddForce(rotation() * f, mode); }

void Rigidbody::AddTorque(Vector3 t, ForceMode mode) {
    pushPending_ = true;
    switch (mode) {
        case ForceMode::Force:
            torque_ += t;
            break;
        case ForceMode::Acceleration:
            angularAcceleration_ += t;
            break;
        case ForceMode::Impulse:
            angularImpulse_ += t;
            break;
        case ForceMode::VelocityChange:
            angularVelocityChange_ += t;
            break;
    }
}

void Rigidbody::AddRelativeTorque(Vector3 t, ForceMode mode) { AddTorque(rotation() * t, mode); }

void Rigidbody::AddForceAtPosition(Vector3 f, Vector3 worldPoint, ForceMode mode) {
    AddForce(f, mode);
    // The lever arm runs from the centre of mass: a force of (0, 10, 0) applied 2 units along x
    // gives a torque of (0, 0, 20).
    Vector3 r = worldPoint - worldCenterOfMass();
    if (mode == ForceMode::Force || mode == ForceMode::Impulse) {
        AddTorque(Vector3::Cross(r, f), mode);
    } else {
        // Mass-independent modes: the torque of the same push on a body of this mass.
        AddTorque(Vector3::Cross(r, f * mass),
                  mode == ForceMode::Acceleration ? ForceMode::Force : ForceMode::Impulse);
    }
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    // Spin adds w x r: turning at (0, 0, 2), a point 3 units along x from the centre gains (0, 6,
    // 0).
    return velocity() + Vector3::Cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

// Only stored, so the last call before a step wins.
void Rigidbody::MovePosition(Vector3 p) { movePosition_ = p; }
void Rigidbody::MoveRotation(Quaternion q) { moveRotation_ = q.normalized(); }

void Rigidbody::Sleep() {
    sleepRequested_ = true;
    if (body_ && !isKinematic) {
        // Cleared first, so the body does not resume its old motion when woken.
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
        body_->forceActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    sleepRequested_ = false;
    if (body_) body_->activate(true);
}

// Once body_ exists Bullet's own state decides, as it may put the body to sleep or wake it by
// itself.
bool Rigidbody::IsSleeping() const { return body_ ? !body_->isActive() : sleepRequested_; }

}  // namespace engine
