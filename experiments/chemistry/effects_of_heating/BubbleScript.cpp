/*
 * Grows and lifts a bubble frame by frame until it touches an object named "Burst" or its 3.5
 * seconds run out, whichever comes first.
 */
#include "experiments/chemistry/effects_of_heating/BubbleScript.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace EffectsofHeating {

void BubbleScript::Start() {
    scaleChange = {0.0005f, 0.0005f, 0.0005f};
    StartCoroutine(DestroyThis());
}

void BubbleScript::Update() {
    // Growth is per frame; the rise follows the game clock.
    transform()->localScale = transform()->localScale + scaleChange;
    // At 0.2 units per second, a bubble that lives its full 3.5 seconds moves about 0.7 units,
    // whatever the frame rate.
    transform()->Translate(engine::Vector3{0, 0.2f * engine::Time::deltaTime, 0});
}

void BubbleScript::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.gameObject && collision.gameObject->name == "Burst") engine::Destroy(gameObject());
}

// Repeats the collision test for trigger contacts, so "Burst" works with either kind of collider.
void BubbleScript::OnTriggerEnter(engine::Collider* other) {
    if (other && other->gameObject()->name == "Burst") engine::Destroy(gameObject());
}

engine::Routine BubbleScript::DestroyThis() {
    co_await engine::WaitForSeconds(3.5f);
    engine::Destroy(gameObject());
}

}  // namespace EffectsofHeating
