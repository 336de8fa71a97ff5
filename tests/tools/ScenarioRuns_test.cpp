// The app runs lab scenes headless from a scenario script and prints what a student would see.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "tests/tools/AppRoad.h"
#include "tests/tools/CommandRun.h"
#include "tests/tools/ScenarioScene.h"
#include "tests/tools/StalledRun.h"

namespace {

struct AppRun {
    std::string output;
    int status = -1;
};

AppRun RunApp(const std::string& args) {
    engine::testkit::TempFolder data;
    std::string cmd = std::string(QUILLET_BIN_DIR) + "/quillet --headless --fast " + args + " --data-dir " +
                      data.path().string() + " 2>&1";
    testtools::CommandRun c = testtools::RunCommand(cmd);
    return {c.output, c.status};
}

struct Case {
    std::string scene;
    std::string scenario;
    std::vector<std::string> seen;
    // Walked in the app: opened from its tile after signing in, with the app's objects (its Back
    // among them), and left by the app's Back.
    std::optional<testtools::AppModule> app;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.scenario; }

// The framework's guidance fixture, then every module's scenarios: each scenes/<Name>.scenario of a
// module runs its built scenes/<Name>.json (or the scene its "# scene:" line names), and checks what
// the student sees with its own expect and until lines. Paths are whole.
std::vector<Case> Cases() {
    namespace fs = std::filesystem;
    const fs::path root = QUILLET_SOURCE_DIR;
    std::vector<Case> out{{(root / "tests/fixtures/framework/GuidanceLab.json").string(),
                           (root / "tests/fixtures/framework/GuidanceLab.scenario").string(),
                           {"text ContextualHelp/SideHint/HintText: Pick up the beaker", "Light the burner",
                            "Hot water rises"},
                           std::nullopt}};
    std::vector<Case> modules;
    const std::vector<testtools::AppModule> apps = testtools::AppModules();
    const std::vector<testtools::SceneOnlyWalk> sceneOnly = testtools::SceneOnlyWalks();
    for (const auto& area : fs::directory_iterator(root / "experiments")) {
        if (!area.is_directory()) continue;  // the modules' guide sits beside the areas
        for (const auto& module : fs::directory_iterator(area.path())) {
            const fs::path scenes = module.path() / "scenes";
            if (!fs::is_directory(scenes)) continue;
            for (const auto& f : fs::directory_iterator(scenes)) {
                if (f.path().extension() != ".scenario") continue;
                Case c{testtools::SceneOfScenario(f.path()).string(), f.path().string(), {}, std::nullopt};
                c.app = testtools::AppOfWalk(f.path(), c.scene, apps, sceneOnly);
                modules.push_back(c);
            }
        }
    }
    std::sort(modules.begin(), modules.end(),
              [](const Case& a, const Case& b) { return a.scenario < b.scenario; });
    out.insert(out.end(), modules.begin(), modules.end());
    return out;
}

class ScenarioRuns : public ::testing::TestWithParam<Case> {};

TEST_P(ScenarioRuns, EndsWellAndShowsWhatTheStudentSees) {
    const Case& c = GetParam();
    ASSERT_TRUE(std::filesystem::exists(c.scene)) << c.scenario << " has no scene " << c.scene;
    if (c.app) {
        // Into the lab from its tile, the lab's own walk, out by the app's Back.
        engine::testkit::TempFolder f;
        const std::filesystem::path road = f.path() / "walk.scenario";
        std::ofstream(road) << testtools::AppWalk(*c.app, c.scenario);
        testtools::CommandRun r = testtools::RunRoad(road, testtools::kWalkPlatform);
        EXPECT_EQ(r.status, 0) << testtools::WithWalkLines(r.output, testtools::RoadIntoLines(*c.app, c.scenario));
        return;
    }
    AppRun r = RunApp("'" + c.scene + "' --scenario '" + c.scenario + "'");
    EXPECT_EQ(r.status, 0) << r.output;
    for (const auto& s : c.seen) EXPECT_NE(r.output.find(s), std::string::npos) << s << "\n" << r.output;
}

INSTANTIATE_TEST_SUITE_P(Labs, ScenarioRuns, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::filesystem::path(info.param.scenario).stem().string();
                         });

// Every walk goes through the app, or the scene-only list says why it does not; the list names only
// walks there are, each once.
TEST(SceneOnlyWalks, EveryWalkOutsideTheAppIsListedWithWhy) {
    namespace fs = std::filesystem;
    const std::vector<testtools::SceneOnlyWalk> listed = testtools::SceneOnlyWalks();
    ASSERT_FALSE(listed.empty()) << "scripts/scene_only_walks.txt is missing";
    std::set<std::string> seen;
    for (const testtools::SceneOnlyWalk& w : listed) {
        SCOPED_TRACE("scripts/scene_only_walks.txt line " + std::to_string(w.line));
        EXPECT_TRUE(fs::is_regular_file(fs::path(QUILLET_SOURCE_DIR) / w.path)) << w.path << " is gone";
        EXPECT_FALSE(w.reason.empty()) << w.path << " says not why it runs on its own scene";
        EXPECT_TRUE(seen.insert(w.path).second) << w.path << " is listed twice";
        if (w.legibleOnly()) {
            EXPECT_NE(w.reason.find_first_not_of(' ', std::string("legible:").size()), std::string::npos)
                << w.path << " says not why its legible lines stay on its own scene";
        }
    }
    for (const Case& c : Cases()) {
        const std::string relative = fs::path(c.scenario).lexically_relative(QUILLET_SOURCE_DIR).string();
        if (c.app || relative.rfind("experiments/", 0) != 0) continue;
        EXPECT_TRUE(seen.count(relative)) << relative
                                          << " runs on its own scene only: list it in "
                                             "scripts/scene_only_walks.txt with why";
    }
}

TEST(ScenarioRunsErrors, ABadLineStopsWithItsNumber) {
    engine::testkit::TempFolder f;
    auto script = f.path() / "bad.scenario";
    FILE* out = std::fopen(script.c_str(), "w");
    std::fputs("wait 0.1\nfly away\n", out);
    std::fclose(out);
    AppRun r =
        RunApp(std::string(QUILLET_SOURCE_DIR) + "/content/demo/Hello.json --scenario " + script.string());
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.output.find("scenario line 2 (fly): unknown command"), std::string::npos) << r.output;
}

void WriteFile(const std::filesystem::path& path, const char* text) {
    FILE* out = std::fopen(path.c_str(), "w");
    std::fputs(text, out);
    std::fclose(out);
}

// A student waits out a passing text (a download's progress) before going on; one that stays past
// the limit stops the walk with its line.
TEST(ScenarioWhile, WaitsOutATextAndStopsWhenItStays) {
    const struct {
        const char* what;
        const char* lines;
        const char* failure;  // nothing: the walk ends well
    } cases[] = {
        {"the step moves on", "call ContextualHelp StopIfShowingAndMoveToShowNext 0\nwhile Pick up the beaker 5\n"
                              "expect Light the burner\n", nullptr},
        {"the step stays", "while Pick up the beaker 1\n",
         "scenario line 5 (while): a visible text still contained \"Pick up the beaker\" after 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::testkit::TempFolder f;
        const std::string walk = std::string("call ContextualHelp OnSSOAuthValidated\nwait 0.5\n"
                                             "click ContextualHelp/GamePlan/CloseGamePlan\n"
                                             "until Pick up the beaker 5\n") + c.lines;
        WriteFile(f.path() / "while.scenario", walk.c_str());
        AppRun r = RunApp(std::string(QUILLET_SOURCE_DIR) + "/tests/fixtures/framework/GuidanceLab.json --scenario " +
                          (f.path() / "while.scenario").string());
        if (!c.failure) {
            EXPECT_EQ(r.status, 0) << r.output;
        } else {
            EXPECT_NE(r.status, 0) << r.output;
            EXPECT_NE(r.output.find(c.failure), std::string::npos) << r.output;
        }
    }
}

// Object names with spaces are common in lab scenes ("Dough_F 1"): a quoted path keeps the words
// after it apart from the name.
TEST(ScenarioQuotedPaths, NamesWithSpacesTakeTheWordsAfterThem) {
    engine::testkit::TempFolder f;
    WriteFile(f.path() / "Form.json", R"({"objects": [
      {"id": 1, "name": "Main Camera", "tag": "MainCamera"},
      {"id": 2, "name": "Form Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
       "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}], "children": [
        {"id": 3, "name": "Name Field", "rect": {"anchoredPosition": [0, 100], "sizeDelta": [400, 60]},
         "components": [{"type": "Image"}, {"type": "InputField", "textComponent": {"ref": 4, "component": "Text"}}],
         "children": [{"id": 4, "name": "Typed", "components": [{"type": "Text", "text": ""}]}]},
        {"id": 5, "name": "Ok Button", "rect": {"anchoredPosition": [0, -100], "sizeDelta": [200, 60]},
         "components": [{"type": "Image"}, {"type": "Button"}]}]},
      {"id": 6, "name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]}]})");
    WriteFile(f.path() / "ok.scenario",
              "wait 0.1\ntype \"Form Canvas/Name Field\" Demo School\nexpect Demo School\n"
              "click \"Form Canvas/Ok Button\"\nclick Form Canvas/Ok Button\n"
              "hold \"Form Canvas/Ok Button\" 0.5\n");
    AppRun ok =
        RunApp((f.path() / "Form.json").string() + " --scenario " + (f.path() / "ok.scenario").string());
    EXPECT_EQ(ok.status, 0) << ok.output;

    struct Bad {
        const char* line;
        const char* error;
    };
    for (const Bad& b :
         {Bad{"type \"Form Canvas/Name Field Demo", "the quoted path has no closing quote"},
          Bad{"click \"\"", "the quoted path is empty"},
          Bad{"click \"Form Canvas/Ok Button\" twice", "takes nothing after the quoted path"},
          Bad{"type Form Canvas/Name Field Demo", "no active object 'Form'"},
          Bad{"drag \"Form Canvas/Ok Button\"", "needs an object path and a target path"},
          Bad{"drag \"Form Canvas/Ok Button\" \"Form Canvas", "the quoted target has no closing quote"},
          Bad{"drag \"Form Canvas/Ok Button\" Nowhere", "no active object 'Nowhere'"},
          Bad{"legible \"Form Canvas\"", "takes nothing, or small-letters and the paths it leaves out"},
          Bad{"legible small-letters", "takes nothing, or small-letters and the paths it leaves out"},
          Bad{"hold \"Form Canvas/Ok Button\"", "needs an object path and a number of seconds"},
          Bad{"hold \"Form Canvas/Ok Button\" soon", "needs an object path and a number of seconds"},
          Bad{"hold Nowhere 1", "no active object 'Nowhere'"}}) {
        WriteFile(f.path() / "bad.scenario", (std::string("wait 0.1\n") + b.line + "\n").c_str());
        AppRun r =
            RunApp((f.path() / "Form.json").string() + " --scenario " + (f.path() / "bad.scenario").string());
        EXPECT_NE(r.status, 0) << b.line;
        EXPECT_NE(r.output.find(std::string("scenario line 2 (")), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(b.error), std::string::npos) << b.line << "\n" << r.output;
    }
}

// A greyed control takes no click: a walk's click on it fails, so a walk cannot believe it pressed
// what did nothing; `click-disabled` says the student tries it and that it is off. `choose` opens a
// drop-down and picks an option by its text.
TEST(ScenarioControls, DisabledControlsAndDropDownOptions) {
    engine::testkit::TempFolder f;
    WriteFile(f.path() / "Controls.json", R"({"objects": [
      {"id": 1, "name": "Main Camera", "tag": "MainCamera"},
      {"id": 2, "name": "Form Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
       "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}], "children": [
        {"id": 3, "name": "On", "rect": {"anchoredPosition": [0, 200], "sizeDelta": [200, 60]},
         "components": [{"type": "Image"}, {"type": "Button"}]},
        {"id": 4, "name": "Off", "rect": {"anchoredPosition": [0, 100], "sizeDelta": [200, 60]},
         "components": [{"type": "Image"}, {"type": "Button", "interactable": false}]},
        {"id": 5, "name": "Shape", "rect": {"anchoredPosition": [0, -100], "sizeDelta": [300, 60]},
         "components": [{"type": "Image"}, {"type": "Dropdown", "options": [{"text": "Sphere"}, {"text": "Flat cube"}],
                         "captionText": {"ref": 6, "component": "Text"}}],
         "children": [{"id": 6, "name": "Caption", "components": [{"type": "Text", "text": ""}]}]},
        {"id": 7, "name": "Locked", "rect": {"anchoredPosition": [0, -200], "sizeDelta": [300, 60]},
         "components": [{"type": "Image"}, {"type": "Dropdown", "interactable": false, "options": [{"text": "Sphere"}]}]}]},
      {"id": 8, "name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]}]})");
    WriteFile(f.path() / "ok.scenario",
              "wait 0.1\nclick \"Form Canvas/On\"\nclick-disabled \"Form Canvas/Off\"\n"
              "choose \"Form Canvas/Shape\" \"Flat cube\"\nexpect Flat cube\nchoose \"Form Canvas/Shape\" Sphere\n"
              "expect Sphere\n");
    AppRun ok =
        RunApp((f.path() / "Controls.json").string() + " --scenario " + (f.path() / "ok.scenario").string());
    EXPECT_EQ(ok.status, 0) << ok.output;

    struct Bad {
        const char* line;
        const char* error;
    };
    for (const Bad& b :
         {Bad{"click \"Form Canvas/Off\"", "'Form Canvas/Off' is disabled: a student's click does nothing"},
          Bad{"click-disabled \"Form Canvas/On\"", "'Form Canvas/On' is enabled"},
          Bad{"click-disabled \"Form Canvas\"", "is no control that can be disabled"},
          Bad{"choose \"Form Canvas/Shape\" Cone", "has no option \"Cone\" (it has \"Sphere\", \"Flat cube\")"},
          Bad{"choose \"Form Canvas/Shape\"", "needs a drop-down's path and one option"},
          Bad{"choose \"Form Canvas/On\" Sphere", "'Form Canvas/On' has no drop-down"},
          Bad{"choose \"Form Canvas/Locked\" Sphere", "'Form Canvas/Locked' is disabled: a student cannot open it"}}) {
        WriteFile(f.path() / "bad.scenario", (std::string("wait 0.1\n") + b.line + "\n").c_str());
        AppRun r =
            RunApp((f.path() / "Controls.json").string() + " --scenario " + (f.path() / "bad.scenario").string());
        EXPECT_NE(r.status, 0) << b.line;
        EXPECT_NE(r.output.find("scenario line 2 ("), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(b.error), std::string::npos) << b.line << "\n" << r.output;
    }
}

// A click on a control that another lies over reaches the one on top, as a student's would; when that
// one takes the scene away (as the app's Back does) the walk still stops at its line and names it.
TEST(ScenarioClick, AClickUnderAControlThatTakesTheSceneAwayNamesIt) {
    engine::testkit::TempFolder f;
    WriteFile(f.path() / "Covered.json", R"({"objects": [
      {"id": 1, "name": "Main Camera", "tag": "MainCamera"},
      {"id": 2, "name": "Switch", "components": [{"type": "Friction.SceneSwitch"}]},
      {"id": 3, "name": "Form Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
       "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}], "children": [
        {"id": 4, "name": "Target", "rect": {"sizeDelta": [200, 60]},
         "components": [{"type": "Image"}, {"type": "Button"}]},
        {"id": 5, "name": "Cover", "rect": {"sizeDelta": [300, 100]},
         "components": [{"type": "Image"}, {"type": "Button", "onClick": [
           {"target": {"ref": 2, "component": "Friction.SceneSwitch"}, "method": "Open", "argument": "Covered"}]}]}]},
      {"id": 6, "name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]}]})");
    WriteFile(f.path() / "covered.scenario", "wait 0.1\nclick \"Form Canvas/Target\"\nwait 0.1\n");
    AppRun r =
        RunApp((f.path() / "Covered.json").string() + " --scenario " + (f.path() / "covered.scenario").string());
    ASSERT_TRUE(WIFEXITED(r.status)) << "the walk did not end by itself\n" << r.output;
    EXPECT_EQ(WEXITSTATUS(r.status), 1) << r.output;
    EXPECT_NE(r.output.find("scenario line 2 (click): 'Form Canvas/Target' has no screen box, or something lies on "
                            "top of it ('Form Canvas/Cover')"),
              std::string::npos)
        << r.output;
}

// A method of several parameters takes one word of the line each, as a scene's listener with
// "arguments" gives them; a wrong count or a word of the wrong kind stops the scenario at its line.
TEST(ScenarioCall, AMethodOfSeveralParametersTakesAWordEach) {
    engine::testkit::TempFolder f;
    WriteFile(f.path() / "Organs.json", R"({"objects": [
      {"id": 1, "name": "Main Camera", "tag": "MainCamera"},
      {"id": 2, "name": "Organs", "components": [{"type": "Heredity_And_Evolution.HomologousOrgans"}]}]})");
    struct Line {
        const char* line;
        const char* error;  // none: the line runs
    };
    for (const Line& c :
         {Line{"call Organs BoolActiveState true false \"true\" false true false", nullptr},
          Line{"call Organs BoolActiveState true", "'BoolActiveState' takes 6 arguments, not 1"},
          Line{"call Organs BoolActiveState true false true false true maybe",
               "'BoolActiveState' cannot take"},
          Line{"call Organs BoolActiveState true false true false true \"false",
               "an argument's quote is not closed"}}) {
        WriteFile(f.path() / "call.scenario", (std::string("wait 0.1\n") + c.line + "\n").c_str());
        AppRun r = RunApp((f.path() / "Organs.json").string() + " --scenario " +
                          (f.path() / "call.scenario").string());
        if (!c.error) {
            EXPECT_EQ(r.status, 0) << c.line << "\n" << r.output;
            continue;
        }
        EXPECT_NE(r.status, 0) << c.line;
        EXPECT_NE(r.output.find(std::string("scenario line 2 (call): ") + c.error), std::string::npos)
            << c.line << "\n"
            << r.output;
    }
}

TEST(ScenarioRunsErrors, AMalformedSceneIsRefusedWithThePlace) {
    engine::testkit::TempFolder f;
    auto scene = f.path() / "Broken.json";
    FILE* out = std::fopen(scene.c_str(), "w");
    std::fputs("{\"objects\": [{\"name\": \"A\", \"components\": [{\"type\": \"Nope\"}]}]}", out);
    std::fclose(out);
    AppRun r = RunApp(scene.string());
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.output.find("objects[0].components[0]: unknown component type 'Nope'"), std::string::npos)
        << r.output;
}

}  // namespace

namespace {
// The app keeps time with the clock: a second of the scene is a second on the wall.
TEST(AppClock, ScenesRunOnTheClockUnlessFast) {
    engine::testkit::TempFolder data;
    std::string scene = std::string(QUILLET_SOURCE_DIR) + "/content/demo/Hello.json";
    std::string app =
        std::string(QUILLET_BIN_DIR) + "/quillet --headless " + scene + " --data-dir " + data.path().string();
    auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(std::system((app + " --run-for 1 >/dev/null 2>&1").c_str()), 0);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(seconds, 0.95);
}
}  // namespace

namespace {
// A loaded machine gives the app its frames late; stopping the app for a while stands for that.
// The scenario's seconds are the scene's, so a stall while it waits leaves the walk as it was: the
// step's inference still shows after its 2 s delay, within a limit shorter than the stall.
TEST(ScenarioTime, WaitsCountTheScenesSecondsNotTheClocks) {
    struct Case {
        const char* what;
        const char* lines;  // run once the burner step is reported, with the app stopped meanwhile
    };
    const Case cases[] = {
        {"until", "until Hot water rises 3\n"},
        {"wait", "wait 2.5\nexpect Hot water rises\n"},
    };
    const std::string src = QUILLET_SOURCE_DIR;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::testkit::TempFolder data;
        const std::string scenario = (data.path() / "stall.scenario").string();
        {
            FILE* f = std::fopen(scenario.c_str(), "w");
            ASSERT_NE(f, nullptr);
            std::fputs(
                "call ContextualHelp OnSSOAuthValidated\nwait 0.5\nclick "
                "ContextualHelp/GamePlan/CloseGamePlan\n"
                "until Pick up the beaker 5\ncall ContextualHelp StopIfShowingAndMoveToShowNext 0\n"
                "until Light the burner 5\ncall ContextualHelp StopIfShowingAndMoveToShowNext 1\ndump\n",
                f);
            std::fputs(c.lines, f);
            std::fclose(f);
        }
        // On the clock, as a student's run: no --fast.
        auto r =
            quillet_test::RunStalled(std::string(QUILLET_BIN_DIR) + "/quillet",
                                     {"--headless", src + "/tests/fixtures/framework/GuidanceLab.json",
                                      "--scenario", scenario, "--data-dir", (data.path() / "app").string()},
                                     "--- at", std::chrono::milliseconds(3500));
        EXPECT_TRUE(r.stalled) << r.output;
        EXPECT_EQ(r.exitStatus, 0) << r.output;
        EXPECT_EQ(r.output.find("scenario line"), std::string::npos) << r.output;
    }
}
}  // namespace
