#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/storage/Prefs.h"

namespace {

// A store in a fresh temporary folder for one benchmark.
struct BenchStore {
    BenchStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillet-bench-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) folder = made;
        engine::Prefs::Open(folder);
    }
    ~BenchStore() {
        engine::Prefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::filesystem::path folder;
};

// Reads happen every frame in some scenes; they must stay far below a frame's budget.
void BM_PrefsGetInt(benchmark::State& state) {
    BenchStore store;
    engine::Prefs::SetInt("showOrNotGamPlanWindow", 1);
    for (auto _ : state) benchmark::DoNotOptimize(engine::Prefs::GetInt("showOrNotGamPlanWindow"));
}
BENCHMARK(BM_PrefsGetInt);

// Each write is synced to disk, so this measures the disk as much as the code.
void BM_PrefsSetInt(benchmark::State& state) {
    BenchStore store;
    int i = 0;
    for (auto _ : state) engine::Prefs::SetInt("LastIndexCounterBeforeRestart", ++i);
}
BENCHMARK(BM_PrefsSetInt)->Unit(benchmark::kMicrosecond);

}  // namespace
