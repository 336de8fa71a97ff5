#pragma once
// The animation controller component: plays the states of its controller, layer by layer, moves
// between them on its parameters, calls the clips' events by name on its object's components and
// sets the properties its clips' curves drive (a later layer over an earlier one). A transition
// with a duration blends the two states' curves; both states play and call their events meanwhile.
// The animation engine steps it once a frame after Update (scaled time, or real time with
// updateMode UnscaledTime); Update(dt) steps it by hand.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/CurveSampler.h"
#include "engine/core/Behaviour.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, AnimatePhysics, UnscaledTime };

class Animator : public Behaviour {
  public:
    std::shared_ptr<AnimatorController> runtimeAnimatorController;
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    // Off: deactivating the object (or disabling the animator) puts states and parameters back to
    // their defaults when it comes back.
    bool keepAnimatorStateOnDisable = false;

    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    // Jumps to a state at once. layer -1: the first layer that has it. With the default time a state
    // already playing goes on; otherwise it starts at that normalized time.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = kKeepTime);
    void PlayInFixedTime(const std::string& stateName, int layer = -1, float fixedTime = kKeepTime);
    // Blends from the current state into another over a duration (of the current state's length, or
    // seconds); a duration of 0 is the same as Play.
    void CrossFade(const std::string& stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kKeepTime);
    void CrossFadeInFixedTime(const std::string& stateName, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = kKeepTime);

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    bool HasParameter(const std::string& name) const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state a transition under way goes to (an empty name when there is none).
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    bool HasState(int layer, const std::string& stateName) const;
    int GetLayerIndex(const std::string& layerName) const;
    std::string GetLayerName(int layer) const;
    int layerCount() const;
    bool isInitialized() const;

    // States back to their defaults and parameters to their default values.
    void Rebind();
    // Steps every layer by dt seconds (times the animator's speed).
    using Behaviour::Update;
    void Update(float dt);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Param {
        std::string name;
        AnimatorControllerParameterType type;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct LayerState {
        int state = -1;
        float time = 0;     // seconds into the state's clip (at the state's speed)
        bool fresh = true;  // events at the very start are still due
        int generation = 0;
        // A transition under way: the state it goes to, that state's time, the blend's progress.
        int next = -1;
        float nextTime = 0;
        bool nextFresh = true;
        float fadeElapsed = 0, fadeDuration = 0;
        detail::FadeStart fadeStart;
    };
    void EnsureBound() const;
    void Bind() const;
    void Enter(int layer, int state, float time) const;
    void BeginTransition(int layer, int state, float time, float seconds);
    bool FindState(const std::string& stateName, int layer, int& foundLayer, int& foundState) const;
    void SampleCurves(int layer);
    AnimatorStateInfo InfoOf(int layer, int state, float time) const;
    Param* FindParam(const std::string& name, const char* op) const;
    bool ConditionHolds(const AnimatorCondition& c) const;
    bool TryTransition(int layer, float prevNormalized);
    const AnimatorState* StateOf(int layer) const;
    float StateLength(const AnimatorState& s) const;

    mutable const AnimatorController* bound_ = nullptr;
    mutable int bindCount_ = 0;
    mutable std::vector<Param> params_;
    mutable std::vector<LayerState> layers_;
    bool rebindOnEnable_ = false;
    bool registered_ = false;
};

}  // namespace engine
