// The load of each module's scene as the app loads it headless: the file read and parsed, its
// objects built and woken. One benchmark per scene the build made, named after it
// (BM_LoadModuleScene/ChemicalKinetics).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"

namespace {

namespace fs = std::filesystem;

void LoadModuleScene(benchmark::State& state, const std::string& path) {
    engine::testkit::TestWorld world;
    const std::string name = fs::path(path).stem().string();
    engine::SceneManager::AddBuildScene(name, path);
    for (auto _ : state) {
        auto r = engine::SceneManager::LoadSceneNow(name);
        if (!r.ok) {
            state.SkipWithError(r.error.c_str());
            break;
        }
        state.PauseTiming();
        engine::World::Current().UnloadAllScenes();  // unloading is not part of the load
        state.ResumeTiming();
    }
    state.counters["KB"] = static_cast<double>(fs::file_size(path)) / 1024;
}

const bool registered = [] {
    std::vector<fs::path> scenes;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(fs::path(QUILLET_CONTENT_DIR) / "experiments", ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->path().extension() == ".json" && it->path().parent_path().filename() == "scenes")
            scenes.push_back(it->path());
    std::sort(scenes.begin(), scenes.end());
    for (const fs::path& p : scenes)
        benchmark::RegisterBenchmark(("BM_LoadModuleScene/" + p.stem().string()).c_str(), LoadModuleScene,
                                     p.string())
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
