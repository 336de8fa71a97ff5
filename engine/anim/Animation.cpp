/*
 * Plays named clips on a game object, firing their events and applying their curves. Clips become
 * states in one list, and playing, fading and stopping just change those states; Update then
 * advances the enabled ones, fires events, moves the fade on and samples the pose. The current and
 * outgoing clips are held as indexes into that list, with -1 for none. Event handlers may change
 * the list or destroy the component in mid-update, so Update checks for both after each clip.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// Runs once, on first need. The default clip goes in first, and a later clip of the same name is
// dropped. Changes to `clip` or `clips` after this add no state; AddClip does.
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
    // Enabling may come before Awake, and Play should find the component registered; the flag
    // keeps a later Awake from registering it twice.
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

// Being const, it cannot build the states, so it falls back to the clip fields when they do not
// exist yet.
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
        // Only the clip is swapped: the state keeps its time and stays enabled if it was playing.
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

int Animation::IndexOf(const std::string& name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

bool Animation::Play(const std::string& name) {
    AnimationState* s = GetState(name);
    if (!s) {
        Log::Warning("Animation on '" + gameObject()->name + "': no clip named '" + name + "'");
        return false;
    }
    // Other states are switched off but keep their time, so playing one again resumes where it was
    // unless Stop or Rewind cleared it.
    for (auto& o : states_)
        if (&o != s) o.enabled = false;
    // Playing a clip that is already running neither restarts it nor marks it fresh.
    if (!s->enabled) {
        s->enabled = true;
        s->fresh = true;
    }
    current_ = IndexOf(name);
    fadingOut_ = -1;
    return true;
}

bool Animation::CrossFade(const std::string& name, float fadeLength) {
    EnsureStates();
    int from = current_ >= 0 && states_[current_].enabled ? current_ : -1;
    int to = IndexOf(name);
    // With nothing enabled to fade from, the same clip at both ends or no fade length, this is a
    // plain Play. An unknown name goes there too, for its warning and false result.
    if (fadeLength <= 0 || from < 0 || to < 0 || from == to) return Play(name);
    for (size_t i = 0; i < states_.size(); ++i)
        if (static_cast<int>(i) != from && static_cast<int>(i) != to) states_[i].enabled = false;
    if (!states_[to].enabled) {
        states_[to].enabled = true;
        states_[to].fresh = true;
    }
    current_ = to;
    fadingOut_ = from;
    fadeElapsed_ = 0;
    fadeLength_ = fadeLength;
    // Drops what an earlier fade left here, so that it cannot leak into this one.
    fadeStart_.Clear();
    return true;
}

// current_ is left as it is; with its state disabled at time 0, a clip of positive length is no
// longer sampled and the object keeps its pose.
void Animation::Stop() {
    fadingOut_ = -1;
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
    // Turns null if an event handler destroys this component, which is how the loop below knows to
    // touch no members.
    Ref<Animation> self(this);
    // Kept apart from the state's own time, which is reset when a clip ends. With length 1, time
    // 0.98 and a step of 0.05, the state goes back to 0 but 1.03 is kept here, so SampleCurves
    // still applies the last pose.
    float currentTime =
        current_ >= 0 && current_ < static_cast<int>(states_.size()) ? states_[current_].time : 0;
    for (size_t i = 0; i < states_.size(); ++i) {
        if (!states_[i].enabled || !states_[i].clip) continue;
        const AnimationClip& clip = *states_[i].clip;
        WrapMode mode = states_[i].wrapMode != WrapMode::Default ? states_[i].wrapMode : wrapMode;
        bool looping = mode == WrapMode::Loop || mode == WrapMode::PingPong ||
                       (mode == WrapMode::Default && clip.isLooping);
        float from = states_[i].time;
        // A negative speed runs back to 0 and stays there.
        float to = std::max(0.f, from + dt * states_[i].speed);
        bool fresh = states_[i].fresh;
        // Stored before the events fire, so a handler that stops or rewinds the clip shows up as a
        // time other than `to`.
        states_[i].time = to;
        states_[i].fresh = false;
        if (static_cast<int>(i) == current_) currentTime = to;
        size_t count = states_.size();
        // The callback tells whether this state is still as it was left. The size is compared
        // because a handler that adds a clip can reallocate the list; states are reached by index
        // for the same reason.
        detail::FireClipEvents(clip, looping, gameObject(), from, to, fresh, [&] {
            return self && states_.size() == count && states_[i].enabled && states_[i].time == to;
        });
        if (!self) return;
        if (states_.size() != count || !states_[i].enabled || states_[i].time != to) continue;
        // Looping and ClampForever states stay enabled, and their time grows past the clip's
        // length.
        if (!looping && mode != WrapMode::ClampForever && to >= clip.length) {
            // A clip that plays once ends and lets go of its state.
            states_[i].enabled = false;
            states_[i].time = 0;
        }
    }
    if (fadingOut_ >= 0) {
        // The fade moves forward even when dt is negative.
        fadeElapsed_ += std::fabs(dt);
        if (fadeElapsed_ >= fadeLength_) {
            // A state that has become the current one again must not be switched off by the old
            // fade.
            if (fadingOut_ < static_cast<int>(states_.size()) && fadingOut_ != current_)
                states_[fadingOut_].enabled = false;
            fadingOut_ = -1;
        }
    }
    SampleCurves(currentTime);
}

void Animation::SampleCurves(float currentTime) {
    if (current_ < 0 || current_ >= static_cast<int>(states_.size())) return;
    const AnimationState& cur = states_[current_];
    // A clip that has ended holds its last pose; one stopped or never played sets nothing.
    if (!cur.clip || (!cur.enabled && currentTime < cur.clip->length)) return;
    const AnimationState* out =
        fadingOut_ >= 0 && fadingOut_ < static_cast<int>(states_.size()) && states_[fadingOut_].clip
            ? &states_[fadingOut_]
            : nullptr;
    // Clips without curves, such as those with events alone, leave nothing to apply.
    if (cur.clip->curves.empty() && (!out || out->clip->curves.empty())) return;
    // A clip looped by its wrap mode wraps its time here (one that loops by itself is wrapped later).
    auto wrapped = [this](const AnimationState& s, float t) {
        WrapMode mode = s.wrapMode != WrapMode::Default ? s.wrapMode : wrapMode;
        bool loops = mode == WrapMode::Loop || mode == WrapMode::PingPong;
        // With length 2, time 5 becomes 1. The length check avoids fmod by zero, which gives NaN.
        return loops && s.clip->length > 0 ? std::fmod(t, s.clip->length) : t;
    };
    // The share of the incoming clip: 0.1 s into a 0.4 s fade gives 0.25. Without a fade it is 1.
    float w = out && fadeLength_ > 0 ? std::clamp(fadeElapsed_ / fadeLength_, 0.f, 1.f) : 1.f;
    // A clip fading out that has ended holds its last pose for the rest of the fade.
    float outTime = out ? (out->enabled ? wrapped(*out, out->time) : out->clip->length) : 0;
    detail::ApplyCurves(gameObject(), out ? out->clip.get() : nullptr, outTime, *cur.clip,
                        wrapped(cur, currentTime), w, fadeStart_);
}

}  // namespace engine
