#pragma once
// A clip: a name, a length in seconds, whether it loops, the events that call a method by name on
// the animated object's components at set clip times, and the curves that set its properties.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Asset.h"
#include "engine/core/Object.h"
#include "engine/reflect/CodecFwd.h"

namespace engine {

class GameObject;

// The one argument of an animation event: a number, a text, a flag or an object reference.
// In scene data it is written as it is: 3, 0.5, "Left", true, {"ref": 12}.
struct AnimationEventArgument {
    Arg value;
    Ref<Object> object;
    bool isObject = false;
    // The argument to pass now (an object that is gone passes as none).
    Arg Get() const;
};

template <>
struct HasOwnCodec<AnimationEventArgument> : std::true_type {};
template <>
struct Codec<AnimationEventArgument> {
    static bool Read(const Json& j, AnimationEventArgument& a, ReadContext& ctx);
    static Json Write(const AnimationEventArgument& a, WriteContext& ctx);
    static bool Copy(const AnimationEventArgument& from, AnimationEventArgument& to, CopyContext& ctx);
};

struct AnimationEvent {
    float time = 0;  // seconds into the clip
    std::string functionName;
    AnimationEventArgument argument;
    // The typed parameters, for events made in code.
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;
    Ref<Object> objectReferenceParameter;
    // The argument the method gets: `argument` when set, else the first typed parameter set.
    Arg Argument() const;
};

class AnimationClip : public Asset {
  public:
    float length = 1;
    bool isLooping = false;
    float frameRate = 60;
    std::vector<AnimationEvent> events;
    std::vector<AnimationCurve> curves;

    void AddEvent(const AnimationEvent& e);
    // Scene data: a clip with curves and no length of its own lasts until its last key.
    float GetLength() const { return length; }
    void SetLength(float seconds) {
        length = seconds;
        lengthGiven_ = true;
    }
    std::vector<AnimationCurve> GetCurves() const { return curves; }
    void SetCurves(std::vector<AnimationCurve> list);

    // Curves already reported as finding nothing to drive, so each is told once.
    mutable std::vector<std::string> reportedCurves;

  private:
    bool lengthGiven_ = false;
};

namespace detail {
// Calls the events of a clip whose time moved from `from` to `to` seconds (looping clips repeat
// their events every pass); inclusiveStart also takes events at exactly `from` (a fresh start).
// Stops early when `stillValid` turns false (an event replayed or destroyed the player).
void FireClipEvents(const AnimationClip& clip, GameObject* receiver, float from, float to,
                    bool inclusiveStart, const std::function<bool()>& stillValid);
// The same with the clip's looping given by its player.
void FireClipEvents(const AnimationClip& clip, bool looping, GameObject* receiver, float from, float to,
                    bool inclusiveStart, const std::function<bool()>& stillValid);
}  // namespace detail

}  // namespace engine
