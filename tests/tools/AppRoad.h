#pragma once
// The road a student takes into a lab in the app, headless against the development school server
// (scripts/demo.sh): sign in to the demo school, open the lab's subject, open the lab from its tile
// (its bundle is downloaded), wait for the app's Back and for the sign-on screen to go; and the road
// out again by the app's Back to the experiment list. A lab opened so carries the app's objects, as
// the student sees it.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/tools/CommandRun.h"

namespace testtools {

struct AppModule {
    std::string bundle, subject, title, topics;
    std::string scene;  // the scene the app leaves the student in (the bundle's last), without ".json"
    std::filesystem::path folder;
    std::vector<std::string> scenes;  // all the bundle's scenes, without ".json"
};

// Every module of the source tree, by bundle name.
inline std::vector<AppModule> AppModules() {
    namespace fs = std::filesystem;
    std::vector<AppModule> out;
    for (const auto& area : fs::directory_iterator(fs::path(QUILLET_SOURCE_DIR) / "experiments")) {
        if (!area.is_directory()) continue;
        for (const auto& module : fs::directory_iterator(area.path())) {
            fs::path manifest = module.path() / "module.json";
            if (!fs::exists(manifest)) continue;
            std::ifstream in(manifest);
            auto j = nlohmann::json::parse(in);
            // The app loads a bundle's scenes one after another: the student is left in the last.
            std::string scene = j["scenes"].back().get<std::string>();
            std::vector<std::string> scenes;
            for (const auto& s : j["scenes"]) scenes.push_back(fs::path(s.get<std::string>()).stem().string());
            out.push_back({j["bundle"], j["subject"], j["title"], j["topics"],
                           fs::path(scene).stem().string(), module.path(), scenes});
        }
    }
    std::sort(out.begin(), out.end(),
              [](const AppModule& a, const AppModule& b) { return a.bundle < b.bundle; });
    return out;
}

// The road into the lab, as scenario lines: content/demo/into-lab.scenario with the lab's fields.
inline std::string RoadInto(const AppModule& m) {
    std::ifstream in(std::filesystem::path(QUILLET_SOURCE_DIR) / "content/demo/into-lab.scenario");
    std::ostringstream s;
    s << in.rdbuf();
    std::string road = s.str();
    for (const auto& [field, value] : {std::pair<std::string, const std::string&>{"{subject}", m.subject},
                                       {"{topics}", m.topics},
                                       {"{title}", m.title}})
        for (size_t at = 0; (at = road.find(field, at)) != std::string::npos; at += value.size())
            road.replace(at, field.size(), value);
    return road;
}

// The road out by the app's Back, to the lab's tile in the experiment list again.
inline std::string RoadBack(const AppModule& m) {
    std::ostringstream s;
    s << "click ExperimentUI/BackButton\n"
      << "wait 0.5\n"
      << "until Topics : " << m.topics << " 30\n"
      << "expect " << m.title << "\n";
    return s.str();
}

// The walks that run on the lab's own scene rather than in the app (scripts/scene_only_walks.txt:
// a walk's path from the source folder, then why, a line each), by path. A reason that starts
// "legible:" keeps only the walk's `legible` lines on the lab's own scene: the walk itself goes
// through the app.
struct SceneOnlyWalk {
    std::string path, reason;
    int line = 0;
    bool legibleOnly() const { return reason.rfind("legible:", 0) == 0; }
};

inline std::vector<SceneOnlyWalk> SceneOnlyWalks() {
    std::vector<SceneOnlyWalk> out;
    std::ifstream in(std::filesystem::path(QUILLET_SOURCE_DIR) / "scripts/scene_only_walks.txt");
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        const size_t end = line.find_first_of(" \t");
        const size_t reason = end == std::string::npos ? end : line.find_first_not_of(" \t", end);
        out.push_back({line.substr(0, end), reason == std::string::npos ? "" : line.substr(reason), number});
    }
    return out;
}

// How a student reaches a bundle's other scene from the one the app opens: the walk's lines
// "# reached by: LINE" (a scenario line each, a click on the lab's own switch), in order.
inline std::vector<std::string> ReachedBy(const std::filesystem::path& scenario) {
    const std::string mark = "# reached by: ";
    std::vector<std::string> out;
    std::ifstream in(scenario);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(mark, 0) == 0) out.push_back(line.substr(mark.size()));
    return out;
}

// The module whose app copy a walk runs in: a walk (scenes/<Scene>.scenario) of the scene the app
// opens for its module, or of another scene of its bundle that the walk says how to reach, goes
// through the app, unless the scene-only list names it (for a run that looks at its `legible`
// lines, a "legible:" line too).
inline std::optional<AppModule> AppOfWalk(const std::filesystem::path& scenario, const std::string& scene,
                                          const std::vector<AppModule>& modules,
                                          const std::vector<SceneOnlyWalk>& sceneOnly, bool legible = false) {
    namespace fs = std::filesystem;
    const std::string relative = scenario.lexically_relative(QUILLET_SOURCE_DIR).string();
    for (const SceneOnlyWalk& w : sceneOnly)
        if (w.path == relative && (legible || !w.legibleOnly())) return std::nullopt;
    const fs::path module = scenario.parent_path().parent_path();
    const std::string stem = fs::path(scene).stem().string();
    for (const AppModule& m : modules) {
        if (!fs::equivalent(m.folder, module)) continue;
        if (stem == m.scene) return m;
        if (std::find(m.scenes.begin(), m.scenes.end(), stem) != m.scenes.end() && !ReachedBy(scenario).empty())
            return m;
    }
    return std::nullopt;
}

// The road into the lab for a walk: from its tile, then on to the walk's own scene where it says
// how the student gets there.
inline std::string RoadIntoWalk(const AppModule& m, const std::filesystem::path& scenario) {
    std::string road = RoadInto(m);
    const std::vector<std::string> reached = ReachedBy(scenario);
    for (const std::string& line : reached) road += line + "\n";
    if (!reached.empty()) road += "wait 0.5\n";
    return road;
}

// The walk in the app: into the lab from its tile, the lab's own walk, out by the app's Back. The
// road's lines come first, so a line number of the run is the walk's plus RoadIntoLines().
inline std::string AppWalk(const AppModule& m, const std::filesystem::path& scenario) {
    std::ifstream in(scenario);
    std::ostringstream walk;
    walk << in.rdbuf();
    return RoadIntoWalk(m, scenario) + walk.str() + "\n" + RoadBack(m);
}

inline int RoadIntoLines(const AppModule& m, const std::filesystem::path& scenario) {
    const std::string road = RoadIntoWalk(m, scenario);
    return static_cast<int>(std::count(road.begin(), road.end(), '\n'));
}

// The platform a lab walk runs the app as: the desktop's, whose labs take the mouse and its wheel
// as the walks' gestures are (the demo's phone would take touches), as the lab's own scene runs.
inline constexpr char kWalkPlatform[] = "LinuxPlayer";

// A run's "scenario line N" as the walk's own line, for the one who reads a failure.
inline std::string WithWalkLines(const std::string& output, int roadLines) {
    const std::string mark = "scenario line ";
    std::string out;
    size_t from = 0;
    for (size_t at; (at = output.find(mark, from)) != std::string::npos;) {
        size_t end = at + mark.size();
        while (end < output.size() && std::isdigit(static_cast<unsigned char>(output[end]))) ++end;
        out += output.substr(from, end - from);
        if (end > at + mark.size()) {
            const int line = std::stoi(output.substr(at + mark.size(), end - at - mark.size()));
            out += line > roadLines ? " (the walk's line " + std::to_string(line - roadLines) + ")"
                                    : " (on the road into the lab)";
        }
        from = end;
    }
    return out + output.substr(from);
}

// Runs a road scenario through scripts/demo.sh (the server started and stopped round it), on
// virtual time: the frames as fast as they step, each waiting for the server's replies, so the
// road's seconds are the scene's and cost what the scene alone does. A `platform` stands in for
// the demo's phone (kWalkPlatform for a lab walk).
inline CommandRun RunRoad(const std::filesystem::path& scenario, const std::string& platform = "") {
    const std::string cmd = (platform.empty() ? std::string() : "QUILLET_PLATFORM='" + platform + "' ") +
                            "QUILLET_BIN_DIR='" + std::string(QUILLET_BIN_DIR) + "' bash '" +
                            QUILLET_SOURCE_DIR + "/scripts/demo.sh' --fast '" + scenario.string() + "' 2>&1";
    return RunCommand(cmd);
}

}  // namespace testtools
