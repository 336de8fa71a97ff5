// The app's road and the labs' scenario scripts run in a window, at the sizes students' screens
// have; each `legible` line of a script looks at the frame drawn there and fails the run when a
// text cannot be read, something is cut off at the window's edge or two controls share a click.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "XvfbDisplay.h"
#include "engine/testing/DevServer.h"
#include "engine/testing/TestWorld.h"
#include "tests/tools/AppRoad.h"
#include "tests/tools/ScenarioScene.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = QUILLET_SOURCE_DIR;

struct ScriptRun {
    fs::path scene;  // a module's in the build's content folder
    fs::path scenario;
    bool road = false;  // the app's first scene against the development server
    // A lab's walk in the app: signed in, the lab opened from its tile with the app's objects, the
    // walk, out by the app's Back; so its `legible` lines judge the lab as the app shows it.
    std::optional<testtools::AppModule> app{};
    int width = 0, height = 0;
};

void PrintTo(const ScriptRun& r, std::ostream* os) {
    *os << r.scenario << " at " << r.width << "x" << r.height;
}

bool HasLegibleLine(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("legible", 0) == 0) return true;
    return false;
}

// The road, then every lab script that looks at its screens (beside the scene it walks).
std::vector<ScriptRun> ScriptRuns() {
    std::vector<ScriptRun> scripts{
        {kSource / "content/app/UI.json", kSource / "content/demo/road.scenario", true}};
    std::vector<fs::path> found;
    for (const char* top : {"tests/fixtures", "experiments"}) {
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(kSource / top, ec); !ec && it != fs::end(it);
             it.increment(ec))
            if (it->path().extension() == ".scenario") found.push_back(it->path());
    }
    std::sort(found.begin(), found.end());
    const std::vector<testtools::AppModule> modules = testtools::AppModules();
    const std::vector<testtools::SceneOnlyWalk> sceneOnly = testtools::SceneOnlyWalks();
    for (const fs::path& s : found) {
        fs::path scene = testtools::SceneOfScenario(s);
        if (fs::exists(scene) && HasLegibleLine(s))
            scripts.push_back({scene, s, false, testtools::AppOfWalk(s, scene.string(), modules, sceneOnly, true)});
    }
    std::vector<ScriptRun> out;
    for (auto size : {std::array<int, 2>{1920, 1080}, std::array<int, 2>{1366, 768}})
        for (ScriptRun r : scripts) {
            r.width = size[0];
            r.height = size[1];
            out.push_back(r);
        }
    return out;
}

std::string RunApp(const std::string& command, int& status) {
    std::string output;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return "could not start: " + command;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) output.append(buf.data(), n);
    status = pclose(p);
    return output;
}

class LegibleScenarios : public ::testing::TestWithParam<ScriptRun> {};

TEST_P(LegibleScenarios, PassEveryLegibleLineInAWindow) {
    if (!quillet_test::XvfbDisplay::Installed()) GTEST_SKIP() << "Xvfb is not installed";
    std::string error;
    ASSERT_TRUE(quillet_test::XvfbDisplay::Start(error)) << error;
    const ScriptRun& r = GetParam();
    engine::testkit::TempFolder data;
    engine::DevServer server;
    std::ostringstream settings;
    settings << "{\"screenWidth\": " << r.width << ", \"screenHeight\": " << r.height;
    fs::path scene = r.scene, scenario = r.scenario;
    if (r.app) {
        scene = kSource / "content/app/UI.json";
        scenario = data.path() / "walk.scenario";
        std::ofstream(scenario) << testtools::AppWalk(*r.app, r.scenario);
        settings << ", \"platform\": \"" << testtools::kWalkPlatform << "\"";
    }
    if (r.road || r.app) {
        ASSERT_TRUE(server.Start(engine::DevServer::DefaultBinary(QUILLET_BIN_DIR),
                                 std::string(QUILLET_CONTENT_DIR) + "/server"))
            << server.error();
        const std::string api = server.HttpUrl("/api/");
        settings << ", \"serverRoots\": [\"" << api << "\", \"" << api << "\", \"" << api
                 << "\"], \"website\": \"" << server.HttpUrl("/_test/status/200") << "\", \"pinnedKey\": \""
                 << server.pinnedKey()
                 << "\", \"appVersion\": \"1.0.0\", \"httpTimeout\": 10";
        if (!r.app) settings << ", \"platform\": \"Android\"";
    }
    settings << "}";
    const fs::path settingsFile = data.path() / "settings.json";
    std::ofstream(settingsFile) << settings.str();
    int status = -1;
    const std::string output =
        RunApp(std::string(QUILLET_BIN_DIR) + "/quillet \"" + scene.string() + "\" --scenario \"" +
                   scenario.string() + "\" --fast --data-dir \"" + (data.path() / "app").string() +
                   "\" --settings \"" + settingsFile.string() + "\"",
               status);
    EXPECT_EQ(status, 0) << (r.app ? testtools::WithWalkLines(output, testtools::RoadIntoLines(*r.app, r.scenario)) : output);
    // Looked at in the window, not skipped as headless runs do.
    EXPECT_EQ(output.find("legible: not checked"), std::string::npos) << output;
    EXPECT_NE(output.find("legible at " + std::to_string(r.width) + " x " + std::to_string(r.height)),
              std::string::npos)
        << output;
}

INSTANTIATE_TEST_SUITE_P(Scripts, LegibleScenarios, ::testing::ValuesIn(ScriptRuns()),
                         [](const ::testing::TestParamInfo<ScriptRun>& info) {
                             std::string name = fs::path(info.param.scenario).stem().string() + "_" +
                                                std::to_string(info.param.width) + "x" +
                                                std::to_string(info.param.height);
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
