#pragma once
// The legacy clip player: clips by name, one playing at a time, its curves set on the object and
// those below it (a clip that plays once holds its last pose). CrossFade blends into another clip.
// Enabling it plays its default clip when playAutomatically is set.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/CurveSampler.h"
#include "engine/core/Behaviour.h"

namespace engine {

enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

// One clip's playback in a legacy player (anim["Lift"].speed = 0; .time = 2...).
struct AnimationState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float time = 0;
    float speed = 1;
    float weight = 1;
    bool enabled = false;  // playing
    WrapMode wrapMode = WrapMode::Default;
    bool fresh = true;

    float length() const { return clip ? clip->length : 0.f; }
    float normalizedTime() const { return length() > 0 ? time / length() : 0.f; }
    void SetNormalizedTime(float n) { time = n * length(); }
};

class Animation : public Behaviour {
  public:
    std::shared_ptr<AnimationClip> clip;  // the default clip
    std::vector<std::shared_ptr<AnimationClip>> clips;
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;

    // Plays the default clip, or the named one; false when there is no such clip. A clip that is
    // already playing goes on.
    bool Play();
    bool Play(const std::string& name);
    // Fades the playing clip out and the named one in over fadeLength seconds (0: Play).
    bool CrossFade(const std::string& name, float fadeLength = 0.3f);
    void Stop();
    void Stop(const std::string& name);
    void Rewind();
    void Rewind(const std::string& name);
    bool IsPlaying(const std::string& name) const;
    bool isPlaying() const;
    AnimationState* operator[](const std::string& name) { return GetState(name); }
    AnimationState* GetState(const std::string& name);
    AnimationClip* GetClip(const std::string& name) const;
    void AddClip(std::shared_ptr<AnimationClip> c, const std::string& name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }

    using Behaviour::Update;
    void Update(float dt);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void EnsureStates();
    int IndexOf(const std::string& name) const;
    void SampleCurves(float currentTime);
    std::vector<AnimationState> states_;
    int current_ = -1;  // the clip last played, whose curves are set
    int fadingOut_ = -1;
    float fadeElapsed_ = 0, fadeLength_ = 0;
    detail::FadeStart fadeStart_;
    bool registered_ = false;
    bool statesBuilt_ = false;
};

}  // namespace engine
