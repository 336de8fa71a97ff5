// Frame cost of the tween engine with 1,000 tweens running at once.
#include <benchmark/benchmark.h>

#include "engine/testing/TestWorld.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/LeanTween.h"
#include "engine/tween/TransformTweens.h"

namespace {

// Endless yoyo tweens so the count stays at 1,000 for the whole run; half in each style.
void StartThousand() {
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject* go = engine::GameObject::Create("T");
        float x = static_cast<float>(i);
        // Even numbers move to their own x at height 1 over 2 s, so object 4 heads for (4, 1, 0);
        // odd ones scale to 2 over 1.5 s. A loop count of -1 repeats without end.
        if (i % 2 == 0)
            engine::DOMove(go->transform(), {x, 1, 0}, 2)
                .SetEase(engine::Ease::OutQuad)
                .SetLoops(-1, engine::LoopType::Yoyo);
        else
            engine::LeanTween::scale(go, {2, 2, 2}, 1.5f)
                .setEase(engine::LeanTweenType::easeInOutSine)
                .setLoopPingPong();
    }
}

void BM_TweenEngineStepWith1000Tweens(benchmark::State& state) {
    engine::testkit::TestWorld world;
    StartThousand();
    world.Step();
    auto& tweens = engine::Tweens::Get();
    // Calls the tween engine directly, so the rest of the world's frame is not in this figure.
    for (auto _ : state) tweens.Step(1.f / 60.f, 1.f / 60.f);
    // Read after the loop: 1000 confirms that no tween ended while it was being timed.
    state.counters["tweens"] = tweens.ActiveCount();
}
BENCHMARK(BM_TweenEngineStepWith1000Tweens)->Unit(benchmark::kMicrosecond);

// The same tweens under a full world step; set beside the benchmark above, it shows what the rest
// of the frame adds.
void BM_FrameWith1000Tweens(benchmark::State& state) {
    engine::testkit::TestWorld world;
    StartThousand();
    world.Step();
    for (auto _ : state) world.Step(1.f / 60.f);
    state.counters["tweens"] = engine::Tweens::Get().ActiveCount();
}
BENCHMARK(BM_FrameWith1000Tweens)->Unit(benchmark::kMicrosecond);

// Starting 1,000 one-second tweens and running them to their end.
void BM_Start1000TweensAndRunToEnd(benchmark::State& state) {
    engine::testkit::TestWorld world;
    std::vector<engine::Transform*> targets;
    // Made once, outside the loop, so creating objects is not timed.
    for (int i = 0; i < 1000; ++i) targets.push_back(engine::GameObject::Create("T")->transform());
    for (auto _ : state) {
        for (auto* t : targets) engine::DOLocalMoveX(t, 5, 1);
        // 61 steps of 1/60 s come to about 1.017 s. The extra step carries one-second tweens past
        // their end despite rounding, so none are left running when the next iteration starts its
        // own thousand.
        for (int f = 0; f < 61; ++f) engine::Tweens::Get().Step(1.f / 60.f, 1.f / 60.f);
    }
}
BENCHMARK(BM_Start1000TweensAndRunToEnd)->Unit(benchmark::kMillisecond);

}  // namespace
