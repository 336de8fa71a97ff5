#pragma once
// An animation controller as scene data: layers of states joined by transitions on parameters.
//
//   "runtimeAnimatorController": {"name": "Panel",
//     "parameters": [{"name": "Up", "type": "Bool"}, {"name": "Go", "type": "Trigger"}],
//     "layers": [{"name": "Base Layer", "defaultState": "Down",
//       "states": [{"name": "Down", "length": 0.5},
//                  {"name": "inferencePanelUp", "length": 0.5, "loop": false, "speed": 1,
//                   "events": [{"time": 0.5, "functionName": "Shown", "argument": 2}]}],
//       "transitions": [{"from": "Down", "to": "inferencePanelUp", "conditions": [{"mode": "If", "parameter":
//       "Up"}]},
//                       {"from": "AnyState", "to": "Down", "conditions": [{"mode": "IfNot", "parameter":
//                       "Up"}]},
//                       {"from": "inferencePanelUp", "to": "Down", "hasExitTime": true, "exitTime": 1}]}]}
//
// A state's "curves" set properties as its clip plays (see AnimationCurve.h); without a "length" a
// state with curves lasts until its last key. A transition with a "duration" (seconds, or of the
// source state's length with "hasFixedDuration": false) blends the two states' curves over that
// time; without one it is instant. A controller file holds the same object
// ({"asset": "anim/panel.json"}).
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

// Written {"name": "Up", "type": "Bool", "defaultBool": false} (or "defaultFloat", "defaultInt").
template <>
struct HasOwnCodec<AnimatorControllerParameter> : std::true_type {};
template <>
struct Codec<AnimatorControllerParameter> {
    static bool Read(const Json& j, AnimatorControllerParameter& p, ReadContext& ctx);
    static Json Write(const AnimatorControllerParameter& p, WriteContext& ctx);
    static bool Copy(const AnimatorControllerParameter& from, AnimatorControllerParameter& to, CopyContext&) {
        to = from;
        return true;
    }
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

struct AnimatorStateTransition {
    std::string from = "AnyState";  // a state name, or "AnyState" (also when empty)
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;                // normalized time of the source state
    float duration = 0;                // 0: instant
    bool hasFixedDuration = true;      // duration in seconds; else in the source state's lengths
    bool canTransitionToSelf = false;  // AnyState transitions only
    bool FromAnyState() const { return from.empty() || from == "AnyState"; }
};

struct AnimatorState {
    std::string name;
    std::string clip;  // the clip's name; the state's name when empty
    float length = 1;  // seconds
    bool loop = false;
    float speed = 1;
    std::string tag;
    std::vector<AnimationEvent> events;
    std::vector<AnimationCurve> curves;
    bool lengthGiven = false;
    float GetLength() const { return length; }
    void SetLength(float seconds) {
        length = seconds;
        lengthGiven = true;
    }
    // The clip built from the fields above on first use (events can be added to it at run time).
    std::shared_ptr<AnimationClip> motion;
};

struct AnimatorControllerLayer {
    std::string name = "Base Layer";
    std::string defaultState;  // the first state when empty
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> transitions;
    const AnimatorState* FindState(const std::string& name) const;
};

class AnimatorController : public Asset {
  public:
    std::vector<AnimatorControllerLayer> layers;
    std::vector<AnimatorControllerParameter> parameters;

    // Builds the states' clips once; also reports transitions naming states that do not exist.
    void Prepare();
    std::vector<AnimationClip*> animationClips();

  private:
    bool prepared_ = false;
};

}  // namespace engine
