#pragma once
// Shared bits of the physics tests: a behaviour that counts the callbacks it receives, and a
// fixture that restores the global physics settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"

namespace physics_test {

struct Recorder : engine::Behaviour {
    int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
    int collisionEnter = 0, collisionStay = 0, collisionExit = 0;
    int mouseDown = 0, mouseDrag = 0, mouseUp = 0, mouseUpAsButton = 0, mouseEnter = 0, mouseExit = 0,
        mouseOver = 0;
    std::vector<std::string> others;  // names of the other objects, in order of enter callbacks
    engine::Collision lastEnter;

    void OnTriggerEnter(engine::Collider* c) override {
        ++triggerEnter;
        others.push_back(c->gameObject()->name);
    }
    void OnTriggerStay(engine::Collider*) override { ++triggerStay; }
    void OnTriggerExit(engine::Collider*) override { ++triggerExit; }
    void OnCollisionEnter(const engine::Collision& c) override {
        ++collisionEnter;
        lastEnter = c;
        others.push_back(c.gameObject ? c.gameObject->name : "?");
    }
    void OnCollisionStay(const engine::Collision&) override { ++collisionStay; }
    void OnCollisionExit(const engine::Collision&) override { ++collisionExit; }
    void OnMouseDown() override { ++mouseDown; }
    void OnMouseDrag() override { ++mouseDrag; }
    void OnMouseUp() override { ++mouseUp; }
    void OnMouseUpAsButton() override { ++mouseUpAsButton; }
    void OnMouseEnter() override { ++mouseEnter; }
    void OnMouseExit() override { ++mouseExit; }
    void OnMouseOver() override { ++mouseOver; }
};

// Global settings outlive a world; every test starts and ends with the defaults.
class PhysicsTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Physics::ResetSettings(); }
    void TearDown() override { engine::Physics::ResetSettings(); }
};

template <class C>
C* Make(const std::string& name, engine::Vector3 position) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(position);
    return go->AddComponent<C>();
}

}  // namespace physics_test
