#pragma once
// Easing curves of the tween engine: the classic set of in, out and in-out curves.
namespace engine {

enum class Ease {
    Unset,  // the style's default (see DOTween::defaultEaseType, LeanTween::defaultEase)
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The same curves under the names of the static tweening style.
enum class LeanTweenType {
    notUsed,
    linear,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInQuad,
    easeOutQuad,
    easeInOutQuad,
    easeInCubic,
    easeOutCubic,
    easeInOutCubic,
    easeInQuart,
    easeOutQuart,
    easeInOutQuart,
    easeInQuint,
    easeOutQuint,
    easeInOutQuint,
    easeInExpo,
    easeOutExpo,
    easeInOutExpo,
    easeInCirc,
    easeOutCirc,
    easeInOutCirc,
    easeInElastic,
    easeOutElastic,
    easeInOutElastic,
    easeInBack,
    easeOutBack,
    easeInOutBack,
    easeInBounce,
    easeOutBounce,
    easeInOutBounce,
};

enum class LoopType { Restart, Yoyo };

// Fast turns the short way round (never more than 180 degrees per axis); FastBeyond360 goes
// through the Euler values as given.
enum class RotateMode { Fast, FastBeyond360 };

struct Easing {
    // Maps the fraction of time 0..1 to the fraction of travel; 0 and 1 map exactly to 0 and 1.
    // Back and elastic curves overshoot in between.
    static float Evaluate(Ease ease, float t);
    static Ease FromLeanTween(LeanTweenType t);
};

}  // namespace engine
