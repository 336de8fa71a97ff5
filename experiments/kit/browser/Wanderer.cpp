#include "experiments/kit/browser/Wanderer.h"

#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace kit {

namespace {
int Draw() {
    static std::mt19937 r{std::random_device{}()};
    return std::uniform_int_distribution<int>(-1, 1)(r);
}
}  // namespace

void Wanderer::Start() {
    rb_ = gameObject()->GetComponent<engine::Rigidbody>();
    // Knocks from the others would lift or tilt it, and a tilted one moves along its own axes up or
    // down, over or under a wall: it stays level on the bench.
    if (rb_)
        rb_->constraints = rb_->constraints | engine::RigidbodyConstraints::FreezePositionY |
                           engine::RigidbodyConstraints::FreezeRotationX |
                           engine::RigidbodyConstraints::FreezeRotationZ;
    // The repeating call makes the first change at once; no separate one is needed before it.
    InvokeRepeating("ChangeDir", 0, repeatAfterSec > 0 ? repeatAfterSec : 1);
}

void Wanderer::ChangeDir() {
    int a = draw ? draw() : Draw();
    int b = draw ? draw() : Draw();
    if (a != 0 || b != 0)
        dir = {static_cast<float>(a), 0, static_cast<float>(b)};
    else
        dir = {-dir.x, 0, -dir.z};
}

void Wanderer::Update() {
    prevPos = transform()->localPosition;
    transform()->Translate(dir * (engine::Time::deltaTime * speed), true);
}

void Wanderer::LateUpdate() { isMoving = !(transform()->localPosition == prevPos); }

void Wanderer::OnCollisionEnter(const engine::Collision& c) {
    if (!c.gameObject || !c.gameObject->CompareTag("wall")) return;
    ChangeDir();
    TurnFromWall(c);
}

// A direction into a wall it touches (a draw on hitting it, or a timed change while it lies against
// it) would carry it through: it turns back from the wall.
void Wanderer::OnCollisionStay(const engine::Collision& c) {
    if (c.gameObject && c.gameObject->CompareTag("wall")) TurnFromWall(c);
}

void Wanderer::TurnFromWall(const engine::Collision& c) {
    if (c.contactCount() > 0 &&
        engine::Vector3::Dot(transform()->TransformDirection(dir), c.GetContact(0).normal) < 0)
        dir = {-dir.x, 0, -dir.z};
}

void Wanderer::Move() {
    if (rb_) rb_->SetVelocity(dir * speed);
}

}  // namespace kit
