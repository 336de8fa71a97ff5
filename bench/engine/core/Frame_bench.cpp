// Frame cost of a busy scene and load time of a large scene file.
#include <benchmark/benchmark.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"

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

QUILLET_REGISTER(FrameBench) { engine::Class<Spinner, engine::Behaviour>("Spinner").Field("angle", &Spinner::angle); }

void BM_FrameWith10kBehaviours(benchmark::State& state) {
    engine::testkit::TestWorld world;
    for (int i = 0; i < 10000; ++i) engine::GameObject::Create("S")->AddComponent<Spinner>();
    world.Step();
    for (auto _ : state) world.Step(1.f / 60.f);
    state.counters["behaviours"] = 10000;
}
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

}  // namespace
