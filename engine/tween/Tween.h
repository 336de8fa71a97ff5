#pragma once
// A running tween, as a handle. Every tween animates one value from its start to its end over a
// duration, eased, after a delay, looped or not; it ends exactly at its end value and calls its
// completion once. A tween whose target (or linked object) is destroyed dies silently: none of its
// callbacks runs after that. Calls on a handle whose tween is gone do nothing.
//
//   DOMove(transform(), {0, 1, 0}, 1).SetEase(Ease::OutBack).OnComplete([this] { Arrived(); });
//   LeanTween::moveLocal(gameObject(), {0, 1, 0}, 1).setEase(LeanTweenType::easeOutQuad).setOnComplete(...);
//
// A callback that reaches an object other than the target should be tied to it with SetLink, or be
// a call by name (OnComplete(receiver, "Method")), so that it never reaches a destroyed object.
#include <any>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

namespace detail {

struct TweenCore {
    int id = 0;
    Ref<Object> target;     // the animated object: kill by target, dies with it
    Ref<GameObject> owner;  // the target's object (the target itself for an object)
    bool hasTarget = false;
    std::vector<Ref<Object>> links;  // more objects the tween dies with
    // An asset target (a material): kill by that asset; the tween dies when the asset is freed.
    std::weak_ptr<const void> asset;
    const void* assetKey = nullptr;
    std::string
        kind;  // "position", "localScale.x"...: a new tween of the same kind on the same target replaces it

    float duration = 0;
    float delay = 0;
    Ease ease = Ease::Unset;
    Ease defaultEase = Ease::OutQuad;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    bool independent = false;  // ignores the time scale

    // Progress.
    float delayElapsed = 0;
    float position = 0;  // time played, all loops together
    bool begun = false;
    bool playing = true;
    bool killed = false;
    bool completed = false;
    bool inSequence = false;
    bool reachedOnce = false;  // a sequence child has been reached by its sequence

    // The value: reads the start (on the first frame after the delay), and writes it for an eased
    // fraction of the way; edge is -1 at the very start of the time and +1 at its very end, where the
    // value written is exactly the start or the end value.
    std::function<void()> capture;
    std::function<void(float eased, int edge)> apply;
    std::function<void(bool isRelative)> makeFrom;
    std::function<bool(const std::any&)> setStart;
    std::function<void(bool)> setRelative;
    std::function<std::any()> current;  // the value last written, for the static style's update callbacks

    std::function<void()> onStart, onPlay, onPause, onUpdate, onStepComplete, onComplete, onKill;
    bool destroyOnComplete = false;  // destroys the target's object after the completion

    // Sequences.
    struct Item {
        std::shared_ptr<TweenCore> tween;  // or
        std::function<void()> callback;
        float at = 0;
    };
    bool isSequence = false;
    std::vector<Item> items;
    float lastAppendAt = 0;
    float seqTime = 0;     // the sequence's own time last rendered, within the current loop
    bool seqFresh = true;  // the next render includes callbacks at its start time

    float Total() const {
        return loops < 0 ? std::numeric_limits<float>::infinity() : duration * static_cast<float>(loops);
    }
    bool Alive() const;  // target and links still exist
};

}  // namespace detail

class Tween {
  public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core);

    // The static style reads the tween's number as a field.
    int id = 0;

    // --- fluent style ---
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops: number of plays, -1 for ever. Yoyo plays every second loop backwards.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: runs on real time, ignoring Time::timeScale.
    Tween& SetUpdate(bool independentOfTimeScale);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Plays from the given value to the current one: the target jumps to the given value now.
    Tween& From(bool isRelative = false);
    Tween& SetTarget(Object* target);
    // The tween dies with this object too.
    Tween& SetLink(Object* object);
    Tween& OnStart(std::function<void()> f);
    Tween& OnPlay(std::function<void()> f);
    Tween& OnPause(std::function<void()> f);
    Tween& OnUpdate(std::function<void()> f);
    Tween& OnStepComplete(std::function<void()> f);
    Tween& OnComplete(std::function<void()> f);
    // Completion as a call by name on a component (or on every component of an object).
    Tween& OnComplete(Object* receiver, const std::string& method);
    Tween& OnKill(std::function<void()> f);

    // Ends the tween; with complete, first jumps to the end and calls the completion.
    void Kill(bool complete = false);
    // Jumps to the end (of the last loop; of the current one for endless loops) and completes.
    void Complete();
    void Pause();
    void Play();
    void TogglePause();
    // From the start again, delay included.
    void Restart();

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    float ElapsedPercentage(bool includeLoops = true) const;
    // Jumps to the given seconds of play (loops included) and pauses there unless andPlay.
    void Goto(float seconds, bool andPlay = false);

    // --- static style ---
    Tween& setEase(LeanTweenType type);
    Tween& setEase(Ease ease) { return SetEase(ease); }
    Tween& setDelay(float seconds) { return SetDelay(seconds); }
    Tween& setLoopCount(int loops);
    Tween& setLoopClamp(int loops = -1);
    Tween& setLoopPingPong(int loops = -1);
    Tween& setLoopOnce() { return setLoopCount(1); }
    Tween& setRepeat(int loops) { return setLoopCount(loops); }
    Tween& setIgnoreTimeScale(bool ignore) { return SetUpdate(ignore); }
    Tween& setUseEstimatedTime(bool ignore) { return SetUpdate(ignore); }
    Tween& setOnStart(std::function<void()> f) { return OnStart(std::move(f)); }
    Tween& setOnComplete(std::function<void()> f) { return OnComplete(std::move(f)); }
    Tween& setOnComplete(Object* receiver, const std::string& method) { return OnComplete(receiver, method); }
    // Update callbacks that receive the tweened value (for value tweens of that type).
    Tween& setOnUpdate(std::function<void(float)> f);
    Tween& setOnUpdateVector2(std::function<void(Vector2)> f);
    Tween& setOnUpdateVector3(std::function<void(Vector3)> f);
    Tween& setOnUpdateColor(std::function<void(Color)> f);
    // The start value, instead of the value the target has when the tween starts.
    Tween& setFrom(float from);
    Tween& setFrom(Vector2 from);
    Tween& setFrom(Vector3 from);
    Tween& setFrom(Color from);
    // Destroys the target's object when the tween ends.
    Tween& setDestroyOnComplete(bool destroy);
    Tween& pause() {
        Pause();
        return *this;
    }
    Tween& resume() {
        Play();
        return *this;
    }

    const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

  protected:
    detail::TweenCore* Live() const;
    std::shared_ptr<detail::TweenCore> core_;
};

}  // namespace engine
