#pragma once
// A headless world for tests: a player with a fixed step, a temporary data folder, and helpers
// to load scenes from text or files and step frames.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/player/Player.h"
#include "engine/scene/SceneManager.h"

namespace engine::testkit {

// A fresh empty folder under the system's temporary folder, removed on destruction.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

class TestWorld {
  public:
    explicit TestWorld(float fixedStep = 0.02f);
    ~TestWorld();

    Player& player() { return *player_; }
    const std::filesystem::path& dataFolder() const { return folder_.path(); }

    // Loads a scene from JSON text (with single quotes allowed for readability in tests).
    SceneLoadResult LoadSceneText(const std::string& json, const std::string& name = "Test");
    SceneLoadResult LoadSceneFile(const std::string& path);

    void Step(float dt = 1.f / 60.f) { player_->Step(dt); }
    void RunFor(float seconds, float dt = 1.f / 60.f) { player_->RunFor(seconds, dt); }
    bool RunUntil(const std::function<bool()>& c, float limit, float dt = 1.f / 60.f) {
        return player_->RunUntil(c, limit, dt);
    }
    // For waits on a real peer (the development server): steps frames until the condition holds or
    // `wallSeconds` of wall-clock time pass, pausing a millisecond between frames.
    bool RunUntilWall(const std::function<bool()>& c, double wallSeconds, float dt = 1.f / 60.f);
    Log::Capture& log() { return log_; }

  private:
    TempFolder folder_;
    Log::Capture log_;
    std::unique_ptr<Player> player_;
};

}  // namespace engine::testkit
