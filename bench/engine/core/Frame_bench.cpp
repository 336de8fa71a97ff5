// Frame cost of a busy scene and load time of a large scene file.
#include <benchmark/benchmark.h>

#include <sstream>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "tools/quillet/Scenario.h"

namespace {

class Spinner : public engine::Behaviour {
public:
    float angle = 0;
    int ticks = 0;
    void Start() override { StartCoroutine(Tick()); }
    void Update() override { angle += engine::Time::deltaTime; }
    engine::Routine Tick() {
        for (;;) {
            co_await engine::WaitForSeconds(0.5f);
            ++ticks;
        }
    }
};

// A behaviour with fields and no per-frame hook, like most of a lab's parts.
class Idle : public engine::Behaviour {
  public:
    float angle = 0;
};

QUILLET_REGISTER(FrameBench) {
    engine::Class<Spinner, engine::Behaviour>("Spinner").Field("angle", &Spinner::angle);
    engine::Class<Idle, engine::Behaviour>("Idle").Field("angle", &Idle::angle);
}

// One frame of 10,000 behaviours of class B, each on its own object.
template <class B>
void FrameWith10k(benchmark::State& state) {
    engine::testkit::TestWorld world;
    for (int i = 0; i < 10000; ++i) engine::GameObject::Create("B")->AddComponent<B>();
    world.Step();
    for (auto _ : state) world.Step(1.f / 60.f);
    state.counters["behaviours"] = 10000;
}

void BM_FrameWith10kBehavioursWithoutUpdate(benchmark::State& state) { FrameWith10k<Idle>(state); }
BENCHMARK(BM_FrameWith10kBehavioursWithoutUpdate)->Unit(benchmark::kMicrosecond);

// Each with Update and a waiting routine.
void BM_FrameWith10kBehaviours(benchmark::State& state) { FrameWith10k<Spinner>(state); }
BENCHMARK(BM_FrameWith10kBehaviours)->Unit(benchmark::kMicrosecond);

std::string BigScene(int n) {
    engine::Json objects = engine::Json::array();
    for (int i = 0; i < n; ++i) {
        objects.push_back({{"id", i + 1},
                           {"name", "Obj" + std::to_string(i)},
                           {"transform", {{"position", {i, 0, 0}}, {"rotation", {0, 45, 0}}}},
                           {"components", engine::Json::array({{{"type", "Spinner"}, {"angle", 1.5}}})}});
    }
    return engine::Json{{"objects", objects}}.dump();
}

void BM_Load10kObjectSceneFile(benchmark::State& state) {
    engine::testkit::TestWorld world;
    std::string text = BigScene(10000);
    for (auto _ : state) {
        auto r = engine::SceneManager::LoadSceneFromText(text, "Big");
        benchmark::DoNotOptimize(r.ok);
        state.PauseTiming();
        engine::World::Current().UnloadAllScenes();  // unloading is not part of the load
        state.ResumeTiming();
    }
    state.counters["objects"] = 10000;
}
BENCHMARK(BM_Load10kObjectSceneFile)->Unit(benchmark::kMillisecond);

// The same load as a process's first: one load, timed, in a process that has loaded nothing before
// (scripts/perf.sh runs it in processes of its own and sets it beside the repeated load above).
void BM_FirstLoad10kObjectSceneFile(benchmark::State& state) {
    static bool loadedBefore = false;
    if (loadedBefore) {
        state.SkipWithError("only a process's first load is measured: run this benchmark alone");
        return;
    }
    loadedBefore = true;
    engine::testkit::TestWorld world;
    std::string text = BigScene(10000);
    for (auto _ : state) {
        auto r = engine::SceneManager::LoadSceneFromText(text, "Big");
        benchmark::DoNotOptimize(r.ok);
    }
    state.counters["objects"] = 10000;
}
BENCHMARK(BM_FirstLoad10kObjectSceneFile)->Unit(benchmark::kMillisecond)->Iterations(1);

// The app's text dump of what a student sees (a scenario's "dump", and its "until" every frame).
void BM_Dump10kObjectScene(benchmark::State& state) {
    engine::testkit::TestWorld world;
    auto r = engine::SceneManager::LoadSceneFromText(BigScene(10000), "Big");
    if (!r.ok) state.SkipWithError(r.error.c_str());
    std::ostringstream out;
    for (auto _ : state) {
        out.str({});
        quillet::DumpView(out);
        benchmark::DoNotOptimize(out.tellp());
    }
    state.counters["objects"] = 10000;
}
BENCHMARK(BM_Dump10kObjectScene)->Unit(benchmark::kMillisecond);

}  // namespace
