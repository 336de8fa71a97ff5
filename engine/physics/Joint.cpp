/*
 * Keeps the joint in the current world's list while enabled; with no world, nothing happens.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Joint::OnEnable() {
    if (auto* w = PhysicsWorld::Current()) w->Register(this);
}
void Joint::OnDisable() {
    if (auto* w = PhysicsWorld::Current()) w->Unregister(this);
}
void Joint::OnDestroy() { OnDisable(); }

}  // namespace engine
