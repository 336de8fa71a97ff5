#include "engine/anim/Animation.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void Animation::EnsureStates() {
    if (statesBuilt_) return;
    statesBuilt_ = true;
    auto add = [this](const std::shared_ptr<AnimationClip>& c) {
        if (!c) return;
        for (auto& s : states_)
            if (s.name == c->name) return;
        AnimationState s;
        s.name = c->name;
        s.clip = c;
        states_.push_back(std::move(s));
    };
    add(clip);
    for (auto& c : clips) add(c);
}

void Animation::Awake() {
    if (!registered_) {
        registered_ = true;
        if (auto* sys = AnimationSystem::Find()) sys->Add(this);
    }
    EnsureStates();
}

void Animation::OnEnable() {
    if (!registered_) Awake();
    if (playAutomatically && clip) Play();
}

void Animation::OnDisable() { Stop(); }

AnimationState* Animation::GetState(const std::string& name) {
    EnsureStates();
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

AnimationClip* Animation::GetClip(const std::string& name) const {
    for (auto& s : states_)
        if (s.name == name) return s.clip.get();
    if (clip && clip->name == name) return clip.get();
    for (auto& c : clips)
        if (c && c->name == name) return c.get();
    return nullptr;
}

void Animation::AddClip(std::shared_ptr<AnimationClip> c, const std::string& name) {
    EnsureStates();
    if (!c) return;
    if (AnimationState* s = GetState(name)) {
        s->clip = std::move(c);
        return;
    }
    AnimationState s;
    s.name = name;
    s.clip = std::move(c);
    states_.push_back(std::move(s));
}

bool Animation::Play() {
    EnsureStates();
    if (!clip) return false;
    return Play(clip->name);
}

bool Animation::Play(const std::string& name) {
    AnimationState* s = GetState(name);
    if (!s) {
        Log::Warning("Animation on '" + gameObject()->name + "': no clip named '" + name + "'");
        return false;
    }
    for (auto& o : states_)
        if (&o != s) o.enabled = false;
    if (!s->enabled) {
        s->enabled = true;
        s->fresh = true;
    }
    return true;
}

void Animation::Stop() {
    for (auto& s : states_) {
        s.enabled = false;
        s.time = 0;
    }
}

void Animation::Stop(const std::string& name) {
    if (AnimationState* s = GetState(name)) {
        s->enabled = false;
        s->time = 0;
    }
}

void Animation::Rewind() {
    for (auto& s : states_) s.time = 0;
}

void Animation::Rewind(const std::string& name) {
    if (AnimationState* s = GetState(name)) s->time = 0;
}

bool Animation::IsPlaying(const std::string& name) const {
    for (auto& s : states_)
        if (s.name == name) return s.enabled;
    return false;
}

bool Animation::isPlaying() const {
    for (auto& s : states_)
        if (s.enabled) return true;
    return false;
}

void Animation::Update(float dt) {
    Ref<Animation> self(this);
    for (size_t i = 0; i < states_.size(); ++i) {
        if (!states_[i].enabled || !states_[i].clip) continue;
        AnimationClip clipCopy = *states_[i].clip;
        WrapMode mode = states_[i].wrapMode != WrapMode::Default ? states_[i].wrapMode : wrapMode;
        if (mode == WrapMode::Loop || mode == WrapMode::PingPong)
            clipCopy.isLooping = true;
        else if (mode != WrapMode::Default)
            clipCopy.isLooping = false;
        float from = states_[i].time;
        float to = std::max(0.f, from + dt * states_[i].speed);
        bool fresh = states_[i].fresh;
        states_[i].time = to;
        states_[i].fresh = false;
        size_t count = states_.size();
        detail::FireClipEvents(clipCopy, gameObject(), from, to, fresh, [&] {
            return self && states_.size() == count && states_[i].enabled && states_[i].time == to;
        });
        if (!self) return;
        if (states_.size() != count || !states_[i].enabled || states_[i].time != to) continue;
        if (!clipCopy.isLooping && mode != WrapMode::ClampForever && to >= clipCopy.length) {
            // A clip that plays once ends and lets go of its state.
            states_[i].enabled = false;
            states_[i].time = 0;
        }
    }
}

}  // namespace engine
