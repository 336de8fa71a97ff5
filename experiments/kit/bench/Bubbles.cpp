/*
 * Runs the life of bubbles and the size of the flame from the components' own frame updates and
 * routines. The emitter redraws its wait every frame, while a separate endless routine reads the
 * latest value whenever a new wait begins. Both draw from one generator, so the lean of a copy
 * also depends on how many frames went by before it. A bubble ends through whichever comes first,
 * its lifetime routine or a touch.
 */
#include "experiments/kit/bench/Bubbles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"

namespace kit {

void BubbleRelease::Awake() { rng_.seed(seed); }

float BubbleRelease::Draw(float lo, float hi) {
    if (hi < lo) std::swap(lo, hi);
    if (hi == lo) return lo;
    // The distribution excludes its upper bound, so the bound is moved up to the next float to
    // make hi itself reachable.
    return std::uniform_real_distribution<float>(lo, std::nextafter(hi, hi + 1))(rng_);
}

void BubbleRelease::OnEnable() {
    // One chain at a time: disabling the component does not end its routines by itself.
    if (chain_.IsRunning()) StopCoroutine(chain_);
    chain_ = StartCoroutine(BubbleRel());
    engine::Debug::Log("Called");
}

void BubbleRelease::OnDisable() {
    if (chain_.IsRunning()) StopCoroutine(chain_);
}

void BubbleRelease::Update() { randomTime = Draw(minRandomRange, maxRandomRange); }

engine::Routine BubbleRelease::BubbleRel() {
    bool first = true;
    for (;;) {
        // The first copy comes at once; later ones never closer than the floor.
        co_await engine::WaitForSeconds(first ? randomTime : std::max(randomTime, kMinInterval));
        // Cleared before the template check, so that with no template the next wait already uses
        // the floor and the loop cannot spin without pausing.
        first = false;
        if (!bubble) continue;
        float lean = Draw(-10, 10);
        engine::GameObject* copy =
            engine::Instantiate(bubble.get(), transform()->position(), engine::Quaternion::Euler(0, 0, lean));
        copy->SetActive(true);
    }
}

void BubbleScript::Start() {
    scaleChange = {kGrowthPerFrame, kGrowthPerFrame, kGrowthPerFrame};
    // Taken before any growth, since the cap in Update is a multiple of this size.
    firstScale_ = transform()->localScale;
    StartCoroutine(DestroyThis());
}

void BubbleScript::Update() {
    // Growth is per frame; the rise follows the game clock.
    engine::Vector3 grown = transform()->localScale + scaleChange;
    // Each axis is capped on its own. A first size of 0.1 with maxGrowth 1.5 stops at 0.15, after
    // about 100 frames of 0.0005.
    if (maxGrowth > 0)
        grown = {std::min(grown.x, firstScale_.x * maxGrowth), std::min(grown.y, firstScale_.y * maxGrowth),
                 std::min(grown.z, firstScale_.z * maxGrowth)};
    transform()->localScale = grown;
    transform()->Translate(engine::Vector3{0, kRisePerSecond * engine::Time::deltaTime, 0});
}

void BubbleScript::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.gameObject && collision.gameObject->name == "Burst") engine::Destroy(gameObject());
}

// Burst objects may be solid or triggers, and the engine reports the two through different
// callbacks, so both make the same test.
void BubbleScript::OnTriggerEnter(engine::Collider* other) {
    if (other && other->gameObject()->name == "Burst") engine::Destroy(gameObject());
}

engine::Routine BubbleScript::DestroyThis() {
    co_await engine::WaitForSeconds(kLifeSeconds);
    engine::Destroy(gameObject());
}

void FlameLevel::Update() {
    if (auto* r = GetComponent<engine::Renderer>())
        if (auto m = r->material()) m->SetFloat("_Flame_Size", SizeAt(engine::Time::timeScale));
}

}  // namespace kit
