/*
 * Moves a playback time forward and fires the signals it passes. Each stretch leaves out its start
 * and includes its end, so a signal on the border of two updates fires once; fresh_ lets the first
 * stretch after a start include its start. Callbacks can stop or destroy the director, so the code
 * checks for that before going on.
 */
#include "engine/anim/PlayableDirector.h"

#include <cmath>

#include "engine/anim/AnimationSystem.h"

namespace engine {

void PlayableDirector::Awake() {
    if (!registered_) {
        registered_ = true;
        if (auto* sys = AnimationSystem::Find()) sys->Add(this);
    }
}

void PlayableDirector::OnEnable() {
    if (!registered_) Awake();
    if (playOnAwake) Play();
}

void PlayableDirector::OnDisable() {
    if (started_) Stop();
}

void PlayableDirector::Play() {
    if (state_ == PlayState::Playing) return;
    if (!started_) {
        started_ = true;
        fresh_ = true;
        evaluated_ = time;
    }
    state_ = PlayState::Playing;
    played.Invoke(this);
}

void PlayableDirector::Pause() {
    if (state_ != PlayState::Playing) return;
    state_ = PlayState::Paused;
    paused.Invoke(this);
}

void PlayableDirector::Resume() {
    if (started_ && state_ == PlayState::Paused) {
        state_ = PlayState::Playing;
        played.Invoke(this);
    }
}

void PlayableDirector::Stop() {
    bool wasStarted = started_;
    started_ = false;
    state_ = PlayState::Paused;
    time = initialTime;
    evaluated_ = time;
    // Raised last, with the state already reset, so a listener can call Play again. Stopping twice
    // raises it once.
    if (wasStarted) stopped.Invoke(this);
}

void PlayableDirector::Evaluate() {
    // Moving the time backwards fires nothing, but later signals count from the new place.
    if (time > evaluated_) FireSignals(evaluated_, time, fresh_);
    fresh_ = false;
    evaluated_ = time;
}

void PlayableDirector::FireSignals(double from, double to, bool inclusive) {
    Ref<PlayableDirector> self(this);
    for (auto& s : signals) {
        double at = s.time;
        // From 1 to 2, a signal at 2 fires and one at 1 only when inclusive.
        if ((at > from || (inclusive && at >= from)) && at <= to) {
            s.onReached.Invoke();
            if (!self) return;
        }
    }
}

void PlayableDirector::Update(double dt) {
    if (state_ != PlayState::Playing) return;
    Ref<PlayableDirector> self(this);
    double from = time;
    time += dt * speed;
    bool looped = false;
    if (time >= duration) {
        switch (extrapolationMode) {
            case DirectorWrapMode::Hold:
                time = duration;
                break;
            case DirectorWrapMode::Loop:
                if (duration > 0) {
                    // With duration 8, reaching 8.5 fires the signals up to 8, then those from 0
                    // through 0.5.
                    FireSignals(from, duration, fresh_);
                    if (!self || state_ != PlayState::Playing) return;
                    time = std::fmod(time, duration);
                    from = 0;
                    fresh_ = true;
                    looped = true;
                } else {
                    time = 0;
                }
                break;
            case DirectorWrapMode::None: {
                // The remaining signals fire before Stop resets the time.
                FireSignals(from, duration, fresh_);
                if (!self || state_ != PlayState::Playing) return;
                Stop();
                return;
            }
        }
    }
    FireSignals(from, time, fresh_ || looped);
    if (!self) return;
    fresh_ = false;
    evaluated_ = time;
}

}  // namespace engine
