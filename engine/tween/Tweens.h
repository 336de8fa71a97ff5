#pragma once
// The one tween engine of the world: it owns every running tween and steps them once a frame,
// after Update and the routines. Both tweening styles (the fluent DO... calls and DOTween, and
// the static LeanTween calls) make their tweens here.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"

namespace engine {

class Tweens : public EngineSystem {
  public:
    const char* Name() const override { return "Tweens"; }
    void AfterUpdate() override;
    // Tweens with no target (plain values reached by lambdas) die with the scenes of the frame
    // they were made in; tweens with a target die with the target.
    void SceneUnloading(Scene& scene) override;

    // The current world's engine; throws when there is no world.
    static Tweens& Get();

    // Takes a new tween in (top level); a tween of the same kind on the same target is replaced.
    Tween Add(std::shared_ptr<detail::TweenCore> core);
    // A tween that only waits, then completes.
    Tween Delay(float seconds, std::function<void()> onComplete, Object* target = nullptr);

    // Steps every tween by one frame of the given scaled and real seconds.
    void Step(float scaledDelta, float unscaledDelta);

    // Kill by target: a tween matches its target, and a tween on an object's component matches the
    // object too (an object's tweens match each of its components). Returns how many were ended.
    int Kill(Object* target, bool complete = false);
    int Kill(int id, bool complete = false);
    // The tweens of an asset target (a material).
    int Kill(const Asset* asset, bool complete = false);
    int KillAll(bool complete = false);
    int Complete(Object* target);
    int CompleteAll();
    int Pause(Object* target);
    int Play(Object* target);
    int PauseAll();
    int PlayAll();
    // With alsoPaused false, only tweens that are playing count.
    bool IsTweening(Object* target, bool alsoPaused = false) const;
    bool IsTweening(int id) const;
    std::shared_ptr<detail::TweenCore> Find(int id) const;
    // Running top-level tweens and sequences (not yet ended).
    int ActiveCount() const;

  private:
    bool Matches(const detail::TweenCore& c, Object* target) const;
    std::vector<std::shared_ptr<detail::TweenCore>> active_;
    int nextId_ = 1;
};

namespace detail {
// The tween algorithm, shared by the engine, the handles and sequences.
void Begin(TweenCore& c);
void AdvanceTo(TweenCore& c, float position);
void CompleteNow(TweenCore& c);
void KillNow(TweenCore& c, bool complete, bool silent = false);
void Call(TweenCore& c, const std::function<void()>& f);
Ease EffectiveEase(const TweenCore& c);
}  // namespace detail

}  // namespace engine
