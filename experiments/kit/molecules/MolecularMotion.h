#pragma once
// Molecules that move: random pushes on every child of a holder, a drift out of a nozzle, a push
// that follows its holder's speed, a jitter in place for a solid, and a zone that removes what
// enters it. A module binds the ones its scene carries under its own names.
#include <random>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Rigidbody;
}

namespace kit {

// The molecules' one random source; a test seeds it to repeat a run.
std::mt19937& MoleculeRandom();
void SeedMoleculeRandom(unsigned seed);
// A direction uniform over the sphere, of length 1.
engine::Vector3 RandomDirection();
// A point uniform inside the sphere of radius 1.
engine::Vector3 RandomInsideUnitSphere();

// Pushes the body of every child along a fresh random direction, in the child's own axes, by
// `speed`. One copy pushes each frame, another on each physics step (`pushOnPhysicsStep`, set by
// the module's thin class): a push per physics step does not grow with the frame rate.
class RandomizeForce : public engine::Behaviour {
  public:
    float speed = 10;
    bool pushOnPhysicsStep = false;

    void Update() override;
    void FixedUpdate() override;

  private:
    void Push();
};

// Pushes the body of every child along the child's own +x axis by `speed` each frame while the
// gas drifts (`Drifts`, a hook a bench that holds its gas back overrides).
class GasMolecularMovement : public engine::Behaviour {
  public:
    float speed = 10;

    void Update() override;

  protected:
    virtual bool Drifts() const { return true; }
};

// Pushes its own body along a fresh random direction each frame by the speed of the
// `GasMolecularMovement` on its parent (looked up once at start, read each frame).
class MoveMeRandomely : public engine::Behaviour {
  public:
    engine::Ref<GasMolecularMovement> movement;

    void Start() override;
    void Update() override;

  private:
    engine::Ref<engine::Rigidbody> body_;
};

// Jitters its local position round where it stood at start: a random point within `shakeAmount`.
// `ObjectShake` moves each frame; `ObjectShake1` every 0.01 s of game time.
class ObjectShake : public engine::Behaviour {
  public:
    float shakeAmount = 0.7f;
    engine::Vector3 originalPos;

    void Start() override;
    void Update() override;

  protected:
    void Shake();
};

class ObjectShake1 : public ObjectShake {
  public:
    void Start() override;
    void Update() override {}

  private:
    engine::Routine Every();
};

// Removes whatever enters its trigger volume.
class DestroyMolecule : public engine::Behaviour {
  public:
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace kit
