#pragma once
// The physics service of a world, on Bullet. Each fixed step it brings Bullet's bodies in line with
// the components and with transforms that scripts moved, steps once by the fixed step, writes the
// poses of moving bodies back to their transforms, and calls trigger and collision callbacks.
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btRigidBody;
class btCompoundShape;
class btCollisionShape;
class btCollisionObject;
class btTypedConstraint;
struct btOverlapFilterCallback;

namespace engine {

class Rigidbody;
class Joint;
class WheelCollider;

class PhysicsWorld : public EngineSystem {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    static PhysicsWorld* Current();

    const char* Name() const override { return "Physics"; }
    void FixedStep(float dt) override;

    // One step of `dt` seconds, whatever autoSimulation says.
    void Simulate(float dt);
    // Makes Bullet's bodies match components and transforms (done before every step and query).
    void Sync();

    struct Hit {
        Collider* collider = nullptr;
        Vector3 point, normal;
        float distance = 0;
    };
    std::vector<Hit> RayHits(Vector3 origin, Vector3 dir, float maxDistance, int layerMask,
                             QueryTriggerInteraction q, const Collider* only = nullptr);
    std::vector<Collider*> Overlap(const ColliderShape& shape, Vector3 center, Quaternion rotation,
                                   int layerMask, QueryTriggerInteraction q);

    void Register(Collider* c);
    void Unregister(Collider* c);
    void Register(Rigidbody* rb);
    void Unregister(Rigidbody* rb);
    void Register(Joint* j);
    void Unregister(Joint* j);

    btDiscreteDynamicsWorld* bullet() { return world_.get(); }
    int bodyCount() const;
    // The Bullet body of a rigid body, made on demand (null when it has no physics object).
    btRigidBody* BodyOf(Rigidbody* rb);

    struct Entry;

  private:
    friend struct PhysicsFilter;
    template <class T>
    static void AddTo(std::vector<T*>& list, T* item);
    template <class T>
    static void RemoveFrom(std::vector<T*>& list, T* item);
    void BuildEntry(Entry& e);
    void DestroyEntry(Entry& e);
    void AddToWorld(Entry& e);
    void PlaceFromTransforms();
    void ApplyBodyForces(float dt);
    void StepWheels(float dt);
    void WriteBack();
    void RefreshJoints();
    void ReportContacts();
    bool ShouldCollide(const Entry& a, const Entry& b) const;

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btOverlapFilterCallback> filter_;

    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Joint*> joints_;
    // Solid colliders of a body share one compound; static colliders and triggers have their own.
    std::unordered_map<const Rigidbody*, std::unique_ptr<Entry>> bodyEntries_;
    std::unordered_map<const Collider*, std::unique_ptr<Entry>> singleEntries_;
    // The body entries in the order they were made: the per-step loops walk this, not the map.
    std::vector<Entry*> bodyOrder_;
    // Filled during a step: the kinematic bodies a script asked to move.
    std::vector<Entry*> kinematicMoves_;
    std::unordered_map<const Rigidbody*, std::vector<WheelCollider*>> wheels_;
    std::array<std::uint32_t, 32> lastLayerMatrix_{};
    long long syncedFrame_ = -1, syncedStep_ = -1;
    bool stepping_ = false;

    // Scratch of Sync, kept for its room.
    struct SyncedCollider {
        Collider* collider;
        Rigidbody* rb;
    };
    std::vector<std::vector<Collider*>> solids_;  // by the body's place in bodies_
    std::vector<SyncedCollider> singles_;
    struct Classified {
        Collider* collider;
        Rigidbody* rb;  // registered body it moves with, or null
        WheelCollider* wheel;
        bool shapeless;  // a kind of collider with no shape of its own
        bool trigger;    // its isTrigger when the lists below were made
    };
    std::vector<Classified> classes_;
    std::unordered_map<const Collider*, Rigidbody*> rbOf_;
    bool classified_ = false;
    // solids_, singles_ and wheels_ as made from classes_; they hold until a collider's isTrigger
    // or the classification changes.
    bool listed_ = false;
    std::uint32_t listing_ = 0;  // counts the times the lists were made
    std::uint64_t classifiedVersion_ = 0;

    using PairKey = std::pair<const Collider*, const Collider*>;
    struct PairHash {
        std::size_t operator()(const PairKey& k) const {
            std::size_t a = std::hash<const void*>()(k.first), b = std::hash<const void*>()(k.second);
            return a ^ (b + 0x9e3779b97f4a7c15ull + (a << 6) + (a >> 2));
        }
    };
    struct PairState {
        Ref<Collider> a, b;
        bool trigger = false;
        bool touching = false;
        // The Bullet objects of a and b when the pair last touched, valid while entryGeneration_
        // is what it was then.
        const btCollisionObject* objA = nullptr;
        const btCollisionObject* objB = nullptr;
        std::uint64_t generation = 0;
    };
    std::unordered_map<PairKey, PairState, PairHash> pairs_;
    // Solid pairs within Bullet's contact distance but not yet touching: their velocities then.
    std::unordered_map<PairKey, std::pair<Vector3, Vector3>, PairHash> approaching_;
    // The Bullet object a collider is part of (its own, or its body's compound).
    const btCollisionObject* ObjectOf(const Collider* c) const;
    // Both sides asleep (or static) and still allowed to touch: a touching pair stays touching.
    bool Resting(const PairKey& key, const PairState& state) const;
    // Counts entries built and destroyed, so that remembered Bullet objects can be trusted.
    std::uint64_t entryGeneration_ = 0;
};

}  // namespace engine
