#pragma once
// The fluent tweening style's static entry points. Its shortcuts on transforms, screen elements,
// materials and UI graphics are the DO... functions of TransformTweens.h, GraphicTweens.h and
// MaterialTweens.h.
#include <functional>
#include <type_traits>

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenValue.h"

namespace engine {

class DOTween {
  public:
    // The ease of tweens of this style that set none (panel slides: quadratic ease-out).
    static inline Ease defaultEaseType = Ease::OutQuad;

    // A tween of any value through a getter and a setter:
    //   DOTween::To([this] { return level; }, [this](float v) { level = v; }, 1.f, 2).SetTarget(this);
    template <class T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
        auto core = MakeValueTween<T>(std::move(getter), std::move(setter), endValue, duration);
        core->defaultEase = defaultEaseType;
        return Tweens::Get().Add(core);
    }
    static engine::Sequence Sequence() { return engine::Sequence::Create(); }
    // Calls f after the delay (a tween of nothing).
    static Tween DelayedCall(float delay, std::function<void()> f, bool ignoreTimeScale = false);

    static int Kill(Object* target, bool complete = false) { return Tweens::Get().Kill(target, complete); }
    static int KillAll(bool complete = false) { return Tweens::Get().KillAll(complete); }
    static int Complete(Object* target) { return Tweens::Get().Complete(target); }
    static int CompleteAll() { return Tweens::Get().CompleteAll(); }
    static int Pause(Object* target) { return Tweens::Get().Pause(target); }
    static int Play(Object* target) { return Tweens::Get().Play(target); }
    static int PauseAll() { return Tweens::Get().PauseAll(); }
    static int PlayAll() { return Tweens::Get().PlayAll(); }
    static bool IsTweening(Object* target, bool alsoCheckIfIsPlaying = false) {
        return Tweens::Get().IsTweening(target, !alsoCheckIfIsPlaying);
    }
    static int TotalPlayingTweens();
};

}  // namespace engine
