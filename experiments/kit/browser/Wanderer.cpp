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

// Only the part of the direction that points into the wall turns back: reversing the whole of a
// diagonal in a corner would point it into the other wall, and that wall's turn would point it
// back into the first, so that it kept pushing through both.
void Wanderer::TurnFromWall(const engine::Collision& c) {
    engine::Vector3 d = transform()->TransformDirection(dir);
    for (const engine::ContactPoint& p : c.contacts) {
        if (engine::Vector3::Dot(d, p.normal) >= 0) continue;
        if (d.x * p.normal.x < 0) d.x = -d.x;
        if (d.y * p.normal.y < 0) d.y = -d.y;
        if (d.z * p.normal.z < 0) d.z = -d.z;
    }
    dir = transform()->InverseTransformDirection(d);
}

void Wanderer::Move() {
    if (rb_) rb_->SetVelocity(dir * speed);
}

}  // namespace kit
