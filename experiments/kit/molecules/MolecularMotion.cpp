/*
 * Moves molecules by random or steady pushes on rigid bodies, or by placing them at random points
 * around a start position, and destroys objects that enter a trigger. All randomness comes from
 * one generator, so the order in which components draw from it decides what a seeded run repeats.
 */
#include "experiments/kit/molecules/MolecularMotion.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routines/Routine.h"
#include "experiments/kit/common/Children.h"

namespace kit {

// Built on first use and seeded from the system's random device until SeedMoleculeRandom sets a
// seed.
std::mt19937& MoleculeRandom() {
    static std::mt19937 random{std::random_device{}()};
    return random;
}

void SeedMoleculeRandom(unsigned seed) { MoleculeRandom().seed(seed); }

engine::Vector3 RandomDirection() {
    // A normal sample on each axis, made unit length, is uniform over the sphere.
    std::normal_distribution<float> axis(0.f, 1.f);
    engine::Vector3 d;
    // A sample near the origin is drawn again, because its length is too small to divide by
    // reliably.
    do d = {axis(MoleculeRandom()), axis(MoleculeRandom()), axis(MoleculeRandom())};
    while (d.sqrMagnitude() < 1e-6f);
    return d.normalized();
}

engine::Vector3 RandomInsideUnitSphere() {
    std::uniform_real_distribution<float> u(-1.f, 1.f);
    engine::Vector3 p;
    // Points of the cube outside the sphere are rejected, a little under half of them, which keeps
    // the density even.
    do p = {u(MoleculeRandom()), u(MoleculeRandom()), u(MoleculeRandom())};
    while (p.sqrMagnitude() > 1.f);
    return p;
}

namespace {

template <class F>
void ForEachChildBody(engine::Transform* parent, F&& f) {
    // Direct children only; those without a body are skipped.
    for (engine::Transform* child : parent->children())
        if (auto* body = child->gameObject()->GetComponent<engine::Rigidbody>()) f(*body);
}

}  // namespace

// ---- RandomizeForce ----

void RandomizeForce::Update() {
    if (!pushOnPhysicsStep) Push();
}

void RandomizeForce::FixedUpdate() {
    if (pushOnPhysicsStep) Push();
}

void RandomizeForce::Push() {
    ForEachChildBody(transform(), [&](engine::Rigidbody& b) { b.AddRelativeForce(RandomDirection() * speed); });
}

// ---- GasMolecularMovement ----

void GasMolecularMovement::Update() {
    if (!Drifts()) return;
    ForEachChildBody(transform(), [&](engine::Rigidbody& b) { b.AddRelativeForce(engine::Vector3(1, 0, 0) * speed); });
}

// ---- MoveMeRandomely ----

void MoveMeRandomely::Start() {
    body_ = GetComponent<engine::Rigidbody>();
    engine::Transform* parent = transform()->parent();
    // A movement assigned beforehand is kept, and the parent is asked only without one.
    if (!movement && parent) movement = parent->gameObject()->GetComponent<GasMolecularMovement>();
    if (!movement) ReportMissing("a GasMolecularMovement on the parent of '" + gameObject()->GetName() + "'", this);
}

void MoveMeRandomely::Update() {
    if (auto* b = body_.get(); b && movement) b->AddRelativeForce(RandomDirection() * movement->speed);
}

// ---- ObjectShake ----

void ObjectShake::Start() { originalPos = transform()->localPosition; }

void ObjectShake::Update() { Shake(); }

// Offsets start from originalPos, not the present position, so the jitter does not wander off.
void ObjectShake::Shake() { transform()->localPosition = originalPos + RandomInsideUnitSphere() * shakeAmount; }

void ObjectShake1::Start() {
    // originalPos must be set before the routine's first shake.
    ObjectShake::Start();
    StartCoroutine(Every());
}

engine::Routine ObjectShake1::Every() {
    while (true) {
        co_await engine::WaitForSeconds(0.01f);
        Shake();
    }
}

// ---- DestroyMolecule ----

void DestroyMolecule::OnTriggerEnter(engine::Collider* other) {
    if (other) engine::Destroy(other->gameObject());
}

}  // namespace kit
