// Every road of the app against the development server with each fault on the road's own request:
// the run must end in the road's message with the app still answering, its retry must work once
// the fault is gone, and nothing may be left half-written. Each case is one (road, fault) pair.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <regex>

#include "HostileRun.h"
#include "engine/core/Time.h"

namespace fs = std::filesystem;
using shelltest::AppScene;
using shelltest::FixtureRoot;

namespace hostile {
namespace {

// The demo fixtures, a page for the probe and a video, on one server for the whole binary.
FixtureRoot& Root() {
    static FixtureRoot root;
    return root;
}

void CopyTree(const fs::path& from, const FixtureRoot& to) {
    for (const auto& entry : fs::recursive_directory_iterator(from))
        if (entry.is_regular_file())
            to.CopyFile(entry.path().string(), fs::relative(entry.path(), from).generic_string());
}

const std::vector<Road>& Roads() {
    static const std::vector<Road> roads = [] {
        auto all = FirstSceneRoads();
        for (auto& r : ExperimentRoads()) all.push_back(std::move(r));
        for (const auto& r : all) Matrix::Road(r.name, r.about);
        return all;
    }();
    return roads;
}

struct Case {
    size_t road;
    size_t fault;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << Roads()[c.road].name << " / " << Faults()[c.fault].name;
}

std::vector<Case> AllCases() {
    std::vector<Case> out;
    for (size_t r = 0; r < Roads().size(); ++r)
        for (size_t f = 0; f < Faults().size(); ++f) {
            const auto& extra = Roads()[r].extraFaults;
            if (Faults()[f].everyRoad ||
                std::find(extra.begin(), extra.end(), Faults()[f].kind) != extra.end())
                out.push_back({r, f});
        }
    return out;
}

std::string Identifier(const std::string& text) {
    std::string out;
    bool upper = true;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            upper = false;
        } else {
            upper = true;
        }
    }
    return out;
}

class HostileServer : public shelltest::ShellServerTest, public ::testing::WithParamInterface<Case> {
  protected:
    static void SetUpTestSuite() {
        auto& r = Root();
        CopyTree(shelltest::DemoRoot(), r);
        r.Write(std::string(kSitePath).substr(1), "<html><body>Quillet</body></html>");
        r.Write(std::string(kVideoPath).substr(1), std::string(kVideoBytes, 'v'));
        StartServer(r.path());
    }

    void SetUp() override {
        ShellServerTest::SetUp();
        auto s = Settings();
        s.serverRoots = {Http("/api/"), Http("/api/"), Http("/api/")};
        s.website = Http(kSitePath);
        s.httpTimeoutSeconds = kTimeoutSeconds;
        hostile::Server() = {Http(""), ShellServerTest::Server().HttpsUrl(""),
                             ShellServerTest::Server().ImpostorUrl(""),
                             ShellServerTest::Server().impostorAuthority(), s};
        engine::BuildSettings::Apply(s);
    }
};

TEST_P(HostileServer, EndsInTheRoadsMessageAndRecovers) {
    const Road& road = Roads()[GetParam().road];
    const Fault& fault = Faults()[GetParam().fault];
    RoadRun run(road, fault);
    Outcome outcome;
    outcome.expected = road.Expected(fault);

    if (road.prepare) {
        ASSERT_NO_FATAL_FAILURE(road.prepare(run));
    }
    const int impostorBefore = Requests("impostor ");
    ASSERT_NO_FATAL_FAILURE(run.ApplyFault());
    ASSERT_NO_FATAL_FAILURE(road.act(run));
    const bool ended = run.RunUntil([&] { return road.ended(run); }, road.endLimitSeconds);
    // A state that holds for a few more frames, not one passed through.
    run.Settle(0.3);
    outcome.seen = road.seen ? road.seen(run) : SeenOnFirstScene();
    // Messages that quote a file of this run's temporary folder: the same message every run.
    outcome.seen = std::regex_replace(outcome.seen, std::regex(R"("/tmp/[^"]*")"), "\"<file>\"");
    // A man in the middle must get nothing: not the token account, not a user, not a download.
    if (const int reached = Requests("impostor ") - impostorBefore; reached > 0)
        outcome.seen += " (" + std::to_string(reached) + " requests reached the impostor)";
    outcome.matches = ended && road.Matches(outcome.seen, outcome.expected);
    if (!ended) outcome.seen += " (still going after " + std::to_string(int(road.endLimitSeconds)) + " s)";

    // The app still answers: frames run, and quickly.
    const long long frames = engine::Time::frameCount;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i) run.app->world.Step();
    outcome.frameRuns = engine::Time::frameCount == frames + 5 &&
                        std::chrono::steady_clock::now() - start < std::chrono::milliseconds(500);
    outcome.files = CheckFiles(run);

    ASSERT_NO_FATAL_FAILURE(run.ClearFault());
    outcome.retryWorks = road.retry ? road.retry(run) : RecoverToCatalogue(run);

    Matrix::Record(road.name, fault.name, outcome);
    EXPECT_TRUE(outcome.matches) << road.name << " / " << fault.name << "\n  seen:     " << outcome.seen
                                 << "\n  expected: " << outcome.expected;
    EXPECT_TRUE(outcome.frameRuns) << road.name << " / " << fault.name;
    EXPECT_TRUE(outcome.retryWorks) << road.name << " / " << fault.name
                                    << ": the retry did not recover, shown: " << SeenOnFirstScene();
    EXPECT_EQ(outcome.files, "whole") << road.name << " / " << fault.name;
}

INSTANTIATE_TEST_SUITE_P(Roads, HostileServer, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return Identifier(Roads()[info.param.road].name) + "_" +
                                    Identifier(Faults()[info.param.fault].name);
                         });

}  // namespace
}  // namespace hostile
