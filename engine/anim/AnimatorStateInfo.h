#pragma once
// What an animator tells about the state one of its layers is in.
#include <string>

namespace engine {

class AnimationClip;

struct AnimatorStateInfo {
    std::string name;  // the state's name ("" when the layer has no state)
    std::string layerName;
    std::string tag;
    // Passes played: 0 at the start, 1 at the end of the first pass, beyond 1 when looping or
    // when a clip that does not loop stays in its state.
    float normalizedTime = 0;
    float length = 0;  // seconds of one pass at the state's speed
    float speed = 1;
    float speedMultiplier = 1;  // the animator's speed
    bool loop = false;

    // Matches "State" or "Layer.State".
    bool IsName(const std::string& n) const {
        return !name.empty() && (n == name || n == layerName + "." + name);
    }
    bool IsTag(const std::string& t) const { return !name.empty() && t == tag; }
};

struct AnimatorClipInfo {
    AnimationClip* clip = nullptr;
    float weight = 1;
};

}  // namespace engine
