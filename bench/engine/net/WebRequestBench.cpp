// Loopback download of a 50 MB body: WebRequest writing to a file, next to the curl command-line tool
// fetching the same address, so the two throughputs can be compared on the same machine.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "engine/net/WebRequest.h"
#include "engine/testing/DevServer.h"

namespace {

using Clock = std::chrono::steady_clock;

engine::DevServer& BenchServer() {
    static engine::DevServer server;
    static bool tried = false;
    if (!tried) {
        tried = true;
        server.Start(engine::DevServer::DefaultBinary(QUILLET_BIN_DIR));
    }
    return server;
}

void BM_LoopbackDownload50MB(benchmark::State& state) {
    constexpr int64_t kBytes = 50 * 1024 * 1024;
    engine::DevServer& server = BenchServer();
    if (!server.running()) {
        state.SkipWithError(server.error().c_str());
        return;
    }
    const std::string url = server.HttpUrl("/_test/bytes/" + std::to_string(kBytes));
    char pattern[] = "/tmp/quillet-net-bench-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    const std::string path = folder + "/body.bin";
    // The address holds only digits, dots and slashes of our own making, so it is safe in a shell line.
    const std::string command = "curl -s -f -o /dev/null '" + url + "'";

    double webRequestSeconds = 0;
    double curlSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto request = engine::WebRequest::Get(url);
        request->SetDownloadFile(path);
        request->SendWebRequest();
        engine::WebRequest::Wait(request, 120);
        const auto downloaded = Clock::now();
        if (request->result() != engine::WebRequest::Result::Success ||
            std::filesystem::file_size(path) != static_cast<uintmax_t>(kBytes)) {
            state.SkipWithError(("WebRequest failed: " + request->error()).c_str());
            break;
        }
        const int rc = std::system(command.c_str());
        const auto curled = Clock::now();
        if (rc != 0) {
            state.SkipWithError("the curl command failed");
            break;
        }
        webRequestSeconds += std::chrono::duration<double>(downloaded - start).count();
        curlSeconds += std::chrono::duration<double>(curled - downloaded).count();
        std::filesystem::remove(path);
    }
    std::filesystem::remove_all(folder);
    const double megabytes = static_cast<double>(kBytes) * static_cast<double>(state.iterations()) / 1e6;
    if (webRequestSeconds > 0 && curlSeconds > 0) {
        state.counters["webrequest_MBps"] = megabytes / webRequestSeconds;
        state.counters["curl_MBps"] = megabytes / curlSeconds;
        state.counters["ratio"] = curlSeconds / webRequestSeconds;
    }
}
BENCHMARK(BM_LoopbackDownload50MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
