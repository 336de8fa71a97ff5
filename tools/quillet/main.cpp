// quillet: the app. Starts in a scene (the app's first scene "UI" unless one is given), runs it in
// a window when there is a display (headless otherwise, or with --headless), optionally driven
// by a scenario script, and prints what a student would see.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Scenario.h"
#include "engine/core/Asset.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/HostPipe.h"
#include "engine/player/Player.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/Prefs.h"
#include "engine/window/WindowFrontEnd.h"

namespace fs = std::filesystem;

namespace {

struct Options {
    std::string scene;
    std::string dataDir;
    std::string scenario;
    std::string settings;
    std::string deepLink;
    bool hostPipe = false;
    bool fast = false;
    float runFor = -1;
    float fps = 60;
    bool fpsGiven = false;
    bool logToStderr = false;
    bool headless = false;
    std::string screenshot;
    float screenshotAfter = 1.f;
};

void Usage() {
    std::cout
        << "usage: quillet [SCENE.json] [--data-dir DIR] [--run-for SECONDS] [--scenario FILE]\n"
           "               [--settings FILE] [--deep-link URL] [--host-pipe] [--fps N]\n"
           "               [--log-stderr] [--headless] [--fast] [--screenshot FILE.png] [--after SECONDS]\n"
           "Runs the scene (the app's first scene when none is given) in a window when there is\n"
           "a display, headless otherwise. A scenario script drives it: wait, click, press,\n"
           "type, call, key, dump, expect, until (their seconds are the scene's). --screenshot\n"
           "writes a PNG of the window SECONDS of the scene after it opens (default 1) and quits.\n";
}

bool ParseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                std::cerr << a << " needs a value\n";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            Usage();
            std::exit(0);
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return false;
        } else if (a == "--scenario") {
            if (!value(o.scenario)) return false;
        } else if (a == "--settings") {
            if (!value(o.settings)) return false;
        } else if (a == "--deep-link") {
            if (!value(o.deepLink)) return false;
        } else if (a == "--host-pipe") {
            o.hostPipe = true;
        } else if (a == "--fast") {
            o.fast = true;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return false;
        } else if (a == "--run-for" || a == "--fps" || a == "--after") {
            if (!value(v)) return false;
            try {
                (a == "--run-for" ? o.runFor : a == "--fps" ? o.fps : o.screenshotAfter) = std::stof(v);
                if (a == "--fps") o.fpsGiven = true;
            } catch (...) {
                std::cerr << a << ": not a number: " << v << "\n";
                return false;
            }
        } else if (a == "--log-stderr") {
            o.logToStderr = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (!a.empty() && a[0] == '-') {
            std::cerr << "unknown option " << a << "\n";
            Usage();
            return false;
        } else {
            o.scene = a;
        }
    }
    if (o.fps <= 0) o.fps = 60;
    return true;
}

std::string DefaultFirstScene() { return std::string(QUILLET_SOURCE_DIR) + "/content/app/UI.json"; }

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseArgs(argc, argv, o)) return 2;
    if (!o.dataDir.empty()) engine::AppFolders::SetRoot(o.dataDir);
    engine::Log::SetFile((fs::path(engine::AppFolders::PersistentDataPath()) / "log.txt").string());
    engine::Log::SetEcho(o.logToStderr);
    // The app's own folder: its videos and sounds, made by the content build.
    engine::Resources::SetFolder(std::string(QUILLET_CONTENT_DIR) + "/resources");
    auto settings = engine::BuildSettings::LoadAndApply(o.settings);
    for (auto& problem : settings.problems) std::cerr << "settings: " << problem << "\n";
    if (!o.deepLink.empty()) engine::Application::SetStartupURL(o.deepLink);
    // With a host on the pipe, standard output carries the host protocol; the view goes to stderr.
    if (o.hostPipe) engine::HostBridge::SetTransport(std::make_shared<engine::HostPipe>());
    std::ostream& view = o.hostPipe ? std::cerr : std::cout;

    std::string scene = o.scene.empty() ? DefaultFirstScene() : o.scene;
    if (!fs::exists(scene)) {
        std::cerr << "no scene file " << scene << "\n";
        return 2;
    }
    bool windowed = false;
    if (!o.headless) {
        engine::window::WindowOptions wo;
        wo.screenshotPath = o.screenshot;
        wo.screenshotAfter = o.screenshotAfter;
        // Faster than the clock, a frame a display's refresh is enough to watch; drawing them all
        // would make a long lab walk in a window take minutes.
        if (o.fast) wo.showAtMostEvery = 1.f / 60;
        windowed = engine::window::TryOpen(wo);
    }
    if (!windowed && !o.screenshot.empty()) {
        std::cerr << "--screenshot needs a window, and there is no display\n";
        return 2;
    }
    // The app keeps time with the clock; --fast runs frames as fast as it can on virtual real time.
    engine::PlayerOptions playerOptions;
    playerOptions.virtualRealTime = o.fast;
    // On virtual time a reply must cost the scene no time either, or a walk against the development
    // server would go differently on a loaded machine: each frame waits for the replies in flight
    // (a transfer that hangs still ends by its own time-out or the slow-transfer limit).
    if (o.fast) engine::WebRequest::SetFrameWaitForReplies(60);
    engine::Player player(playerOptions);
    if (windowed) engine::window::Attach(player);
    quillet::InstallDrivers();
    engine::SceneManager::AddBuildScene(fs::path(scene).stem().string(), scene);
    auto loaded = engine::SceneManager::LoadSceneNow(0);
    if (!loaded.ok) {
        std::cerr << loaded.error << "\n";
        return 1;
    }
    view << "scene " << loaded.scene->name << " loaded" << std::endl;
    float dt = 1.f / o.fps;
    int status = 0;
    if (!o.scenario.empty()) {
        std::ifstream in(o.scenario);
        if (!in) {
            std::cerr << "no scenario file " << o.scenario << "\n";
            return 2;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        auto result = quillet::RunScenario(player, quillet::ParseScenario(ss.str()), view, dt);
        if (!result.ok) {
            std::cerr << result.error << "\n";
            status = 1;
        }
    }
    if (windowed) {
        // In the window time is the clock's; without a scenario the app runs until it is closed.
        if (o.scenario.empty() || o.runFor > 0 || !o.screenshot.empty())
            status |=
                engine::window::RunWindowed(player, o.runFor > 0 ? o.runFor : 0, o.fpsGiven ? o.fps : 0);
        if (o.logToStderr) std::cerr << "window: " << engine::window::FrameTimeSummary(600) << "\n";
    } else if (o.runFor > 0) {
        player.RunFor(o.runFor, dt);
    } else if (o.scenario.empty()) {
        player.RunFor(5.f, dt);
    }
    if (o.scenario.empty()) quillet::DumpView(view);
    engine::Prefs::Close();
    engine::window::Close();
    return status;
}
