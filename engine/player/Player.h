#pragma once
// Drives the frame loop. Tests step it with a fixed time step; under a test player real time
// is virtual too, so a 270 s real-time wait costs nothing. The app uses the clock.
#include <functional>
#include <memory>

#include "engine/core/World.h"

namespace engine {

struct PlayerOptions {
    float fixedDeltaTime = 0.02f;
    // Tests: real time is virtual and frames run as fast as they can. The app: real time is the
    // clock, and each Step waits for its frame's moment so game time keeps pace with it.
    bool virtualRealTime = true;
    float maximumDeltaTime = 1.f / 3.f;  // caps the fixed steps of one long frame
};

class Player {
  public:
    explicit Player(PlayerOptions options = {});
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    World& world() { return *world_; }
    // One frame of `dt` real seconds (scaled by Time::timeScale for game time).
    void Step(float dt = 1.f / 60.f);
    void RunFor(float seconds, float dt = 1.f / 60.f);
    // Steps until the condition holds or `limitSeconds` of real time pass; true if it held.
    bool RunUntil(const std::function<bool()>& condition, float limitSeconds, float dt = 1.f / 60.f);
    // The app's loop: real frames from the clock until quit or `limitSeconds` (0: no limit).
    void RunRealtime(float limitSeconds, float targetFps = 60.f);

    // A caller that paces the frames itself (the window's loop) turns Step's own wait off.
    void SetPacedByCaller(bool paced) { pacedByCaller_ = paced; }

    bool quitRequested() const { return quit_; }
    void RequestQuit() { quit_ = true; }
    static Player* Current();

  private:
    PlayerOptions options_;
    std::unique_ptr<World> world_;
    double fixedAccumulator_ = 0;
    bool quit_ = false;
    bool quitNotified_ = false;
    double startClock_ = 0;
    double nextFrameClock_ = 0;
    bool pacedByCaller_ = false;
};

}  // namespace engine
