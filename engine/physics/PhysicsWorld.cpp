#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentClass.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Hierarchy.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

namespace {
// The numbers an entry was built from, kept in the entry itself up to a body's worth (a step reads
// every body's, and a list of its own cost a cache miss a body); longer ones spill to the heap. The
// count and the inline numbers fill one cache line, so a sleeping body's check reads one line here.
class alignas(64) Signature {
  public:
    size_t size() const { return n_; }
    float* data() { return spilled_ ? heap_.data() : inline_.data(); }
    void clear() { resize(0, 0); }
    void resize(size_t n, float fill) {
        if (n > inline_.size() || spilled_) {
            if (!spilled_) heap_.assign(inline_.begin(), inline_.begin() + static_cast<std::ptrdiff_t>(n_));
            spilled_ = true;
            heap_.resize(n, fill);
        } else {
            for (size_t i = n_; i < n; ++i) inline_[i] = fill;
        }
        n_ = static_cast<std::uint32_t>(n);
    }

  private:
    std::uint32_t n_ = 0;
    bool spilled_ = false;
    std::array<float, 14> inline_{};
    std::vector<float> heap_;
};
}  // namespace

struct alignas(64) PhysicsWorld::Entry {
    // What a step reads of every body comes first: the first cache line, then the second with the
    // pose last placed, then the body's signature on a line of its own; the rest is read only when
    // an entry is built or a body moves.
    Rigidbody* rb = nullptr;     // the body this entry moves with (its compound, or a trigger on it)
    Collider* single = nullptr;  // a static collider or a trigger: its one collider
    Transform* frame = nullptr;  // a body's entry: the body's transform (an object keeps its own)
    std::unique_ptr<btRigidBody> body;
    bool trigger = false;
    bool dynamic = false;    // the compound of a body that is not kinematic
    bool noContact = false;  // a body without solid colliders: takes part in no contact
    bool seen = false;
    // The transform as last placed or written: a difference later means a script moved it.
    bool placed = false;
    bool gravitySet = false;
    int layer = 0;
    // The collider lists' version `colliders` was last found equal to (see Sync).
    std::uint32_t collidersListing = 0;
    const Transform* lastParent = nullptr;
    Vector3 lastLocalPos;
    Quaternion lastLocalRot;
    // The body's scale when its colliders were last checked: a sleeping body's colliders are
    // checked again only when its own transform changed.
    Vector3 shapesCheckedAtScale;
    Vector3 preStepVelocity;
    // What the entry was built from: the body's own settings (or, for a single collider,
    // everything), and the shapes and poses of a body's colliders.
    Signature signature, shapeSignature;
    Vector3 com;  // body frame origin in the transform's (unscaled) frame
    Vector3 lastWorldPos;
    Quaternion lastWorldRot;
    btVector3 gravity{0, 0, 0};  // as last given to Bullet
    std::unique_ptr<btCompoundShape> compound;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<Collider*> colliders;  // by child index of the compound
    // Each collider's pose in the body's frame. A dynamic body's one collider at the frame's origin
    // is given to Bullet as its bare shape; any other set goes into a compound (Bullet's pair tests
    // for bare boxes keep a trigger touching a kinematic box that a script moved out of it).
    std::vector<btTransform> childPoses;

    // The body goes before the shapes it is built on.
    ~Entry() { body.reset(); }
};

namespace {

// Quaternion::normalized, inline: the write-back normalizes two rotations a body a step, and the
// call's result went through memory each time. The same operations in the same order, so the same
// numbers.
inline __attribute__((always_inline)) Quaternion Unit(Quaternion q) {
    float m = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (m < 1e-9f) return Quaternion::identity();
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}

PhysicsWorld* currentWorld = nullptr;
const PhysicMaterial& DefaultMaterial() {
    static PhysicMaterial m;
    return m;
}
const PhysicMaterial& MaterialOf(const Collider* c) {
    return c && c->material ? *c->material : DefaultMaterial();
}

Collider* ChildCollider(const PhysicsWorld::Entry* e, int index) {
    if (!e || e->colliders.empty()) return nullptr;
    if (index < 0 || index >= static_cast<int>(e->colliders.size())) index = 0;
    return e->colliders[static_cast<size_t>(index)];
}

// Friction and bounce of a contact from the two colliders' materials: static friction while the
// surfaces do not slide, dynamic once they do; no bounce below the bounce threshold.
void ApplyMaterial(btManifoldPoint& p, const btCollisionObject* o0, const btCollisionObject* o1,
                   const Collider* c0, const Collider* c1) {
    const PhysicMaterial& m0 = MaterialOf(c0);
    const PhysicMaterial& m1 = MaterialOf(c1);
    btVector3 v0(0, 0, 0), v1(0, 0, 0);
    if (auto* b0 = btRigidBody::upcast(o0))
        v0 = b0->getVelocityInLocalPoint(p.getPositionWorldOnA() - b0->getCenterOfMassPosition());
    if (auto* b1 = btRigidBody::upcast(o1))
        v1 = b1->getVelocityInLocalPoint(p.getPositionWorldOnB() - b1->getCenterOfMassPosition());
    btVector3 vr = v0 - v1;
    btScalar vn = vr.dot(p.m_normalWorldOnB);
    btScalar vt = (vr - p.m_normalWorldOnB * vn).length();
    bool sliding = vt > 0.01f;
    p.m_combinedFriction = sliding ? PhysicMaterial::Combine(m0.dynamicFriction, m0.frictionCombine,
                                                             m1.dynamicFriction, m1.frictionCombine)
                                   : PhysicMaterial::Combine(m0.staticFriction, m0.frictionCombine,
                                                             m1.staticFriction, m1.frictionCombine);
    p.m_combinedRestitution =
        PhysicMaterial::Combine(m0.bounciness, m0.bounceCombine, m1.bounciness, m1.bounceCombine);
}

bool OnContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                    const btCollisionObjectWrapper* w1, int, int index1) {
    const btCollisionObject* o0 = w0->getCollisionObject();
    const btCollisionObject* o1 = w1->getCollisionObject();
    auto* e0 = static_cast<PhysicsWorld::Entry*>(o0->getUserPointer());
    auto* e1 = static_cast<PhysicsWorld::Entry*>(o1->getUserPointer());
    ApplyMaterial(cp, o0, o1, ChildCollider(e0, index0), ChildCollider(e1, index1));
    return true;
}

// A skewed shape as Bullet takes it: the hull of its surface's points carried through its axes (a
// box's eight corners exactly; a sphere's or a capsule's rounds by rings of points).
std::unique_ptr<btCollisionShape> MakeSkewedShape(const ColliderShape& s) {
    std::vector<Vector3> points;
    if (s.kind == ColliderShape::Kind::Box) {
        const Vector3 h = s.halfExtents;
        for (int k = 0; k < 8; ++k)
            points.push_back({k & 1 ? h.x : -h.x, k & 2 ? h.y : -h.y, k & 4 ? h.z : -h.z});
    } else {
        const float r = s.radius;
        const float half = s.kind == ColliderShape::Kind::Capsule ? std::max(s.height * 0.5f - r, 0.f) : 0.f;
        const Vector3 along = s.axis == 0   ? Vector3::right()
                              : s.axis == 2 ? Vector3::forward()
                                            : Vector3::up();
        const Vector3 a = s.axis == 0 ? Vector3::up() : Vector3::right(), b = Vector3::Cross(along, a);
        constexpr int kRings = 8, kAround = 16;  // the middle ring on the equator
        for (int i = 0; i <= kRings; ++i) {
            const float lat = Mathf::PI * (static_cast<float>(i) / kRings - 0.5f);
            const float up = std::sin(lat) * r, out = std::cos(lat) * r;
            for (int j = 0; j < (i == 0 || i == kRings ? 1 : kAround); ++j) {
                const float around = 2 * Mathf::PI * static_cast<float>(j) / kAround;
                const Vector3 p = along * up + (a * std::cos(around) + b * std::sin(around)) * out;
                // A capsule's half spheres stand apart by its straight side; the equator rings both.
                if (2 * i <= kRings) points.push_back(p - along * half);
                if (2 * i > kRings || (2 * i == kRings && half > 0)) points.push_back(p + along * half);
            }
        }
    }
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vector3& p : points) hull->addPoint(ToBt(s.axes.Direction(p)), false);
    hull->recalcLocalAabb();
    // The hull's margin lies outside its points (a box's inside its faces): kept to a sliver, as
    // the parts are a few centimetres.
    hull->setMargin(0.001f);
    return hull;
}

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& s) {
    if (s.skewed && s.kind != ColliderShape::Kind::None) return MakeSkewedShape(s);
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            auto b = std::make_unique<btBoxShape>(ToBt(s.halfExtents));
            return b;
        }
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(std::max(s.radius, 1e-4f));
        case ColliderShape::Kind::Capsule: {
            float r = std::max(s.radius, 1e-4f);
            float h = std::max(s.height - 2 * r, 0.f);
            if (s.axis == 0) return std::make_unique<btCapsuleShapeX>(r, h);
            if (s.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, h);
            return std::make_unique<btCapsuleShape>(r, h);
        }
        case ColliderShape::Kind::None:
            break;
    }
    return nullptr;
}

float Volume(const ColliderShape& s) {
    if (s.skewed) {
        ColliderShape own = s;
        own.skewed = false;
        return Volume(own) * std::fabs(s.axes.Determinant());
    }
    switch (s.kind) {
        case ColliderShape::Kind::Box:
            return 8 * s.halfExtents.x * s.halfExtents.y * s.halfExtents.z;
        case ColliderShape::Kind::Sphere:
            return 4.f / 3.f * Mathf::PI * s.radius * s.radius * s.radius;
        case ColliderShape::Kind::Capsule:
            return Mathf::PI * s.radius * s.radius * (s.height - 2 * s.radius) +
                   4.f / 3.f * Mathf::PI * s.radius * s.radius * s.radius;
        case ColliderShape::Kind::None:
            break;
    }
    return 0;
}

// What an entry was built from, as numbers, checked against what it is built from now: values are
// written over the stored ones in place, so an unchanged entry costs a compare per number and no
// allocation. A change to any of them rebuilds the entry.
class SignatureCheck {
  public:
    explicit SignatureCheck(Signature& stored) : stored_(stored) {}
    template <class... F>
    void Add(F... values) {
        const float vs[] = {static_cast<float>(values)...};
        constexpr size_t n = sizeof...(F);
        if (n_ + n > stored_.size()) stored_.resize(n_ + n, std::numeric_limits<float>::quiet_NaN());
        float* s = stored_.data() + n_;
        for (size_t i = 0; i < n; ++i)
            if (!(s[i] == vs[i])) s[i] = vs[i], changed_ = true;
        n_ += n;
    }
    void AddShape(const ColliderShape& s) {
        Add(static_cast<int>(s.kind), s.halfExtents.x, s.halfExtents.y, s.halfExtents.z, s.radius, s.height,
            static_cast<int>(s.axis));
        if (s.skewed)
            Add(s.axes.x.x, s.axes.x.y, s.axes.x.z, s.axes.y.x, s.axes.y.y, s.axes.y.z, s.axes.z.x,
                s.axes.z.y, s.axes.z.z);
    }
    // True when any number differed from the stored ones (which now hold the new numbers).
    bool Changed() {
        if (n_ != stored_.size()) stored_.resize(n_, 0), changed_ = true;
        return changed_;
    }

  private:
    Signature& stored_;
    size_t n_ = 0;
    bool changed_ = false;
};

// The pose of a point of `t` in the unscaled frame of `ancestor`, from local values only, so that it
// does not wobble with the ancestor's world pose.
void RelativePose(const Transform* t, const Transform* ancestor, Vector3 localPoint, Vector3& pos,
                  Quaternion& rot) {
    Vector3 p = localPoint;
    Quaternion q;
    for (const Transform* cur = t; cur && cur != ancestor; cur = cur->parent()) {
        p = cur->localPosition + cur->localRotation * Vector3::Scale(cur->localScale, p);
        q = cur->localRotation * q;
    }
    // The body's frame carries no scale: the frame object's own scale applies here too, also
    // when the collider sits on that object (an offset centre of a scaled-down part), skew and all.
    if (ancestor) {
        Vector3 scale;
        AffineMap axes;
        p = SkewedAxes(*ancestor, scale, axes) ? axes.Direction(p) : Vector3::Scale(scale, p);
    }
    pos = p;
    rot = q;
}

bool LayerInMask(int layer, int mask) { return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0; }

bool HitsTriggers(QueryTriggerInteraction q) {
    if (q == QueryTriggerInteraction::Ignore) return false;
    if (q == QueryTriggerInteraction::Collide) return true;
    return Physics::queriesHitTriggers;
}

}  // namespace

namespace {
// What the filter needs of an entry, kept in its broadphase proxy's group (the filter below stands
// in for Bullet's own group test, and queries ask only that the group is not zero): Bullet asks
// about every pair of overlapping boxes of moving objects every step, and the proxy is at hand
// where the entry is two objects away.
constexpr int kLayerBits = 31;
constexpr int kLayerValid = 1 << 5;
constexpr int kTrigger = 1 << 6;
constexpr int kDynamic = 1 << 7;
constexpr int kNoContact = 1 << 8;
constexpr int kEntry = 1 << 30;

int FilterGroup(const PhysicsWorld::Entry& e) {
    bool valid = e.layer >= 0 && e.layer < 32;
    return kEntry | (valid ? (e.layer & kLayerBits) | kLayerValid : 0) | (e.trigger ? kTrigger : 0) |
           (e.dynamic ? kDynamic : 0) | (e.noContact ? kNoContact : 0);
}
}  // namespace

// Decides which pairs of objects Bullet looks at: the layer matrix, triggers and who is static.
struct PhysicsFilter : btOverlapFilterCallback {
    PhysicsWorld* world = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // Two solid entries: ShouldCollide from their groups (two solid entries are never parts of
        // one body, which has one compound). A trigger needs the bodies themselves.
        int g0 = p0->m_collisionFilterGroup, g1 = p1->m_collisionFilterGroup;
        if ((g0 & g1 & kEntry) && !((g0 | g1) & kTrigger)) {
            if ((g0 | g1) & kNoContact) return false;
            if ((g0 & g1 & kLayerValid) &&
                ((Physics::settings.ignoredLayerPairs[static_cast<size_t>(g0 & kLayerBits)] >> (g1 & kLayerBits)) & 1u))
                return false;
            return ((g0 | g1) & kDynamic) != 0;
        }
        auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
        auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
        auto* e0 = static_cast<PhysicsWorld::Entry*>(o0->getUserPointer());
        auto* e1 = static_cast<PhysicsWorld::Entry*>(o1->getUserPointer());
        if (!e0 || !e1) return true;  // query objects
        return world->ShouldCollide(*e0, *e1);
    }
};

namespace {
// Bullet predicts the next pose of every dynamic body each step, asleep or not. A sleeping body
// has no velocity, so its prediction is its pose; skipping it halves the cost of a world at rest.
class RestingAwareWorld : public btDiscreteDynamicsWorld {
  public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  protected:
    void predictUnconstraintMotion(btScalar timeStep) override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); i++) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (body->isStaticOrKinematicObject() || !body->isActive()) continue;
            body->applyDamping(timeStep);
            body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
        }
    }
};
}  // namespace

PhysicsWorld::PhysicsWorld() {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<RestingAwareWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                 config_.get());
    // Boxes of sleeping and static objects are not worked out again each step; placing one
    // (PlaceFromTransforms) updates its box at once.
    world_->setForceUpdateAllAabbs(false);
    auto f = std::make_unique<PhysicsFilter>();
    f->world = this;
    world_->getPairCache()->setOverlapFilterCallback(f.get());
    filter_ = std::move(f);
    gContactAddedCallback = &OnContactAdded;
    lastLayerMatrix_ = Physics::settings.ignoredLayerPairs;
    currentWorld = this;
}

PhysicsWorld::~PhysicsWorld() {
    for (Joint* j : joints_) {
        if (j->constraint_) {
            world_->removeConstraint(j->constraint_);
            delete j->constraint_;
            j->constraint_ = nullptr;
        }
        j->registrySlot_ = -1;
    }
    for (auto& [k, e] : bodyEntries_) DestroyEntry(*e);
    for (auto& [k, e] : singleEntries_) DestroyEntry(*e);
    for (Collider* c : colliders_) c->registrySlot_ = -1;
    for (Rigidbody* rb : bodies_) {
        rb->registrySlot_ = -1;
        rb->body_ = nullptr;
    }
    if (currentWorld == this) currentWorld = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() { return currentWorld; }

int PhysicsWorld::bodyCount() const { return world_->getNumCollisionObjects(); }

// ---- registration ----

template <class T>
void PhysicsWorld::AddTo(std::vector<T*>& list, T* item) {
    if (item->registrySlot_ >= 0) return;
    item->registrySlot_ = static_cast<int>(list.size());
    list.push_back(item);
}
template <class T>
void PhysicsWorld::RemoveFrom(std::vector<T*>& list, T* item) {
    int slot = item->registrySlot_;
    if (slot < 0 || slot >= static_cast<int>(list.size()) || list[static_cast<size_t>(slot)] != item) return;
    list[static_cast<size_t>(slot)] = list.back();
    list[static_cast<size_t>(slot)]->registrySlot_ = slot;
    list.pop_back();
    item->registrySlot_ = -1;
}

void PhysicsWorld::Register(Collider* c) {
    AddTo(colliders_, c);
    syncedFrame_ = -1;
    classified_ = false;
}

void PhysicsWorld::Unregister(Collider* c) {
    RemoveFrom(colliders_, c);
    if (auto it = singleEntries_.find(c); it != singleEntries_.end()) {
        DestroyEntry(*it->second);
        singleEntries_.erase(it);
    }
    // A compound that held it keeps a gap until the next sync rebuilds it.
    for (auto& [k, e] : bodyEntries_)
        for (auto& slot : e->colliders)
            if (slot == c) {
                slot = nullptr;
                e->signature.clear();
            }
    for (auto it = pairs_.begin(); it != pairs_.end();)
        it = (it->first.first == c || it->first.second == c) ? pairs_.erase(it) : std::next(it);
    for (auto it = approaching_.begin(); it != approaching_.end();)
        it = (it->first.first == c || it->first.second == c) ? approaching_.erase(it) : std::next(it);
    syncedFrame_ = -1;
    classified_ = false;
}

void PhysicsWorld::Register(Rigidbody* rb) {
    AddTo(bodies_, rb);
    syncedFrame_ = -1;
    classified_ = false;
}

void PhysicsWorld::Unregister(Rigidbody* rb) {
    RemoveFrom(bodies_, rb);
    if (auto it = bodyEntries_.find(rb); it != bodyEntries_.end()) {
        if (rb->body_) {
            rb->velocity_ = FromBt(rb->body_->getLinearVelocity());
            rb->angularVelocity_ = FromBt(rb->body_->getAngularVelocity());
        }
        DestroyEntry(*it->second);
        bodyOrder_.erase(std::find(bodyOrder_.begin(), bodyOrder_.end(), it->second.get()));
        bodyEntries_.erase(it);
    }
    rb->body_ = nullptr;
    // Triggers that moved with it become static until the next sync.
    for (auto& [k, e] : singleEntries_)
        if (e->rb == rb) {
            e->rb = nullptr;
            e->signature.clear();
        }
    wheels_.erase(rb);
    syncedFrame_ = -1;
    classified_ = false;
}

void PhysicsWorld::Register(Joint* j) {
    AddTo(joints_, j);
    syncedFrame_ = -1;
    classified_ = false;
}

void PhysicsWorld::Unregister(Joint* j) {
    RemoveFrom(joints_, j);
    if (j->constraint_) {
        world_->removeConstraint(j->constraint_);
        delete j->constraint_;
        j->constraint_ = nullptr;
    }
    j->builtFor_[0] = j->builtFor_[1] = nullptr;
}

// ---- bodies ----

bool PhysicsWorld::ShouldCollide(const Entry& a, const Entry& b) const {
    if (a.noContact || b.noContact) return false;
    if (a.rb && a.rb == b.rb) return false;
    if (Physics::GetIgnoreLayerCollision(a.layer, b.layer)) return false;
    if (a.trigger || b.trigger) return a.rb || b.rb;
    return a.dynamic || b.dynamic;
}

void PhysicsWorld::DestroyEntry(Entry& e) {
    ++entryGeneration_;
    if (!e.body) return;
    btRigidBody* b = e.body.get();
    for (Joint* j : joints_)
        if (j->constraint_ && (j->builtFor_[0] == b || j->builtFor_[1] == b)) {
            world_->removeConstraint(j->constraint_);
            delete j->constraint_;
            j->constraint_ = nullptr;
            j->builtFor_[0] = j->builtFor_[1] = nullptr;
        }
    // Bodies asleep on it would stay asleep in the air: wake them.
    for (int i = 0, n = dispatcher_->getNumManifolds(); i < n; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject* other = m->getBody0() == b   ? m->getBody1()
                                         : m->getBody1() == b ? m->getBody0()
                                                              : nullptr;
        if (other) const_cast<btCollisionObject*>(other)->activate(true);
    }
    world_->removeRigidBody(b);
    if (e.rb && e.rb->body_ == b) e.rb->body_ = nullptr;
    e.body.reset();
    e.compound.reset();
    e.shapes.clear();
    e.placed = false;
    e.gravitySet = false;
}

void PhysicsWorld::AddToWorld(Entry& e) {
    world_->addRigidBody(e.body.get(), FilterGroup(e), btBroadphaseProxy::AllFilter);
}

void PhysicsWorld::BuildEntry(Entry& e) {
    Vector3 keepV, keepW;
    bool hadBody = false;
    if (e.body && !e.single) {
        keepV = FromBt(e.body->getLinearVelocity());
        keepW = FromBt(e.body->getAngularVelocity());
        hadBody = true;
    } else if (e.rb && !e.single) {
        keepV = e.rb->velocity_;
        keepW = e.rb->angularVelocity_;
        hadBody = true;
    }
    DestroyEntry(e);  // also marks the pairs' remembered objects as stale

    Rigidbody* rb = e.rb;
    bool bodyCompound = rb && !e.single;
    const Transform* frameT = bodyCompound ? rb->transform() : e.single->transform();
    e.trigger = e.single && e.single->isTrigger;
    e.dynamic = bodyCompound && !rb->isKinematic;
    e.layer = frameT->gameObject()->layer;
    e.noContact =
        bodyCompound && (!rb->detectCollisions || std::none_of(e.colliders.begin(), e.colliders.end(),
                                                               [](Collider* c) { return c != nullptr; }));
    // Solid colliders' poses in the body's frame; the body's origin is its centre of mass.
    struct Child {
        Collider* c;
        ColliderShape shape;
        Vector3 pos;
        Quaternion rot;
    };
    std::vector<Child> kids;
    Vector3 weighted;
    float volume = 0;
    for (Collider* c : e.colliders) {
        if (!c) continue;
        Child k{c, c->Shape(), {}, {}};
        RelativePose(c->transform(), frameT, c->ShapeCenter(), k.pos, k.rot);
        float v = Volume(k.shape);
        weighted += k.pos * v;
        volume += v;
        kids.push_back(k);
    }
    if (bodyCompound) {
        rb->autoCenterOfMass_ = volume > 0 ? weighted / volume : Vector3{};
        e.com = rb->centerOfMass();
    } else {
        e.com = {};
    }
    std::vector<Collider*> ordered;
    e.childPoses.clear();
    for (auto& k : kids) {
        auto shape = MakeShape(k.shape);
        if (!shape) continue;
        e.childPoses.emplace_back(ToBt(k.rot), ToBt(k.pos - e.com));
        e.shapes.push_back(std::move(shape));
        ordered.push_back(k.c);
    }
    e.colliders = ordered;
    btCollisionShape* shape = nullptr;
    if (e.shapes.empty()) {
        // A body with no solid collider still moves; it just touches nothing.
        e.shapes.push_back(std::make_unique<btSphereShape>(0.01f));
        shape = e.shapes.back().get();
    } else if (e.dynamic && e.shapes.size() == 1 && e.childPoses[0] == btTransform::getIdentity()) {
        shape = e.shapes[0].get();
    } else {
        e.compound = std::make_unique<btCompoundShape>(e.shapes.size() > 8);
        for (size_t i = 0; i < e.shapes.size(); ++i)
            e.compound->addChildShape(e.childPoses[i], e.shapes[i].get());
        shape = e.compound.get();
    }

    float mass = e.dynamic ? std::max(rb->mass, 1e-6f) : 0.f;
    btVector3 inertia(0, 0, 0);
    if (e.dynamic) {
        if (e.noContact)
            inertia = btVector3(mass, mass, mass);
        else
            shape->calculateLocalInertia(mass, inertia);
    }
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_friction = 0.6f;
    info.m_restitution = 0;
    info.m_linearDamping = 0;
    info.m_angularDamping = 0;
    e.body = std::make_unique<btRigidBody>(info);
    btRigidBody* b = e.body.get();
    b->setUserPointer(&e);
    int flags = b->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    bool movesWithBody = rb && (!e.dynamic);
    if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (movesWithBody) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    b->setCollisionFlags(flags);
    if (movesWithBody) b->setActivationState(DISABLE_DEACTIVATION);
    if (e.dynamic) {
        b->setFlags(b->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        RigidbodyConstraints k = rb->constraints;
        b->setLinearFactor(btVector3(Has(k, RigidbodyConstraints::FreezePositionX) ? 0 : 1,
                                     Has(k, RigidbodyConstraints::FreezePositionY) ? 0 : 1,
                                     Has(k, RigidbodyConstraints::FreezePositionZ) ? 0 : 1));
        b->setAngularFactor(btVector3(Has(k, RigidbodyConstraints::FreezeRotationX) ? 0 : 1,
                                      Has(k, RigidbodyConstraints::FreezeRotationY) ? 0 : 1,
                                      Has(k, RigidbodyConstraints::FreezeRotationZ) ? 0 : 1));
        float t = std::sqrt(2 * std::max(Physics::sleepThreshold, 0.f));
        b->setSleepingThresholds(t, t);
    }
    // Place it now, so that its first contacts and queries see it where it is.
    Vector3 pos = frameT->position();
    Quaternion rot = frameT->rotation();
    btTransform xf(ToBt(rot), ToBt(pos + rot * e.com));
    b->setWorldTransform(xf);
    b->setInterpolationWorldTransform(xf);
    e.placed = false;
    if (bodyCompound) {
        rb->body_ = b;
        if (e.dynamic && hadBody) {
            b->setLinearVelocity(ToBt(keepV) * b->getLinearFactor());
            b->setAngularVelocity(ToBt(keepW) * b->getAngularFactor());
        }
    }
    AddToWorld(e);
}

btRigidBody* PhysicsWorld::BodyOf(Rigidbody* rb) {
    if (!rb) return nullptr;
    if (!rb->body_) Sync();
    return rb->body_;
}

void PhysicsWorld::Sync() {
    // Which collider belongs to which body (by the body's place in bodies_); the lists and their
    // room are kept from step to step.
    if (!classified_ || classifiedVersion_ != HierarchyVersion()) {
        // The body each collider moves with changes only with registrations and parents.
        classes_.clear();
        rbOf_.clear();
        for (Collider* c : colliders_) {
            Rigidbody* rb = c->attachedRigidbody();
            if (rb && rb->registrySlot_ < 0) rb = nullptr;
            classes_.push_back({c, rb, dynamic_cast<WheelCollider*>(c),
                                c->Shape().kind == ColliderShape::Kind::None, c->isTrigger});
            rbOf_[c] = rb;
        }
        classified_ = true;
        classifiedVersion_ = HierarchyVersion();
        listed_ = false;
    }
    // Which collider belongs to which body (by the body's place in bodies_), made again only when
    // the classification or a collider's isTrigger changed: a step of a world at rest checks one
    // flag a collider.
    for (auto& k : classes_)
        if (k.trigger != k.collider->isTrigger) {
            k.trigger = k.collider->isTrigger;
            listed_ = false;
        }
    if (!listed_) {
        if (solids_.size() < bodies_.size()) solids_.resize(bodies_.size());
        for (auto& l : solids_) l.clear();
        singles_.clear();
        wheels_.clear();
        for (auto& [c, rb, wheel, shapeless, trigger] : classes_) {
            if (wheel) {
                if (rb) wheels_[rb].push_back(wheel);
                continue;
            }
            if (shapeless) continue;
            if (trigger || !rb)
                singles_.push_back({c, rb});
            else
                solids_[static_cast<size_t>(rb->registrySlot_)].push_back(c);
        }
        listed_ = true;
        ++listing_;
    }

    for (Rigidbody* rb : bodies_) {
        // A built body carries its entry; only a new one is looked up by key.
        Entry* ep = rb->body_ ? static_cast<Entry*>(rb->body_->getUserPointer()) : nullptr;
        if (!ep || ep->rb != rb) {
            auto& slot = bodyEntries_[rb];
            if (!slot) {
                slot = std::make_unique<Entry>();
                slot->rb = rb;
                slot->frame = rb->transform();
                bodyOrder_.push_back(slot.get());
            }
            ep = slot.get();
        }
        Entry& e = *ep;
        const auto& found = solids_[static_cast<size_t>(rb->registrySlot_)];
        SignatureCheck sig(e.signature);
        sig.Add(rb->isKinematic, rb->detectCollisions, rb->mass, static_cast<int>(rb->constraints),
                rb->gameObject()->layer);
        if (rb->centerOfMass_) sig.Add(rb->centerOfMass_->x, rb->centerOfMass_->y, rb->centerOfMass_->z);
        Transform* bodyT = e.frame;
        // The lists are made again only when a registration, a parent or a trigger flag changed.
        bool sameColliders = e.collidersListing == listing_ || found == e.colliders;
        if (sameColliders) e.collidersListing = listing_;
        bool changed = sig.Changed() || !e.body || !sameColliders;
        // A sleeping body whose own transform stayed as it was keeps its colliders as they were
        // built; it is checked again once something wakes it.
        bool asleep = !changed && e.dynamic && e.placed && !e.body->isActive() &&
                      bodyT->localPosition == e.lastLocalPos && bodyT->localRotation == e.lastLocalRot &&
                      bodyT->parent() == e.lastParent && bodyT->localScale == e.shapesCheckedAtScale;
        if (!asleep) {
            SignatureCheck shapes(e.shapeSignature);
            for (Collider* c : found) {
                shapes.AddShape(c->Shape());
                Vector3 p;
                Quaternion q;
                RelativePose(c->transform(), bodyT, c->ShapeCenter(), p, q);
                shapes.Add(p.x, p.y, p.z, q.x, q.y, q.z, q.w);
            }
            changed = shapes.Changed() || changed;
            e.shapesCheckedAtScale = bodyT->localScale;
        }
        if (changed) {
            e.colliders = found;
            BuildEntry(e);
        }
    }
    for (auto& [c, rb] : singles_) {
        auto& slot = singleEntries_[c];
        if (!slot) {
            slot = std::make_unique<Entry>();
            slot->single = c;
        }
        Entry& e = *slot;
        e.seen = true;
        SignatureCheck sig(e.signature);
        sig.AddShape(c->Shape());
        Vector3 sc = Vector3::Scale(c->ShapeCenter(), c->transform()->lossyScale());
        sig.Add(sc.x, sc.y, sc.z, c->isTrigger, c->gameObject()->layer, rb != nullptr);
        if (sig.Changed() || !e.body || e.rb != rb) {
            e.rb = rb;
            e.colliders = {c};
            BuildEntry(e);
        }
    }
    for (auto it = singleEntries_.begin(); it != singleEntries_.end();) {
        if (!it->second->seen) {
            DestroyEntry(*it->second);
            it = singleEntries_.erase(it);
        } else {
            it->second->seen = false;
            ++it;
        }
    }

    if (Physics::settings.ignoredLayerPairs != lastLayerMatrix_) {
        // New pairs go through the filter again; old ones are dropped with their contacts.
        lastLayerMatrix_ = Physics::settings.ignoredLayerPairs;
        for (auto& [k, e] : bodyEntries_)
            if (e->body) world_->removeRigidBody(e->body.get()), AddToWorld(*e);
        for (auto& [k, e] : singleEntries_)
            if (e->body) world_->removeRigidBody(e->body.get()), AddToWorld(*e);
    }
    RefreshJoints();
    PlaceFromTransforms();
    // A step works out the boxes of what moves itself; a query between steps needs them now.
    if (!stepping_) world_->updateAabbs();
    syncedFrame_ = Time::frameCount;
    syncedStep_ = Time::fixedStepCount;
}

void PhysicsWorld::PlaceFromTransforms() {
    kinematicMoves_.clear();
    for (Entry* ep : bodyOrder_) {
        Entry& e = *ep;
        Rigidbody* rb = e.rb;
        if (!e.body) continue;
        Transform* t = e.frame;
        btRigidBody* b = e.body.get();
        if (rb->movePosition_ || rb->moveRotation_) {
            Vector3 p = rb->movePosition_ ? *rb->movePosition_ : t->position();
            Quaternion q = rb->moveRotation_ ? *rb->moveRotation_ : t->rotation();
            btTransform xf(ToBt(q), ToBt(p + q * e.com));
            b->setWorldTransform(xf);
            world_->updateSingleAabb(b);
            if (!e.dynamic) kinematicMoves_.push_back(&e);
            if (e.dynamic) {
                // A dynamic body is placed there at once.
                t->SetPosition(p);
                t->SetRotation(q);
                b->setInterpolationWorldTransform(xf);
                b->activate(true);
                rb->movePosition_.reset();
                rb->moveRotation_.reset();
                e.lastLocalPos = t->localPosition;
                e.lastLocalRot = t->localRotation;
                e.lastParent = t->parent();
                e.placed = true;
            }
            continue;
        }
        bool moved = !e.placed || t->localPosition != e.lastLocalPos || t->localRotation != e.lastLocalRot ||
                     t->parent() != e.lastParent;
        if (!moved && e.dynamic) continue;
        Vector3 p = t->position();
        Quaternion q = t->rotation();
        if (!e.dynamic && e.placed && p == e.lastWorldPos && q == e.lastWorldRot) continue;
        btTransform xf(ToBt(q), ToBt(p + q * e.com));
        b->setWorldTransform(xf);
        world_->updateSingleAabb(b);
        // Kinematic bodies keep their previous pose as the start of the step, so Bullet sees them move.
        if (e.dynamic || !e.placed) b->setInterpolationWorldTransform(xf);
        if (e.dynamic) b->activate(true);
        e.lastLocalPos = t->localPosition;
        e.lastLocalRot = t->localRotation;
        e.lastParent = t->parent();
        e.lastWorldPos = p;
        e.lastWorldRot = q;
        e.placed = true;
    }
    for (auto& [key, ep] : singleEntries_) {
        Entry& e = *ep;
        if (!e.body) continue;
        Transform* t = e.single->transform();
        Vector3 p = t->position();
        Quaternion q = t->rotation();
        if (e.placed && p == e.lastWorldPos && q == e.lastWorldRot) continue;
        btTransform xf(ToBt(q), ToBt(p));
        e.body->setWorldTransform(xf);
        world_->updateSingleAabb(e.body.get());
        if (!e.rb || !e.placed) e.body->setInterpolationWorldTransform(xf);
        e.lastWorldPos = p;
        e.lastWorldRot = q;
        e.placed = true;
    }
}

void PhysicsWorld::ApplyBodyForces(float dt) {
    btVector3 g = ToBt(Physics::gravity);
    for (Entry* ep : bodyOrder_) {
        Entry& e = *ep;
        Rigidbody* rb = e.rb;
        btRigidBody* b = e.body.get();
        if (!b || !e.dynamic) {
            if (rb->pushPending_) {
                rb->force_ = rb->torque_ = rb->impulse_ = rb->angularImpulse_ = {};
                rb->velocityChange_ = rb->angularVelocityChange_ = rb->acceleration_ =
                    rb->angularAcceleration_ = {};
                rb->pushPending_ = false;
            }
            continue;
        }
        bool pushed = rb->pushPending_ &&
                      (rb->force_ != Vector3{} || rb->torque_ != Vector3{} || rb->impulse_ != Vector3{} ||
                       rb->angularImpulse_ != Vector3{} || rb->velocityChange_ != Vector3{} ||
                       rb->angularVelocityChange_ != Vector3{} || rb->acceleration_ != Vector3{} ||
                       rb->angularAcceleration_ != Vector3{});
        if (rb->pushPending_ && !pushed) rb->pushPending_ = false;
        // Bullet gives a sleeping body no gravity; it gets its own once it wakes.
        if (!pushed && !rb->sleepRequested_ && !b->isActive()) continue;
        btVector3 wantGravity = rb->useGravity ? g : btVector3(0, 0, 0);
        if (!e.gravitySet || wantGravity != e.gravity) {
            b->setGravity(wantGravity);
            e.gravity = wantGravity;
            e.gravitySet = true;
        }
        if (pushed) {
            b->activate(true);
            b->applyCentralImpulse(ToBt(rb->impulse_));
            b->applyTorqueImpulse(ToBt(rb->angularImpulse_));
            b->setLinearVelocity(b->getLinearVelocity() + ToBt(rb->velocityChange_) * b->getLinearFactor());
            b->setAngularVelocity(b->getAngularVelocity() +
                                  ToBt(rb->angularVelocityChange_) * b->getAngularFactor());
            b->applyCentralForce(ToBt(rb->force_ + rb->acceleration_ * rb->mass));
            btVector3 torque = ToBt(rb->torque_);
            if (rb->angularAcceleration_ != Vector3{}) {
                btMatrix3x3 inv = b->getInvInertiaTensorWorld();
                if (std::fabs(inv.determinant()) > 1e-12f)
                    torque += inv.inverse() * ToBt(rb->angularAcceleration_);
            }
            b->applyTorque(torque);
            rb->force_ = rb->torque_ = rb->impulse_ = rb->angularImpulse_ = {};
            rb->velocityChange_ = rb->angularVelocityChange_ = rb->acceleration_ =
                rb->angularAcceleration_ = {};
            rb->pushPending_ = false;
        }
        if (rb->sleepRequested_) {
            rb->sleepRequested_ = false;
            if (!pushed) {
                b->setLinearVelocity(btVector3(0, 0, 0));
                b->setAngularVelocity(btVector3(0, 0, 0));
                b->forceActivationState(ISLAND_SLEEPING);
            }
        }
        if (!b->isActive()) continue;
        // Drag as the system's scripts expect it: v *= 1 / (1 + dt * drag).
        if (rb->drag > 0) b->setLinearVelocity(b->getLinearVelocity() * (1.f / (1.f + dt * rb->drag)));
        if (rb->angularDrag > 0)
            b->setAngularVelocity(b->getAngularVelocity() * (1.f / (1.f + dt * rb->angularDrag)));
    }
}

void PhysicsWorld::StepWheels(float dt) {
    float gMag = Physics::gravity.magnitude();
    for (auto& [rbKey, list] : wheels_) {
        auto* rb = const_cast<Rigidbody*>(rbKey);
        auto it = bodyEntries_.find(rb);
        btRigidBody* b = it != bodyEntries_.end() && it->second->dynamic ? it->second->body.get() : nullptr;
        struct Contact {
            WheelCollider* w;
            Hit ground;
            float force;
        };
        std::vector<Contact> contacts;
        int active = 0;
        for (WheelCollider* w : list)
            if (w->isActiveAndEnabled()) ++active;
        // First every wheel's ground and spring, then every tyre from the same body state, so that a
        // symmetric car stays symmetric whatever order its wheels come in.
        for (WheelCollider* w : list) {
            if (!w->isActiveAndEnabled()) continue;
            w->sprungMass_ = active ? rb->mass / static_cast<float>(active) : 0;
            Transform* t = w->transform();
            Vector3 up = t->rotation() * Vector3::up();
            Vector3 top = t->TransformPoint(w->center);
            float radius = std::max(w->radius, 1e-3f);
            float travel = std::max(w->suspensionDistance, 0.f);
            int wheelLayer = w->gameObject()->layer;
            int mask = 0;
            for (int l = 0; l < 32; ++l)
                if (!Physics::GetIgnoreLayerCollision(wheelLayer, l) && l != 2) mask |= 1 << l;
            const Hit* ground = nullptr;
            auto hits = RayHits(top, -up, travel + radius, mask, QueryTriggerInteraction::Ignore);
            for (const Hit& h : hits)
                if (h.collider->attachedRigidbody() != rb) {
                    ground = &h;
                    break;
                }
            w->grounded_ = ground != nullptr && b != nullptr;
            if (!w->grounded_) {
                w->compression_ = 0;
                w->hit_ = {};
                float inertia = std::max(0.5f * std::max(w->mass, 1e-3f) * radius * radius, 1e-4f);
                w->omega_ += w->motorTorque / inertia * dt;
                float resist =
                    (std::fabs(w->brakeTorque) + w->wheelDampingRate * std::fabs(w->omega_)) * dt / inertia;
                w->omega_ =
                    std::fabs(w->omega_) <= resist ? 0.f : w->omega_ - std::copysign(resist, w->omega_);
                continue;
            }
            float x = std::clamp(travel - (ground->distance - radius), 0.f, travel);
            float xdot = (x - w->compression_) / dt;
            w->compression_ = x;
            const JointSpring& sp = w->suspensionSpring;
            float force =
                w->sprungMass_ * gMag + sp.spring * (x - sp.targetPosition * travel) + sp.damper * xdot;
            contacts.push_back({w, *ground, std::max(force, 0.f)});
        }
        if (!b || contacts.empty()) {
            for (WheelCollider* w : list) {
                w->rpm_ = w->omega_ * 60.f / (2 * Mathf::PI);
                w->spinAngle_ = std::fmod(w->spinAngle_ + w->omega_ * dt * Mathf::Rad2Deg, 360.f);
            }
            continue;
        }
        b->activate(true);
        btVector3 com = b->getCenterOfMassPosition();
        float share = static_cast<float>(contacts.size());
        std::vector<std::pair<btVector3, btVector3>>
            impulses;  // impulse, point relative to the centre of mass
        for (Contact& c : contacts) {
            WheelCollider* w = c.w;
            float radius = std::max(w->radius, 1e-3f);
            float inertia = std::max(0.5f * std::max(w->mass, 1e-3f) * radius * radius, 1e-4f);
            Vector3 up = w->transform()->rotation() * Vector3::up();
            btVector3 at = ToBt(c.ground.point) - com;
            impulses.emplace_back(ToBt(up * (c.force * dt)), at);

            // The tyre: grip along and across the wheel, up to the road's friction.
            Vector3 n = c.ground.normal;
            Vector3 fwd =
                Quaternion::AngleAxis(w->steerAngle, up) * (w->transform()->rotation() * Vector3::forward());
            Vector3 fwdG = (fwd - n * Vector3::Dot(fwd, n)).normalized();
            Vector3 sideG = Vector3::Cross(n, fwdG).normalized();
            Vector3 vc = FromBt(b->getVelocityInLocalPoint(at));
            float vLong = Vector3::Dot(vc, fwdG);
            float vLat = Vector3::Dot(vc, sideG);
            // Each wheel moves its share of the body.
            float dLong = b->computeImpulseDenominator(ToBt(c.ground.point), ToBt(fwdG)) * share;
            float dLat = b->computeImpulseDenominator(ToBt(c.ground.point), ToBt(sideG)) * share;

            float omega0 = w->omega_ + w->motorTorque / inertia * dt;
            float brake = (std::fabs(w->brakeTorque) + w->wheelDampingRate * std::fabs(omega0)) * dt;
            // Rolling: wheel and body turn together; the brake slows the pair.
            float jFree = (omega0 * radius - vLong) / (radius * radius / inertia + dLong);
            float omegaFree = omega0 - jFree * radius / inertia;
            float pairInertia = inertia + (dLong > 0 ? radius * radius / dLong : 0.f);
            float slow = brake / pairInertia;
            float omegaRoll = std::fabs(omegaFree) <= slow ? 0.f : omegaFree - std::copysign(slow, omegaFree);
            float jl = dLong > 0 ? (omegaRoll * radius - vLong) / dLong : 0.f;
            float js = dLat > 0 ? -vLat / dLat : 0.f;

            const PhysicMaterial& road = MaterialOf(c.ground.collider);
            float muS = std::max(road.staticFriction, 0.f);
            float muK = std::max(road.dynamicFriction, 0.f);
            float limL = muS * c.force * dt * std::max(w->forwardFriction.stiffness, 0.f);
            float limS = muS * c.force * dt * std::max(w->sidewaysFriction.stiffness, 0.f);
            auto ratio = [](float j, float lim) {
                return lim > 0 ? (j / lim) * (j / lim) : (j != 0 ? 1e12f : 0.f);
            };
            float e = std::sqrt(ratio(jl, limL) + ratio(js, limS));
            float slipL = 0, slipS = 0;
            if (e > 1) {
                // Sliding: kinetic friction in the direction the grip was asked for; the brake then
                // acts on the wheel alone.
                float k = (muS > 0 ? muK / muS : 0.f) / e;
                jl *= k;
                js *= k;
                float omega = omega0 - jl * radius / inertia;
                float s2 = brake / inertia;
                w->omega_ = std::fabs(omega) <= s2 ? 0.f : omega - std::copysign(s2, omega);
                slipL = omega0 * radius - vLong;
                slipS = vLat;
            } else {
                w->omega_ = omegaRoll;
            }
            impulses.emplace_back(ToBt(fwdG * jl + sideG * js), at);
            w->hit_.point = c.ground.point;
            w->hit_.normal = n;
            w->hit_.forwardDir = fwdG;
            w->hit_.sidewaysDir = sideG;
            w->hit_.force = c.force;
            w->hit_.forwardSlip = slipL;
            w->hit_.sidewaysSlip = slipS;
            w->hit_.collider = c.ground.collider;
        }
        for (auto& [j, at] : impulses) b->applyImpulse(j, at);
        for (WheelCollider* w : list) {
            w->rpm_ = w->omega_ * 60.f / (2 * Mathf::PI);
            w->spinAngle_ = std::fmod(w->spinAngle_ + w->omega_ * dt * Mathf::Rad2Deg, 360.f);
        }
    }
}

void PhysicsWorld::WriteBack() {
    for (Entry* ep : kinematicMoves_) {
        Entry& e = *ep;
        Rigidbody* rb = e.rb;
        if (!e.body || (!rb->movePosition_ && !rb->moveRotation_)) continue;
        Transform* t = rb->transform();
        if (rb->movePosition_) t->SetPosition(*rb->movePosition_);
        if (rb->moveRotation_) t->SetRotation(*rb->moveRotation_);
        rb->movePosition_.reset();
        rb->moveRotation_.reset();
        e.lastWorldPos = t->position();
        e.lastWorldRot = t->rotation();
    }
    kinematicMoves_.clear();
    // The bodies Bullet moved are the awake dynamic ones, taken in Bullet's own order (a body's
    // parent body before it when it was added first). A motion state a body would tell the same,
    // at the cost of an interpolated pose each that nothing reads.
    const auto& moving = world_->getNonStaticRigidBodies();
    for (int i = 0, n = moving.size(); i < n; ++i) {
        btRigidBody* b = moving[i];
        if (!b->isActive()) continue;
        auto* ep = static_cast<Entry*>(b->getUserPointer());
        if (!ep || !ep->dynamic || ep->body.get() != b) continue;
        Entry& e = *ep;
        Rigidbody* rb = e.rb;
        Transform* t = e.frame;
        btVector3 w = b->getAngularVelocity();
        float maxW = std::max(rb->maxAngularVelocity, 0.f);
        if (btScalar spin = w.length(); spin > maxW && spin > 0) b->setAngularVelocity(w * (maxW / spin));
        const btTransform& xf = b->getWorldTransform();
        Quaternion q = Unit(FromBt(xf.getRotation()));
        Vector3 p = FromBt(xf.getOrigin()) - q * e.com;
        t->SetPosition(p);
        // What SetRotation does for an object at the root, without its call.
        if (t->parent())
            t->SetRotation(q);
        else
            t->localRotation = Unit(q);
        e.lastLocalPos = t->localPosition;
        e.lastLocalRot = t->localRotation;
        e.lastParent = t->parent();
        e.placed = true;
    }
}

void PhysicsWorld::RefreshJoints() {
    for (Joint* j : joints_) {
        auto* own = j->GetComponent<Rigidbody>();
        btRigidBody* a = own ? own->body_ : nullptr;
        Rigidbody* other = j->connectedBody.get();
        btRigidBody* b = other ? other->body_ : nullptr;
        if (a == j->builtFor_[0] && b == j->builtFor_[1] && (j->constraint_ || !a)) continue;
        if (j->constraint_) {
            world_->removeConstraint(j->constraint_);
            delete j->constraint_;
            j->constraint_ = nullptr;
        }
        j->builtFor_[0] = a;
        j->builtFor_[1] = b;
        if (!a || (other && !b)) continue;
        j->constraint_ = j->MakeConstraint(*this);
        if (j->constraint_) world_->addConstraint(j->constraint_, !j->enableCollision);
    }
}

// ---- stepping ----

void PhysicsWorld::FixedStep(float dt) {
    if (Physics::autoSimulation) Simulate(dt);
}

void PhysicsWorld::Simulate(float dt) {
    if (dt <= 0 || stepping_) return;
    stepping_ = true;
    Sync();
    ApplyBodyForces(dt);
    for (Joint* j : std::vector<Joint*>(joints_)) World::Guard(j, "joint", [&] { j->BeforeStep(*this, dt); });
    StepWheels(dt);
    for (Entry* e : bodyOrder_)
        if (e->body) e->preStepVelocity = FromBt(e->body->getLinearVelocity());
    btContactSolverInfo& info = world_->getSolverInfo();
    info.m_numIterations = std::max(1, Physics::defaultSolverIterations);
    info.m_restitutionVelocityThreshold = std::max(Physics::bounceThreshold, 0.f);
    world_->stepSimulation(dt, 0, dt);
    WriteBack();
    for (Joint* j : std::vector<Joint*>(joints_)) World::Guard(j, "joint", [&] { j->AfterStep(*this, dt); });
    syncedFrame_ = Time::frameCount;
    syncedStep_ = Time::fixedStepCount;
    stepping_ = false;
    ReportContacts();
}

// ---- callbacks ----

namespace {

struct Found {
    Ref<Collider> a, b;
    const btCollisionObject* objA = nullptr;
    const btCollisionObject* objB = nullptr;
    bool trigger = false;
    std::vector<ContactPoint> contactsA;  // normals pointing into a
    Vector3 impulseOnA;
    Vector3 vA, vB;
};

// The behaviours of an object (those not being destroyed), in component order.
void AddBehaviours(const GameObject* go, std::vector<Ref<Behaviour>>& out) {
    for (const auto& c : go->components())
        if (Behaviour* b = CastByClass<Behaviour>(c.get()); b && !c->IsDestroyRequested())
            out.emplace_back(b);
}

std::vector<Ref<Behaviour>> Listeners(Collider* c) {
    std::vector<Ref<Behaviour>> out;
    GameObject* own = c->gameObject();
    AddBehaviours(own, out);
    if (Rigidbody* rb = c->attachedRigidbody(); rb && rb->gameObject() != own) AddBehaviours(rb->gameObject(), out);
    return out;
}

Collision MakeCollision(const Found& f, bool forA) {
    Collision c;
    Collider* other = forA ? f.b.get() : f.a.get();
    Rigidbody* orb = other ? other->attachedRigidbody() : nullptr;
    c.collider = other;
    c.rigidbody = orb;
    c.gameObject = orb ? orb->gameObject() : other ? other->gameObject() : nullptr;
    c.relativeVelocity = forA ? f.vB - f.vA : f.vA - f.vB;
    c.impulse = forA ? f.impulseOnA : -f.impulseOnA;
    for (const ContactPoint& p : f.contactsA) {
        ContactPoint q = p;
        if (!forA) {
            q.normal = -p.normal;
            std::swap(q.thisCollider, q.otherCollider);
        }
        c.contacts.push_back(q);
    }
    return c;
}

enum class Phase { Enter, Stay, Exit };

void Deliver(const Found& f, Phase phase) {
    Collider* a = f.a.get();
    Collider* b = f.b.get();
    if (!a || !b) return;
    for (int side = 0; side < 2; ++side) {
        Collider* self = side == 0 ? a : b;
        Collider* other = side == 0 ? b : a;
        if (!f.a || !f.b || !self->gameObject()->activeInHierarchy()) continue;
        auto listeners = Listeners(self);
        if (listeners.empty()) continue;
        if (f.trigger) {
            for (auto& r : listeners)
                if (Behaviour* h = r.get())
                    World::Guard(h, "trigger callback", [&] {
                        if (phase == Phase::Enter)
                            h->OnTriggerEnter(other);
                        else if (phase == Phase::Stay)
                            h->OnTriggerStay(other);
                        else
                            h->OnTriggerExit(other);
                    });
        } else {
            Collision c = MakeCollision(f, side == 0);
            for (auto& r : listeners)
                if (Behaviour* h = r.get())
                    World::Guard(h, "collision callback", [&] {
                        if (phase == Phase::Enter)
                            h->OnCollisionEnter(c);
                        else if (phase == Phase::Stay)
                            h->OnCollisionStay(c);
                        else
                            h->OnCollisionExit(c);
                    });
        }
    }
}

}  // namespace

const btCollisionObject* PhysicsWorld::ObjectOf(const Collider* c) const {
    if (auto it = singleEntries_.find(c); it != singleEntries_.end()) return it->second->body.get();
    auto known = rbOf_.find(c);
    Rigidbody* rb = known != rbOf_.end() ? known->second : nullptr;
    auto it = rb ? bodyEntries_.find(rb) : bodyEntries_.end();
    return it != bodyEntries_.end() ? it->second->body.get() : nullptr;
}

bool PhysicsWorld::Resting(const PairKey& key, const PairState& state) const {
    // The objects seen last time are still the colliders' own unless an entry was built or
    // destroyed since (which would also have freed them).
    bool known = state.generation == entryGeneration_;
    const btCollisionObject* o0 = known ? state.objA : ObjectOf(key.first);
    const btCollisionObject* o1 = known ? state.objB : ObjectOf(key.second);
    if (!o0 || !o1 || o0->isActive() || o1->isActive()) return false;
    auto* e0 = static_cast<const Entry*>(o0->getUserPointer());
    auto* e1 = static_cast<const Entry*>(o1->getUserPointer());
    return e0 && e1 && ShouldCollide(*e0, *e1);
}

void PhysicsWorld::ReportContacts() {
    std::unordered_map<PairKey, Found, PairHash> now;
    std::unordered_map<PairKey, std::pair<Vector3, Vector3>, PairHash> near;
    int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        // Most pairs of overlapping boxes have no contact point: nothing to read of their objects.
        if (m->getNumContacts() == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        // Nothing moves here: the pair's contacts stay as they were (see Resting), without a
        // callback each step.
        if (!o0->isActive() && !o1->isActive()) continue;
        auto* e0 = static_cast<Entry*>(o0->getUserPointer());
        auto* e1 = static_cast<Entry*>(o1->getUserPointer());
        if (!e0 || !e1 || !ShouldCollide(*e0, *e1)) continue;
        bool trigger = e0->trigger || e1->trigger;
        for (int k = 0; k < m->getNumContacts(); ++k) {
            btManifoldPoint& p = m->getContactPoint(k);
            Collider* c0 = ChildCollider(e0, p.m_index0);
            Collider* c1 = ChildCollider(e1, p.m_index1);
            if (!c0 || !c1) continue;
            if (!trigger) ApplyMaterial(p, o0, o1, c0, c1);
            bool swap = c1 < c0;
            PairKey key = swap ? PairKey(c1, c0) : PairKey(c0, c1);
            Entry* ea = swap ? e1 : e0;
            Entry* eb = swap ? e0 : e1;
            Vector3 vA = ea->dynamic ? ea->preStepVelocity : Vector3{};
            Vector3 vB = eb->dynamic ? eb->preStepVelocity : Vector3{};
            if (p.getDistance() > (trigger ? 0.f : 0.01f)) {
                // Not touching yet, but Bullet already slows the bodies for this contact: the speed
                // they meet at is the one they had now.
                if (!trigger) near.try_emplace(key, vA, vB);
                continue;
            }
            Found& f = now[key];
            if (!f.a) {
                f.a = swap ? c1 : c0;
                f.b = swap ? c0 : c1;
                f.trigger = trigger;
                f.objA = swap ? o1 : o0;
                f.objB = swap ? o0 : o1;
                f.vA = vA;
                f.vB = vB;
            }
            if (!trigger) {
                // Bullet's normal points from body 1 towards body 0.
                Vector3 nrm = FromBt(p.m_normalWorldOnB);
                if (swap) nrm = -nrm;
                ContactPoint cp;
                cp.point = FromBt(swap ? p.getPositionWorldOnB() : p.getPositionWorldOnA());
                cp.normal = nrm;
                cp.separation = p.getDistance();
                cp.thisCollider = f.a;
                cp.otherCollider = f.b;
                f.contactsA.push_back(cp);
                f.impulseOnA += nrm * p.getAppliedImpulse();
            }
        }
    }

    // Callbacks go out pair by pair in the colliders' order, touching pairs before ended ones.
    std::vector<std::pair<Found, Phase>> events;
    events.reserve(now.size());
    std::vector<PairKey> keys;
    keys.reserve(now.size());
    for (auto& [key, f] : now) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    for (const PairKey& key : keys) {
        Found& f = now[key];
        auto it = pairs_.find(key);
        if (it == pairs_.end()) {
            if (auto a = approaching_.find(key); a != approaching_.end()) {
                f.vA = a->second.first;
                f.vB = a->second.second;
            }
            pairs_[key] = PairState{f.a, f.b, f.trigger, true, f.objA, f.objB, entryGeneration_};
            events.emplace_back(std::move(f), Phase::Enter);
        } else {
            it->second.objA = f.objA;
            it->second.objB = f.objB;
            it->second.generation = entryGeneration_;
            events.emplace_back(std::move(f), Phase::Stay);
        }
    }
    // Pairs still on their way keep the speed of the step they were first seen coming.
    for (auto it = near.begin(); it != near.end();) {
        if (now.count(it->first)) {
            it = near.erase(it);
            continue;
        }
        if (auto a = approaching_.find(it->first); a != approaching_.end()) it->second = a->second;
        ++it;
    }
    approaching_ = std::move(near);
    keys.clear();
    for (auto& [key, state] : pairs_)
        if ((now.empty() || !now.count(key)) && !Resting(key, state)) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    for (const PairKey& key : keys) {
        auto it = pairs_.find(key);
        Found f;
        f.a = it->second.a;
        f.b = it->second.b;
        f.trigger = it->second.trigger;
        events.emplace_back(f, Phase::Exit);
        pairs_.erase(it);
    }
    for (auto& [f, phase] : events) Deliver(f, phase);
}

// ---- queries ----

namespace {

// Exact ray tests against the simple shapes, in the shape's own frame (d of unit length). A ray that
// starts inside a shape does not hit it.
bool RayShape(const ColliderShape& s, Vector3 o, Vector3 d, float maxT, float& tHit, Vector3& nHit) {
    auto axis = [](Vector3 v, int a) { return a == 0 ? v.x : a == 1 ? v.y : v.z; };
    auto sphere = [&](Vector3 c, float r, float& t, Vector3& n) {
        Vector3 oc = o - c;
        float b = Vector3::Dot(oc, d);
        float cc = oc.sqrMagnitude() - r * r;
        if (cc <= 0) return false;
        float disc = b * b - cc;
        if (disc < 0) return false;
        t = -b - std::sqrt(disc);
        if (t < 0) return false;
        n = (oc + d * t) / r;
        return true;
    };
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            float t0 = -std::numeric_limits<float>::infinity(), t1 = std::numeric_limits<float>::infinity();
            int enterAxis = -1;
            for (int a = 0; a < 3; ++a) {
                float oa = axis(o, a), da = axis(d, a), h = axis(s.halfExtents, a);
                if (std::fabs(da) < 1e-12f) {
                    if (oa < -h || oa > h) return false;
                    continue;
                }
                float ta = (-h - oa) / da, tb = (h - oa) / da;
                if (ta > tb) std::swap(ta, tb);
                if (ta > t0) t0 = ta, enterAxis = a;
                t1 = std::min(t1, tb);
                if (t0 > t1) return false;
            }
            if (t0 < 0 || enterAxis < 0 || t0 > maxT) return false;
            tHit = t0;
            nHit = {};
            float sign = axis(d, enterAxis) > 0 ? -1.f : 1.f;
            (enterAxis == 0 ? nHit.x : enterAxis == 1 ? nHit.y : nHit.z) = sign;
            return true;
        }
        case ColliderShape::Kind::Sphere: {
            float t;
            Vector3 n;
            if (!sphere({}, s.radius, t, n) || t > maxT) return false;
            tHit = t;
            nHit = n;
            return true;
        }
        case ColliderShape::Kind::Capsule: {
            float half = std::max(s.height * 0.5f - s.radius, 0.f);
            Vector3 ax = s.axis == 0 ? Vector3::right() : s.axis == 1 ? Vector3::up() : Vector3::forward();
            // Inside: no hit.
            Vector3 onAxis = ax * std::clamp(Vector3::Dot(o, ax), -half, half);
            if ((o - onAxis).sqrMagnitude() <= s.radius * s.radius) return false;
            float best = std::numeric_limits<float>::infinity();
            Vector3 bestN;
            // The side: the cylinder around the axis.
            Vector3 op = o - ax * Vector3::Dot(o, ax), dp = d - ax * Vector3::Dot(d, ax);
            float a = dp.sqrMagnitude();
            if (a > 1e-12f) {
                float b = Vector3::Dot(op, dp), c = op.sqrMagnitude() - s.radius * s.radius;
                float disc = b * b - a * c;
                if (disc >= 0) {
                    float t = (-b - std::sqrt(disc)) / a;
                    float along = Vector3::Dot(o + d * t, ax);
                    if (t >= 0 && along >= -half && along <= half) {
                        best = t;
                        bestN = (op + dp * t) / s.radius;
                    }
                }
            }
            for (float e : {-half, half}) {
                float t;
                Vector3 n;
                if (sphere(ax * e, s.radius, t, n) && t < best) best = t, bestN = n;
            }
            if (!(best <= maxT)) return false;
            tHit = best;
            nHit = bestN;
            return true;
        }
        case ColliderShape::Kind::None:
            break;
    }
    return false;
}

// The same against a skewed shape, in its own units: the ray carried back through its axes, the
// distance and the normal carried forward again.
bool RayAnyShape(const ColliderShape& s, Vector3 o, Vector3 d, float maxT, float& tHit, Vector3& nHit) {
    AffineMap back;
    if (!s.skewed || !InvertAxes(s.axes, back)) return RayShape(s, o, d, maxT, tHit, nHit);
    Vector3 od = back.Direction(o), dd = back.Direction(d);
    const float stretch = dd.magnitude();
    if (!(stretch > 1e-12f)) return false;
    float t;
    Vector3 n;
    if (!RayShape(s, od, dd / stretch, maxT * stretch, t, n)) return false;
    tHit = t / stretch;
    nHit = back.TransposedDirection(n).normalized();
    return true;
}

struct OverlapHits : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self = nullptr;
    std::vector<std::pair<const btCollisionObject*, int>> found;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        if (cp.getDistance() > 1e-4f) return 0;
        if (w0->getCollisionObject() != self)
            found.emplace_back(w0->getCollisionObject(), index0);
        else
            found.emplace_back(w1->getCollisionObject(), index1);
        return 0;
    }
};

}  // namespace

std::vector<PhysicsWorld::Hit> PhysicsWorld::RayHits(Vector3 origin, Vector3 dir, float maxDistance,
                                                     int layerMask, QueryTriggerInteraction q,
                                                     const Collider* only) {
    if (!stepping_ && (syncedFrame_ != Time::frameCount || syncedStep_ != Time::fixedStepCount)) Sync();
    std::vector<Hit> out;
    dir = dir.normalized();
    if (dir == Vector3{} || !(maxDistance > 0)) return out;
    bool triggers = HitsTriggers(q);
    auto test = [&](const Entry& e) {
        if (!e.body) return;
        const btTransform& xf = e.body->getWorldTransform();
        for (size_t i = 0; i < e.childPoses.size() && i < e.colliders.size(); ++i) {
            Collider* c = e.colliders[i];
            if (!c || (only && c != only)) continue;
            if (!LayerInMask(c->gameObject()->layer, layerMask) || (c->isTrigger && !triggers)) continue;
            btTransform child = xf * e.childPoses[i];
            btTransform inv = child.inverse();
            Vector3 o = FromBt(inv * ToBt(origin));
            Vector3 d = FromBt(inv.getBasis() * ToBt(dir));
            float t;
            Vector3 n;
            if (!RayAnyShape(c->Shape(), o, d, maxDistance, t, n)) continue;
            Hit h;
            h.collider = c;
            h.distance = t;
            h.point = origin + dir * t;
            h.normal = FromBt(child.getBasis() * ToBt(n)).normalized();
            out.push_back(h);
        }
    };
    for (auto& [k, e] : bodyEntries_) test(*e);
    for (auto& [k, e] : singleEntries_) test(*e);
    std::sort(out.begin(), out.end(), [](const Hit& a, const Hit& b) { return a.distance < b.distance; });
    return out;
}

std::vector<Collider*> PhysicsWorld::Overlap(const ColliderShape& shape, Vector3 center, Quaternion rotation,
                                             int layerMask, QueryTriggerInteraction q) {
    if (!stepping_ && (syncedFrame_ != Time::frameCount || syncedStep_ != Time::fixedStepCount)) Sync();
    std::vector<Collider*> out;
    auto s = MakeShape(shape);
    if (!s) return out;
    btCollisionObject probe;
    probe.setCollisionShape(s.get());
    probe.setWorldTransform(btTransform(ToBt(rotation), ToBt(center)));
    OverlapHits cb;
    cb.self = &probe;
    world_->contactTest(&probe, cb);
    bool triggers = HitsTriggers(q);
    for (auto& [obj, index] : cb.found) {
        auto* e = static_cast<Entry*>(obj->getUserPointer());
        if (!e) continue;
        Collider* c = ChildCollider(e, index);
        if (!c || !LayerInMask(c->gameObject()->layer, layerMask) || (c->isTrigger && !triggers)) continue;
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
    return out;
}

}  // namespace engine
