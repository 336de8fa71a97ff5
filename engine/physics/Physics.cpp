/*
 * Carries scene queries and stepping requests to the current PhysicsWorld, and edits the layer
 * matrix in the shared settings. The ray overloads and Linecast funnel into the one that fills a
 * hit, while the Check calls rest on the Overlap ones. Without a current world, queries come back
 * false or empty and Simulate and SyncTransforms do nothing.
 */
#include "engine/physics/Physics.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// The matrix has 32 rows of 32 bits; a layer outside 0 to 31 would index past it or shift too far.
bool ValidLayer(int l) { return l >= 0 && l < 32; }
RaycastHit ToHit(const PhysicsWorld::Hit& h) {
    RaycastHit r;
    r.collider = h.collider;
    r.point = h.point;
    r.normal = h.normal;
    r.distance = h.distance;
    return r;
}
}  // namespace

// Only the settings change here. The world compares the matrix with its last copy at its next sync
// and then adds its bodies again, so that their pairs are filtered anew.
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) return;
    auto& m = settings.ignoredLayerPairs;
    if (ignore) {
        // Both rows are written to keep the matrix symmetric: for layers 3 and 8, row 3 gets bit 8
        // and row 8 gets bit 3. The lookup can then read either row.
        m[static_cast<size_t>(a)] |= 1u << b;
        m[static_cast<size_t>(b)] |= 1u << a;
    } else {
        m[static_cast<size_t>(a)] &= ~(1u << b);
        m[static_cast<size_t>(b)] &= ~(1u << a);
    }
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    // An invalid layer reads as not ignored, which matches the world's pair filter.
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (settings.ignoredLayerPairs[static_cast<size_t>(a)] >> b) & 1u;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, q);
}

// On a miss `hit` is left as it was, so read it only after true. The direction need not be of unit
// length, as the world normalizes it; a zero direction or a distance not above zero finds nothing.
bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
    auto* w = PhysicsWorld::Current();
    if (!w) return false;
    auto hits = w->RayHits(origin, direction, maxDistance, layerMask, q);
    if (hits.empty()) return false;
    // RayHits sorts by distance, so the front one is the nearest.
    hit = ToHit(hits.front());
    return true;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction q) {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask, q);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, q);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction q) {
    std::vector<RaycastHit> out;
    if (auto* w = PhysicsWorld::Current())
        for (auto& h : w->RayHits(ray.origin, ray.direction, maxDistance, layerMask, q))
            out.push_back(ToHit(h));
    return out;
}

bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask,
                       QueryTriggerInteraction q) {
    float d = (end - start).magnitude();
    if (d <= 0) return false;
    // The unnormalized difference gives only the direction; the reach is d. From (0, 0, 0) to (0,
    // 0, 5) the ray stops at 5.
    return Raycast(start, end - start, hit, d, layerMask, q);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction q) {
    auto* w = PhysicsWorld::Current();
    // A negative radius finds nothing, but zero goes through and is tested as a tiny sphere.
    if (!w || radius < 0) return {};
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.radius = radius;
    // Results come in no order of distance, with each collider listed once even if it touches at
    // several points.
    return w->Overlap(s, position, Quaternion::identity(), layerMask, q);
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                           int layerMask, QueryTriggerInteraction q) {
    auto* w = PhysicsWorld::Current();
    if (!w) return {};
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    // A negative half extent, as from a mirrored scale, counts by its size.
    s.halfExtents = {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
    return w->Overlap(s, center, orientation, layerMask, q);
}

bool Physics::CheckSphere(Vector3 position, float radius, int layerMask, QueryTriggerInteraction q) {
    return !OverlapSphere(position, radius, layerMask, q).empty();
}

bool Physics::CheckBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                       QueryTriggerInteraction q) {
    return !OverlapBox(center, halfExtents, orientation, layerMask, q).empty();
}

// The world ignores a step of zero or less, and a call made while it is already stepping.
void Physics::Simulate(float step) {
    if (auto* w = PhysicsWorld::Current()) w->Simulate(step);
}

void Physics::SyncTransforms() {
    if (auto* w = PhysicsWorld::Current()) w->Sync();
}

}  // namespace engine
