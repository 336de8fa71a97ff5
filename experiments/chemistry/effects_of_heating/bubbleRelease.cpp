/*
 * While enabled, spawns slightly tilted copies of a template at random intervals. Update redraws
 * the interval each frame, and the loop reads the latest value when it begins a wait.
 */
#include "experiments/chemistry/effects_of_heating/bubbleRelease.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"

namespace EffectsofHeating {

void bubbleRelease::Awake() { rng_.seed(seed); }

float bubbleRelease::Draw(float lo, float hi) {
    if (hi < lo) std::swap(lo, hi);
    if (hi == lo) return lo;
    // The distribution excludes its upper bound, so the bound is nudged one float up to make hi
    // itself possible.
    return std::uniform_real_distribution<float>(lo, std::nextafter(hi, hi + 1))(rng_);
}

void bubbleRelease::OnEnable() {
    // One chain at a time: disabling the component does not end its routines by itself.
    if (chain_.IsRunning()) StopCoroutine(chain_);
    chain_ = StartCoroutine(BubbleRel());
    engine::Debug::Log("Called");
}

void bubbleRelease::OnDisable() {
    if (chain_.IsRunning()) StopCoroutine(chain_);
}

void bubbleRelease::Update() { randomTime = Draw(minRandomRange, maxRandomRange); }

engine::Routine bubbleRelease::BubbleRel() {
    for (;;) {
        co_await engine::WaitForSeconds(randomTime);
        // Without a template the loop keeps waiting, so one assigned later is picked up.
        if (!bubble) continue;
        float lean = Draw(-10, 10);
        engine::GameObject* copy =
            engine::Instantiate(bubble.get(), transform()->position(), engine::Quaternion::Euler(0, 0, lean));
        copy->SetActive(true);
    }
}

}  // namespace EffectsofHeating
