#pragma once
// Puts a clip's curves on the objects they drive, alone or blended with the clip it fades from.
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"

namespace engine {

class GameObject;

namespace detail {

// The clip time a player's time shows: wrapped for a looping clip, held at its ends otherwise.
float CurveTime(const AnimationClip& clip, float time);

// The value a curve drives as it stands now on the objects below `root`; false when the curve
// finds nothing to drive there.
bool ReadCurveValue(GameObject* root, const AnimationCurve& curve, float* out);

// One fade: the values the fading-in clip's curves had when it began, for the curves the clip it
// fades from does not drive. Cleared when a fade starts.
struct FadeStart {
    std::vector<std::vector<float>> values;
    bool taken = false;
    void Clear() {
        values.clear();
        taken = false;
    }
};

// Samples `to` at toTime on the objects below `root`. With `from` and a weight below 1, each value
// is mixed: from's value (or the value at the fade's start) weighted 1 - weight, to's weighted
// `weight`; values only `from` drives follow `from`. A curve whose object or property is missing
// is skipped (and reported once per clip).
void ApplyCurves(GameObject* root, const AnimationClip* from, float fromTime, const AnimationClip& to,
                 float toTime, float weight, FadeStart& start);

}  // namespace detail
}  // namespace engine
