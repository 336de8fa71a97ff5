/*
 * Simulates particles as two parallel arrays, ages_ and seeds_, and derives the rest when asked.
 * Play starts a cycle, Advance ages and drops particles and then emits new ones by rate and by
 * bursts, and DrawnParticles turns each age and seed into a position and colour. Both arrays must
 * grow, shrink and compact together, because one index names the same particle in both.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentQueries.h"
#include "engine/core/GameObject.h"
#include "engine/core/LiveList.h"
#include "engine/core/Transform.h"

namespace engine {

ParticleSystem::ParticleSystem() { LiveList<ParticleSystem>::Add(this); }
ParticleSystem::~ParticleSystem() { LiveList<ParticleSystem>::Remove(this); }

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren || !gameObject()) return {this};
    auto all = GetComponentsInChildren<ParticleSystem>(true);
    // Makes sure this system is among the targets, without listing it twice when the search
    // already found it.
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
    // Playing again while still emitting changes nothing. A one-shot only waiting for its last
    // particles starts a new cycle and keeps those particles.
    if (state_ == State::Playing && !emittingDone_) return;
    state_ = State::Playing;
    emittingDone_ = false;
    time_ = 0;
    // Advance walks the bursts with one forward index, so they must be in time order.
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
    // With StopEmitting the living particles stay, and Advance goes on ageing them out although
    // the state is Stopped.
    if (behavior == StopBehavior::StopEmittingAndClear) ages_.clear(), seeds_.clear();
}

void ParticleSystem::Pause(bool withChildren) {
    for (auto* p : Targets(withChildren))
        if (p->state_ == State::Playing) p->state_ = State::Paused;
}

void ParticleSystem::Clear(bool withChildren) {
    for (auto* p : Targets(withChildren)) p->ages_.clear(), p->seeds_.clear();
}

void ParticleSystem::Emit(int count) {
    // At the cap the rest of the count is dropped, not queued: with 995 alive and maxParticles
    // 1000, Emit(30) adds 5.
    for (int i = 0; i < count && static_cast<int>(ages_.size()) < main.maxParticles; ++i) {
        ages_.push_back(0);
        seeds_.push_back(static_cast<unsigned>(totalEmitted_));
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
    // Compacts both arrays in place and in order: ages 6, 1, 5, 2 with a lifetime of 5 become 1,
    // 2.
    size_t kept = 0;
    for (size_t i = 0; i < ages_.size(); ++i)
        if (ages_[i] < main.startLifetime) {
            ages_[kept] = ages_[i];
            seeds_[kept++] = seeds_[i];
        }
    ages_.resize(kept);
    seeds_.resize(kept);
    if (state_ != State::Playing) return;
    if (emittingDone_) {
        // A one-shot system stays playing until its last particle has gone.
        if (ages_.empty()) state_ = State::Stopped;
        return;
    }
    float left = dt;
    if (delayLeft_ > 0) {
        // The delay uses up only part of the step, and the remainder still emits: 0.1 s of delay
        // in a 0.25 s step leaves 0.15 s.
        float used = std::min(delayLeft_, left);
        delayLeft_ -= used;
        left -= used;
        if (left <= 0) return;
    }
    // A looping system with a duration of zero would take zero-length steps below and never leave
    // the loop.
    const float duration = std::max(main.duration, 0.0001f);
    while (left > 0) {
        // A step stops at the end of the cycle, so one long frame can span several: from time 0, 7
        // s with a duration of 5 runs as 5 and then 2.
        float step = std::min(left, duration - time_);
        if (emission.enabled) {
            // Fractions of a particle carry over: at rate 10 and steps of 0.04 s the carry goes
            // 0.4, 0.8, 1.2, which emits one and leaves 0.2. The 1e-6 keeps rounding error from
            // holding back a particle that is due.
            emitCarry_ += static_cast<double>(emission.rateOverTime) * step;
            int n = static_cast<int>(std::floor(emitCarry_ + 1e-6));
            emitCarry_ -= n;
            Emit(n);
        }
        time_ += step;
        left -= step;
        while (nextBurst_ < emission.bursts.size() && emission.bursts[nextBurst_].time <= time_ + 1e-6f) {
            // The index moves on even with emission off, so bursts passed meanwhile are skipped,
            // not saved up.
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

namespace {
// Two numbers in [0, 1) from a particle's seed, the same every frame.
void Hash2(unsigned seed, unsigned salt, float& a, float& b) {
    // Seed and salt fill separate halves of the word, so calls with different salts give one
    // particle further numbers. Each result takes 24 bits, which a float holds exactly, so it
    // cannot round up to 1.
    unsigned long long x = (static_cast<unsigned long long>(seed) << 32 | salt) + 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    a = static_cast<float>(x & 0xFFFFFF) / 16777216.f;
    b = static_cast<float>((x >> 24) & 0xFFFFFF) / 16777216.f;
}
}  // namespace

std::vector<ParticleSystem::Drawn> ParticleSystem::DrawnParticles() const {
    std::vector<Drawn> out;
    if (!gameObject() || ages_.empty()) return out;
    const Transform* t = transform();
    const Vector3 origin = t->position();
    const Quaternion turn = t->rotation();
    const float life = std::max(main.startLifetime, 1e-4f);
    const float cone = std::clamp(shape.angle, 0.f, 180.f) * Mathf::Deg2Rad;
    out.reserve(ages_.size());
    for (size_t i = 0; i < ages_.size(); ++i) {
        float u, v, r, w;
        Hash2(seeds_[i], 1, u, v);
        Hash2(seeds_[i], 2, r, w);
        float theta = cone * std::sqrt(u), phi = 2 * Mathf::PI * v;
        Vector3 dir{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
        // Without the square root, half the start points would fall within half the radius, which
        // is only a quarter of the disc's area.
        float rad = shape.radius * std::sqrt(r), psi = 2 * Mathf::PI * w;
        Vector3 start{rad * std::cos(psi), 0, rad * std::sin(psi)};
        float age = ages_[i];
        Drawn d;
        // Worked out from age alone, so frame rate does not alter the path, and from the emitter's
        // present pose, so moving it carries living particles along. Gravity is added after the
        // turn and stays world-down: at age 2 with gravityModifier 1 it pulls 19.62 down.
        d.position = origin + turn * (start + dir * (main.startSpeed * age)) +
                     Vector3{0, -9.81f, 0} * (0.5f * main.gravityModifier * age * age);
        d.size = main.startSize;
        d.color = main.startColor;
        // Alpha is untouched until half the lifetime, then falls in a line: age 4 of 5 gives 2 *
        // (1 - 0.8) = 0.4.
        d.color.a *= std::clamp(2 * (1 - age / life), 0.f, 1.f);
        out.push_back(d);
    }
    return out;
}

void ParticleSystem::OnEnable() {
    // Children are left out because each system has its own OnEnable.
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() { StopSelf(StopBehavior::StopEmittingAndClear); }

}  // namespace engine
