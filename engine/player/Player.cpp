/*
 * Runs the frame loop: each Step advances the shared Time values and then takes the world through
 * its phases in a fixed order, and the Run methods repeat Step until a time, a condition or a quit
 * ends them. Time, scenes and the asset cache are global, so constructing a player resets them. A
 * quit request only sets a flag; the frame under way is completed first.
 */
#include "engine/player/Player.h"

#include <chrono>
#include <thread>

#include "engine/core/Asset.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {
Player* currentPlayer = nullptr;
double ClockSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

Player* Player::Current() { return currentPlayer; }

Player::Player(PlayerOptions options) : options_(options) {
    Time::Reset();
    Time::fixedDeltaTime = options.fixedDeltaTime;
    SceneManager::ClearAll();
    Assets::ClearCache();
    world_ = std::make_unique<World>();
    currentPlayer = this;
    startClock_ = ClockSeconds();
}

Player::~Player() {
    // Skipped when Step has already told the world of the quit; it must come before the reset,
    // while the world still exists.
    if (!quitNotified_) world_->NotifyQuit();
    world_.reset();
    SceneManager::ClearAll();
    // A player made later may have taken over the pointer, which is then left alone.
    if (currentPlayer == this) currentPlayer = nullptr;
}

void Player::Step(float dt) {
    if (dt < 0) dt = 0;
    Time::unscaledDeltaTime = dt;
    Time::deltaTime = dt * Time::timeScale;
    Time::timeAsDouble += Time::deltaTime;
    Time::time = static_cast<float>(Time::timeAsDouble);
    Time::unscaledTime += dt;
    if (options_.virtualRealTime)
        Time::realtimeAsDouble += dt;
    else
        Time::realtimeAsDouble = ClockSeconds() - startClock_;
    Time::realtimeSinceStartup = static_cast<float>(Time::realtimeAsDouble);
    ++Time::frameCount;

    World& w = *world_;
    w.RunFrameStart();

    // With the default limit and a time scale of 1, a 2 s frame adds only 1/3 s, which is about 16
    // fixed steps of 0.02 s instead of 100.
    float frameDelta =
        std::min(Time::deltaTime, options_.maximumDeltaTime * std::max(Time::timeScale, 1e-6f));
    fixedAccumulator_ += frameDelta;
    float fixed = Time::fixedDeltaTime;
    if (fixed > 0) {
        float savedDelta = Time::deltaTime;
        // The remainder carries over: with 0.02 s steps, the first 1/60 s frame runs none and the
        // second runs one. The tolerance keeps rounding from delaying a step that is due.
        while (fixedAccumulator_ >= fixed - 1e-7) {
            fixedAccumulator_ -= fixed;
            Time::fixedTime += fixed;
            Time::inFixedTimeStep = true;
            Time::deltaTime = fixed;
            w.RunFixedStep(fixed);
            Time::inFixedTimeStep = false;
        }
        // Fixed steps saw their own length as deltaTime; the update phases need the frame's value
        // back.
        Time::deltaTime = savedDelta;
    }

    w.RunUpdate();
    w.RunInvokes();
    w.RunRoutines();
    w.RunLateUpdate();
    w.RunEndOfFrame();
    w.RunDestroys();
    if (SceneManager::HasPendingLoad()) SceneManager::ApplyPendingLoads();
    if (quit_ && !quitNotified_) {
        quitNotified_ = true;
        w.NotifyQuit();
    }
    if (!options_.virtualRealTime && !pacedByCaller_) {
        // On the clock: hold the frame until its moment, so seconds of the scene are seconds.
        double now = ClockSeconds();
        if (nextFrameClock_ < now - 0.25) nextFrameClock_ = now;  // after a stall, do not rush to catch up
        nextFrameClock_ += dt;
        if (nextFrameClock_ > now)
            std::this_thread::sleep_for(std::chrono::duration<double>(nextFrameClock_ - now));
    }
}

void Player::RunFor(float seconds, float dt) {
    double end = Time::realtimeAsDouble + seconds - 1e-6;
    while (Time::realtimeAsDouble < end && !quit_) Step(dt);
}

bool Player::RunUntil(const std::function<bool()>& condition, float limitSeconds, float dt) {
    double end = Time::realtimeAsDouble + limitSeconds;
    while (!condition()) {
        // The condition is asked again here, so it can run twice with no frame between.
        if (Time::realtimeAsDouble >= end || quit_) return condition();
        Step(dt);
    }
    return true;
}

void Player::RunRealtime(float limitSeconds, float targetFps) {
    // This loop sleeps out the rest of each frame itself, so Step's own wait stays off meanwhile.
    pacedByCaller_ = true;
    double frame = 1.0 / targetFps;
    double last = ClockSeconds();
    double start = last;
    while (!quit_) {
        double now = ClockSeconds();
        Step(static_cast<float>(now - last));
        last = now;
        if (limitSeconds > 0 && now - start >= limitSeconds) break;
        double spent = ClockSeconds() - now;
        if (spent < frame) std::this_thread::sleep_for(std::chrono::duration<double>(frame - spent));
    }
    pacedByCaller_ = false;
}

}  // namespace engine
