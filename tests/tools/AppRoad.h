#pragma once
// The road a student takes into a lab in the app, headless against the development school server
// (scripts/demo.sh): sign in to the demo school, open the lab's subject, open the lab from its tile
// (its bundle is downloaded), wait for the app's Back and for the sign-on screen to go; and the road
// out again by the app's Back to the experiment list. A lab opened so carries the app's objects, as
// the student sees it.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/tools/CommandRun.h"

namespace testtools {

struct AppModule {
    std::string bundle, subject, title, topics;
    std::string scene;  // the scene the app leaves the student in (the bundle's last), without ".json"
    std::filesystem::path folder;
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
            out.push_back({j["bundle"], j["subject"], j["title"], j["topics"],
                           fs::path(scene).stem().string(), module.path()});
        }
    }
    std::sort(out.begin(), out.end(),
              [](const AppModule& a, const AppModule& b) { return a.bundle < b.bundle; });
    return out;
}

// The road into the lab, as scenario lines.
inline std::string RoadInto(const AppModule& m) {
    const std::string list = "PhysicsScreen/UICanvas/ViewContent/ScrollView/Viewport/Content/";
    std::ostringstream s;
    s << "wait 0.5\n"
      << "until Sign in to Quillet 30\n"
      << "type \"SchoolSelectionScreen/UICanvas/ViewContent/SchoolNameField\" Demo School\n"
      << "type \"SchoolSelectionScreen/UICanvas/ViewContent/UserNameField\" student one\n"
      << "click SchoolSelectionScreen/UICanvas/ViewContent/ValidateButton\n"
      << "until 9-" << m.subject << " 30\n"
      << "wait 0.3\n"
      << "click MainScreen/UICanvas/ViewContent/ScrollView/Viewport/Content/9-" << m.subject << "\n"
      << "until Topics : " << m.topics << " 30\n"
      << "wait 0.3\n"
      << "click \"" << list << m.title << "\"\n"
      << "until ExperimentUI/BackButton/Text: Back 60\n"
      // The sign-on's screen lies over the lab until the account is checked.
      << "wait 3\n";
    return s.str();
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

// Runs a road scenario through scripts/demo.sh (the server started and stopped round it).
inline CommandRun RunRoad(const std::filesystem::path& scenario) {
    const std::string cmd = "QUILLET_BIN_DIR='" + std::string(QUILLET_BIN_DIR) + "' bash '" +
                            QUILLET_SOURCE_DIR + "/scripts/demo.sh' '" + scenario.string() + "' 2>&1";
    return RunCommand(cmd);
}

}  // namespace testtools
