/*
 * Offers the physics settings and the scene queries as static members, so callers need no world
 * object at hand. One settings value is the shared state: the references below it let scripts
 * write single fields, and the world reads them as it steps, syncs and answers queries. Queries
 * take a layer mask with one bit per layer and a trigger rule that, left at UseGlobal, follows
 * queriesHitTriggers at the time of the call.
 */
#pragma once
// Global physics settings and scene queries: ray casts, overlap tests, the layer collision matrix.
#include <limits>
#include <vector>

#include "engine/core/Ray.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

class Physics {
  public:
    // Declared before the references below, which bind to its fields.
    static inline PhysicsSettings settings;
    // The settings one by one, as scripts write them (Physics::gravity = {0, -5, 0}).
    static inline Vector3& gravity = settings.gravity;
    // Read at every step and raised to at least 1.
    static inline int& defaultSolverIterations = settings.defaultSolverIterations;
    static inline int& defaultSolverVelocityIterations = settings.defaultSolverVelocityIterations;
    // Read at every step; a negative value counts as 0.
    static inline float& bounceThreshold = settings.bounceThreshold;
    // Turned into a speed when a dynamic body is built: sqrt(2 * 0.005) = 0.1 for both its linear
    // and angular limits. Bodies already built keep their old limit until they are rebuilt.
    static inline float& sleepThreshold = settings.sleepThreshold;
    static inline float& defaultContactOffset = settings.defaultContactOffset;
    // Checked at each fixed step; an explicit Simulate call runs whether it is on or off.
    static inline bool& autoSimulation = settings.autoSimulation;
    static inline bool& autoSyncTransforms = settings.autoSyncTransforms;
    static inline bool& reuseCollisionCallbacks = settings.reuseCollisionCallbacks;
    static inline bool& queriesHitTriggers = settings.queriesHitTriggers;

    // A mask, not a layer number: 1 << 2 is 4, the bit of layer 2. IgnoreLayerCollision takes the
    // number 2 instead.
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    // All bits but that of layer 2, so rays pass through its colliders unless the caller gives
    // another mask.
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Returns a copy; changes to it count only once handed to SetSettings.
    static PhysicsSettings GetSettings() { return settings; }
    // Copies into the same object, so references such as gravity stay bound and show the new
    // values at once. A changed layer matrix reaches the bodies at the world's next sync.
    static void SetSettings(const PhysicsSettings& s) { settings = s; }
    // Back to the defaults (every layer pair colliding).
    static void ResetSettings() { settings = PhysicsSettings{}; }

    // The order of the two layers does not matter, and passing false makes the pair collide again.
    // A layer outside 0 to 31 changes nothing.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // For callers that need only a yes or no; the hit is still worked out and then dropped.
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(
        Vector3 origin, Vector3 direction, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) {
        return RaycastAll(Ray(origin, direction), maxDistance, layerMask, q);
    }
    // Finds the nearest collider between the two points; equal points give false.
    static bool Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);

    // Colliders touching or inside the sphere / box.
    static std::vector<Collider*> OverlapSphere(
        Vector3 position, float radius, int layerMask = AllLayers,
        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    // Half extents run from the centre to the faces: {1, 1, 1} tests a box 2 units wide.
    static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                             Quaternion orientation = Quaternion::identity(),
                                             int layerMask = AllLayers,
                                             QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    // The default mask differs from OverlapSphere's: a collider on layer 2 is found there but not
    // here, unless AllLayers is passed.
    static bool CheckSphere(Vector3 position, float radius, int layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool CheckBox(Vector3 center, Vector3 halfExtents, Quaternion orientation = Quaternion::identity(),
                         int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);

    // Steps the world once by `step` seconds (for autoSimulation off).
    static void Simulate(float step);
    // Brings the world in line with transforms moved since the last step.
    static void SyncTransforms();
};

}  // namespace engine
