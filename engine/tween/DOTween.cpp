/*
 * Forwards to the shared tween registry; a delayed call is a delay tween with its update mode set
 * afterwards.
 */
#include "engine/tween/DOTween.h"

namespace engine {

Tween DOTween::DelayedCall(float delay, std::function<void()> f, bool ignoreTimeScale) {
    Tween t = Tweens::Get().Delay(delay, std::move(f));
    t.SetUpdate(ignoreTimeScale);
    return t;
}

int DOTween::TotalPlayingTweens() { return Tweens::Get().ActiveCount(); }

}  // namespace engine
