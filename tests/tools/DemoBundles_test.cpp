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
#include "tests/tools/AppRoad.h"

namespace {

namespace fs = std::filesystem;
using Module = testtools::AppModule;

}  // namespace

namespace testtools {
void PrintTo(const AppModule& m, std::ostream* os) { *os << m.bundle; }
}  // namespace testtools

namespace {

class DemoBundles : public ::testing::TestWithParam<Module> {};

TEST_P(DemoBundles, OpenFromTheCatalogueAndComeBack) {
    const Module& m = GetParam();
    engine::testkit::TempFolder f;
    fs::path road = f.path() / (m.bundle + ".scenario");
    std::ofstream(road) << testtools::RoadInto(m) << "dump\n" << testtools::RoadBack(m);
    testtools::CommandRun run = testtools::RunRoad(road);
    const std::string& output = run.output;
    EXPECT_EQ(run.status, 0) << output;
    EXPECT_NE(output.find(", scene " + m.scene + " ---"), std::string::npos) << "the lab never opened\n"
                                                                             << output;
    EXPECT_NE(output.find("GET /files/bundles/1.0.0/" + m.bundle + ".bundle"), std::string::npos) << output;
}

// The demo road is a phone's: its labs read their videos from the device, where the catalogue put
// them from the school's server, so a lab's video is there to play and not reported missing.
TEST(DemoRoadVideos, ALabsVideoIsOnTheDeviceAndPlays) {
    const auto modules = testtools::AppModules();
    const auto respiration = std::find_if(modules.begin(), modules.end(),
                                          [](const Module& m) { return m.bundle == "respiration"; });
    ASSERT_NE(respiration, modules.end());
    engine::testkit::TempFolder f;
    fs::path road = f.path() / "videos.scenario";
    std::ofstream(road) << testtools::RoadInto(*respiration)
                        << "click UICanvas/BioLab1/LungsInActionButton\n"
                           "wait 0.3\n"
                           "click UICanvas/LungsInActionUI/BottomPanel/SlowButton\n"
                           "wait 1.2\n"
                           "expect about 12 breaths a minute\n"
                           "dump\n"
                        << testtools::RoadBack(*respiration);
    testtools::CommandRun run = testtools::RunRoad(road);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("GET /files/videos/BreathingSlow.mp4 200"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("is not on this device"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("cannot be shown"), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Modules, DemoBundles, ::testing::ValuesIn(testtools::AppModules()),
                         [](const ::testing::TestParamInfo<Module>& info) {
                             std::string name;
                             for (char c : info.param.bundle)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

}  // namespace
