// Every built module is a bundle of the demo school: the demo road signs in, opens the module's
// subject, opens the module from the experiment list (its bundle is downloaded), sees the lab's
// scene with the app's back button, and comes back to the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"

namespace {

namespace fs = std::filesystem;

struct Module {
    std::string bundle, subject, title, topics, scene;
};

void PrintTo(const Module& m, std::ostream* os) { *os << m.bundle; }

std::vector<Module> Modules() {
    std::vector<Module> out;
    for (const auto& area : fs::directory_iterator(fs::path(QUILLET_SOURCE_DIR) / "experiments")) {
        if (!area.is_directory()) continue;
        for (const auto& module : fs::directory_iterator(area.path())) {
            fs::path manifest = module.path() / "module.json";
            if (!fs::exists(manifest)) continue;
            std::ifstream in(manifest);
            auto j = nlohmann::json::parse(in);
            // The app loads a bundle's scenes one after another: the student is left in the last.
            std::string scene = j["scenes"].back().get<std::string>();
            out.push_back(
                {j["bundle"], j["subject"], j["title"], j["topics"], fs::path(scene).stem().string()});
        }
    }
    std::sort(out.begin(), out.end(), [](const Module& a, const Module& b) { return a.bundle < b.bundle; });
    return out;
}

std::string RoadTo(const Module& m) {
    std::string list = "PhysicsScreen/UICanvas/ViewContent/ScrollView/Viewport/Content/";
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
      << "wait 3\n"
      << "dump\n"
      << "click ExperimentUI/BackButton\n"
      << "wait 0.5\n"
      << "until Topics : " << m.topics << " 30\n"
      << "expect " << m.title << "\n";
    return s.str();
}

class DemoBundles : public ::testing::TestWithParam<Module> {};

TEST_P(DemoBundles, OpenFromTheCatalogueAndComeBack) {
    const Module& m = GetParam();
    engine::testkit::TempFolder f;
    fs::path road = f.path() / (m.bundle + ".scenario");
    std::ofstream(road) << RoadTo(m);
    std::string cmd = "QUILLET_BIN_DIR='" + std::string(QUILLET_BIN_DIR) + "' bash '" + QUILLET_SOURCE_DIR +
                      "/scripts/demo.sh' '" + road.string() + "' 2>&1";
    std::string output;
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) output.append(buf.data(), n);
    int status = pclose(p);
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find(", scene " + m.scene + " ---"), std::string::npos) << "the lab never opened\n"
                                                                             << output;
    EXPECT_NE(output.find("GET /files/bundles/1.0.0/" + m.bundle + ".bundle"), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(Modules, DemoBundles, ::testing::ValuesIn(Modules()),
                         [](const ::testing::TestParamInfo<Module>& info) {
                             std::string name;
                             for (char c : info.param.bundle)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

}  // namespace
