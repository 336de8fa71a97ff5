/*
 * Gives each test world its own data folder and player, and tears them down in order. The folder
 * must be set as the root before the preferences open, since their path comes from it. Scene
 * loading goes through the scene manager, and frames through the player.
 */
#include "engine/testing/TestWorld.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "engine/storage/AppFolders.h"
#include "engine/storage/Prefs.h"

namespace engine::testkit {

TempFolder::TempFolder() {
    std::random_device rd;
    std::mt19937_64 rng(rd());
    path_ = std::filesystem::temp_directory_path() / ("quillet-test-" + std::to_string(rng()));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

TestWorld::TestWorld(float fixedStep) {
    AppFolders::SetRoot(folder_.path());
    Prefs::Open(AppFolders::PersistentDataPath());
    PlayerOptions o;
    o.fixedDeltaTime = fixedStep;
    player_ = std::make_unique<Player>(o);
}

TestWorld::~TestWorld() {
    // The player goes first, while preferences and folder still exist for whatever its shutdown
    // runs.
    player_.reset();
    Prefs::Close();
    AppFolders::SetRoot({});
}

bool TestWorld::RunUntilWall(const std::function<bool()>& c, double wallSeconds, float dt) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!c()) {
        // One last check, as the condition may have come true since the loop tested it.
        if (std::chrono::steady_clock::now() >= end) return c();
        player_->Step(dt);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

SceneLoadResult TestWorld::LoadSceneText(const std::string& json, const std::string& name) {
    std::string text = json;
    // Every single quote is replaced, including an apostrophe inside a value.
    for (char& c : text)
        if (c == '\'') c = '"';
    return SceneManager::LoadSceneFromText(text, name);
}

SceneLoadResult TestWorld::LoadSceneFile(const std::string& path) {
    SceneManager::AddBuildScene(std::filesystem::path(path).stem().string(), path);
    return SceneManager::LoadSceneNow(std::filesystem::path(path).stem().string());
}

}  // namespace engine::testkit
