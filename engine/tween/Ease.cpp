/*
 * Turns a fraction of elapsed time into a fraction of travel, with one closed formula per curve.
 * Evaluate settles both ends first and then picks the formula; the bounce curves share one helper,
 * which the in and in-out forms mirror. Nothing is stored between calls, so the same input gives
 * the same output.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

// Four upward parabolas of equal steepness, each moved to its own low point. Since n equals d
// squared, neighbouring pieces meet at 1, which makes the bounce. For t = 0.5 the second piece
// applies: t becomes about -0.045 and the result is 0.0156 + 0.75 = 0.766.
float OutBounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    if (!(t > 0)) return 0;  // also NaN
    // The ends are fixed up front because some formulas miss them: OutExpo at 1 would give 1 -
    // 2^-10, about 0.999.
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Unset:
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            // The second half is the first one mirrored: t = 0.75 gives 1 - 0.5^2 / 2 = 0.875, and
            // the halves meet at 0.5.
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4.f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.f) / 2;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            return 1 - std::pow(1 - t, 5.f);
        case Ease::InOutQuint:
            return t < 0.5f ? 16 * std::pow(t, 5.f) : 1 - std::pow(-2 * t + 2, 5.f) / 2;
        case Ease::InExpo:
            return std::pow(2.f, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - std::pow(-2 * t + 2, 2.f)) + 1) / 2;
        case Ease::InElastic: {
            const float c = 2 * kPi / 3;
            // The shift of 10.75 puts the sine at -1 when t is 1, so the growing swing lands on 1.
            return -std::pow(2.f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c);
        }
        case Ease::OutElastic: {
            const float c = 2 * kPi / 3;
            return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * c) + 1;
        }
        case Ease::InOutElastic: {
            const float c = 2 * kPi / 4.5f;
            return t < 0.5f ? -(std::pow(2.f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                            : std::pow(2.f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c) / 2 + 1;
        }
        case Ease::InBack:
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack:
            return 1 + (kBack + 1) * std::pow(t - 1, 3.f) + kBack * std::pow(t - 1, 2.f);
        case Ease::InOutBack: {
            const float c = kBack * 1.525f;
            return t < 0.5f ? (std::pow(2 * t, 2.f) * ((c + 1) * 2 * t - c)) / 2
                            : (std::pow(2 * t - 2, 2.f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enumerators, which then runs as linear.
    return t;
}

Ease Easing::FromLeanTween(LeanTweenType t) {
    // The two lists run in the same order after their first entry.
    if (t == LeanTweenType::notUsed) return Ease::Unset;
    // The cast keeps the number, so an entry added to one enum needs the same place in the other;
    // easeOutQuad and OutQuad are both 6.
    return static_cast<Ease>(static_cast<int>(t));
}

}  // namespace engine
