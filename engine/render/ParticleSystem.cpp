#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentQueries.h"
#include "engine/core/GameObject.h"
#include "engine/render/LiveList.h"

namespace engine {

ParticleSystem::ParticleSystem() { LiveList<ParticleSystem>::Add(this); }
ParticleSystem::~ParticleSystem() { LiveList<ParticleSystem>::Remove(this); }

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren || !gameObject()) return {this};
    auto all = GetComponentsInChildren<ParticleSystem>(true);
    if (std::find(all.begin(), all.end(), this) == all.end()) all.insert(all.begin(), this);
    return all;
}

void ParticleSystem::Play(bool withChildren) {
    for (auto* p : Targets(withChildren)) p->PlaySelf();
}

void ParticleSystem::PlaySelf() {
    if (state_ == State::Paused) {
        state_ = State::Playing;
        return;
    }
    if (state_ == State::Playing && !emittingDone_) return;
    state_ = State::Playing;
    emittingDone_ = false;
    time_ = 0;
    std::stable_sort(emission.bursts.begin(), emission.bursts.end(),
                     [](const Burst& a, const Burst& b) { return a.time < b.time; });
    delayLeft_ = std::max(main.startDelay, 0.f);
    emitCarry_ = 0;
    nextBurst_ = 0;
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    for (auto* p : Targets(withChildren)) p->StopSelf(behavior);
}

void ParticleSystem::StopSelf(StopBehavior behavior) {
    state_ = State::Stopped;
    emittingDone_ = false;
    time_ = 0;
    if (behavior == StopBehavior::StopEmittingAndClear) ages_.clear();
}

void ParticleSystem::Pause(bool withChildren) {
    for (auto* p : Targets(withChildren))
        if (p->state_ == State::Playing) p->state_ = State::Paused;
}

void ParticleSystem::Clear(bool withChildren) {
    for (auto* p : Targets(withChildren)) p->ages_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && static_cast<int>(ages_.size()) < main.maxParticles; ++i) {
        ages_.push_back(0);
        ++totalEmitted_;
    }
}

bool ParticleSystem::isEmitting() const {
    return state_ == State::Playing && !emittingDone_ && emission.enabled;
}

void ParticleSystem::Advance(float dt) {
    if (state_ == State::Paused || dt <= 0) return;
    dt *= std::max(main.simulationSpeed, 0.f);
    for (auto& a : ages_) a += dt;
    std::erase_if(ages_, [this](float a) { return a >= main.startLifetime; });
    if (state_ != State::Playing) return;
    if (emittingDone_) {
        // A one-shot system stays playing until its last particle has gone.
        if (ages_.empty()) state_ = State::Stopped;
        return;
    }
    float left = dt;
    if (delayLeft_ > 0) {
        float used = std::min(delayLeft_, left);
        delayLeft_ -= used;
        left -= used;
        if (left <= 0) return;
    }
    const float duration = std::max(main.duration, 0.0001f);
    while (left > 0) {
        float step = std::min(left, duration - time_);
        if (emission.enabled) {
            emitCarry_ += static_cast<double>(emission.rateOverTime) * step;
            int n = static_cast<int>(std::floor(emitCarry_ + 1e-6));
            emitCarry_ -= n;
            Emit(n);
        }
        time_ += step;
        left -= step;
        while (nextBurst_ < emission.bursts.size() && emission.bursts[nextBurst_].time <= time_ + 1e-6f) {
            if (emission.enabled) Emit(emission.bursts[nextBurst_].count);
            ++nextBurst_;
        }
        if (time_ >= duration - 1e-6f) {
            if (!main.loop) {
                emittingDone_ = true;
                if (ages_.empty()) state_ = State::Stopped;
                return;
            }
            time_ = 0;
            nextBurst_ = 0;
        }
    }
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() { StopSelf(StopBehavior::StopEmittingAndClear); }

}  // namespace engine
