#pragma once
// A particle effect. It keeps the particles' ages so their number follows emission over game time:
// tests read particleCount(). The window draws each particle as a disc facing the camera, leaving
// the emitter within the shape's cone round the object's up axis at the start speed, pulled by
// gravity times gravityModifier, fading out over the second half of its life.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class ParticleSystem : public Component {
  public:
    struct MainModule {
        float duration = 5;
        bool loop = true;
        float startDelay = 0;
        float startLifetime = 5;
        float startSpeed = 5;
        float startSize = 1;
        Color startColor = Color::white();
        float gravityModifier = 0;
        float simulationSpeed = 1;
        bool useUnscaledTime = false;
        bool playOnAwake = true;
        int maxParticles = 1000;
    };
    struct Burst {
        float time = 0;
        int count = 30;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;
        std::vector<Burst> bursts;
    };
    struct ShapeModule {
        float angle = 25;     // degrees off the up axis
        float radius = 0.1f;  // of the disc particles start from
    };
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };
    // A living particle as drawn: world position, size and colour.
    struct Drawn {
        Vector3 position;
        float size = 1;
        Color color;
    };

    ParticleSystem();
    ~ParticleSystem() override;

    // With children: the particle systems of the object's descendants too.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Adds particles at once, whether playing or not.
    void Emit(int count);
    // Name-callable forms (scene events, animation events).
    void PlayAll() { Play(true); }
    void StopAll() { Stop(true); }
    void PauseAll() { Pause(true); }
    void ClearAll() { Clear(true); }

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    // Playing, within its duration (or looping) and emission on.
    bool isEmitting() const;
    int particleCount() const { return static_cast<int>(ages_.size()); }
    // Seconds into the current cycle.
    float time() const { return time_; }
    long long totalEmitted() const { return totalEmitted_; }
    std::vector<Drawn> DrawnParticles() const;

    // Runs the system for dt seconds (the render service calls it each frame with game time).
    void Advance(float dt);

    void OnEnable() override;
    void OnDisable() override;

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;

  private:
    enum class State { Stopped, Playing, Paused };
    void PlaySelf();
    void StopSelf(StopBehavior behavior);
    std::vector<ParticleSystem*> Targets(bool withChildren);

    State state_ = State::Stopped;
    bool emittingDone_ = false;  // a one-shot system past its duration
    float time_ = 0;
    float delayLeft_ = 0;
    double emitCarry_ = 0;
    size_t nextBurst_ = 0;
    long long totalEmitted_ = 0;
    std::vector<float> ages_;
    std::vector<unsigned> seeds_;  // each particle's own direction and start point
};

}  // namespace engine
