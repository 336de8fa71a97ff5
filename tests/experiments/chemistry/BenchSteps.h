#pragma once
// A chemistry bench's step as a student takes it: wait until the part's click volume is on (its
// step is awaited), then click it once.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "experiments/kit/parts/InteractiveObjectTrigger.h"

namespace chemistrytests {

// The active part at `path` is awaited: its capsule collider is on.
inline bool Awaited(const std::string& path) {
    engine::GameObject* go = engine::testkit::Obj(path);
    auto* c = go ? go->GetComponent<engine::CapsuleCollider>() : nullptr;
    return c && c->enabled();
}

// Waits (up to `seconds` of the scene) until the part is awaited, then clicks it and steps a frame.
inline void UseWhenAwaited(engine::testkit::TestWorld& world, const std::string& path, float seconds = 30) {
    ASSERT_TRUE(world.RunUntil([&] { return Awaited(path); }, seconds)) << path << " is never awaited";
    engine::testkit::Obj(path)->GetComponent<kit::InteractiveObjectTrigger>()->OnMouseDown();
    world.Step();
}

}  // namespace chemistrytests
