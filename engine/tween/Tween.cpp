/*
 * Implements the tween handle, which shares one core with all its copies, so a setting made
 * through one copy is seen by the others. Settings and controls go through Live and quietly do
 * nothing once the core is killed or was never there. Jumps and endings are handed to the detail
 * functions, while Pause and Play flip a flag and report it. The static style's methods translate
 * their arguments and end in the same settings.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace engine {

Tween::Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {
    if (core_) id = core_->id;
}

// Tests only for a core that is not killed; whether the target still exists is a separate
// question, answered by Alive. The pointer is good as long as this handle holds the core.
detail::TweenCore* Tween::Live() const { return core_ && !core_->killed ? core_.get() : nullptr; }

Tween& Tween::SetEase(Ease ease) {
    if (auto* c = Live()) c->ease = ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (auto* c = Live()) c->delay = std::max(0.f, seconds);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* c = Live()) {
        // Any negative count becomes -1, for ever, and 0 becomes a single play.
        c->loops = loops < 0 ? -1 : std::max(loops, 1);
        c->loopType = type;
    }
    return *this;
}
Tween& Tween::SetUpdate(bool independentOfTimeScale) {
    if (auto* c = Live()) c->independent = independentOfTimeScale;
    return *this;
}
Tween& Tween::SetRelative(bool relative) {
    if (auto* c = Live(); c && c->setRelative) c->setRelative(relative);
    return *this;
}
Tween& Tween::From(bool isRelative) {
    // Allowed only before the tween has begun. makeFrom reads and writes the target at once, so
    // the target must still exist.
    if (auto* c = Live(); c && c->makeFrom && !c->begun && c->Alive()) c->makeFrom(isRelative);
    return *this;
}
// Changes what the tween is killed by and dies with, not what it animates: the getter and setter
// keep the object they were made with. The owner is cleared first, so a target that is neither a
// game object nor a component leaves none behind.
Tween& Tween::SetTarget(Object* target) {
    if (auto* c = Live()) {
        c->target = target;
        c->hasTarget = target != nullptr;
        c->owner = nullptr;
        if (auto* go = dynamic_cast<GameObject*>(target))
            c->owner = go;
        else if (auto* comp = dynamic_cast<Component*>(target))
            c->owner = comp->gameObject();
    }
    return *this;
}
Tween& Tween::SetLink(Object* object) {
    if (auto* c = Live(); c && object) c->links.emplace_back(object);
    return *this;
}
// Each event has one slot, so a second call replaces the earlier callback; the same goes for the
// setters below.
Tween& Tween::OnStart(std::function<void()> f) {
    if (auto* c = Live()) c->onStart = std::move(f);
    return *this;
}
Tween& Tween::OnPlay(std::function<void()> f) {
    if (auto* c = Live()) c->onPlay = std::move(f);
    return *this;
}
Tween& Tween::OnPause(std::function<void()> f) {
    if (auto* c = Live()) c->onPause = std::move(f);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> f) {
    if (auto* c = Live()) c->onUpdate = std::move(f);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> f) {
    if (auto* c = Live()) c->onStepComplete = std::move(f);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> f) {
    if (auto* c = Live()) c->onComplete = std::move(f);
    return *this;
}
Tween& Tween::OnComplete(Object* receiver, const std::string& method) {
    // A Ref is captured instead of the plain pointer, so a receiver destroyed before completion
    // reads as null and the call is skipped.
    Ref<Object> r(receiver);
    return OnComplete([r, method] {
        Object* o = r.get();
        if (!o) return;
        if (auto* go = dynamic_cast<GameObject*>(o))
            go->SendMessage(method);
        else
            CallMethod(o, method, {});
    });
}
Tween& Tween::OnKill(std::function<void()> f) {
    if (auto* c = Live()) c->onKill = std::move(f);
    return *this;
}

void Tween::Kill(bool complete) {
    if (auto* c = Live()) detail::KillNow(*c, complete);
}
// A tween inside a sequence is left alone, since the sequence drives its time; Restart and Goto
// follow the same rule.
void Tween::Complete() {
    if (auto* c = Live(); c && !c->inSequence) detail::KillNow(*c, true);
}
void Tween::Pause() {
    if (auto* c = Live(); c && c->playing) {
        // The flag changes before the callback, so a callback that calls Pause again finds nothing
        // to do.
        c->playing = false;
        detail::Call(*c, c->onPause);
    }
}
void Tween::Play() {
    if (auto* c = Live(); c && !c->playing) {
        c->playing = true;
        detail::Call(*c, c->onPlay);
    }
}
void Tween::TogglePause() {
    if (auto* c = Live()) c->playing ? Pause() : Play();
}
void Tween::Restart() {
    auto* c = Live();
    if (!c || c->inSequence) return;
    // A tween that has not begun has no progress to rewind, so only its flags and delay are reset.
    if (c->begun) detail::AdvanceTo(*c, 0);
    c->completed = false;
    c->delayElapsed = 0;
    c->playing = true;
}
void Tween::Goto(float seconds, bool andPlay) {
    auto* c = Live();
    if (!c || c->inSequence) return;
    detail::Begin(*c);
    // Counts the delay as already spent, so playing on from here does not wait again.
    c->delayElapsed = c->delay;
    detail::AdvanceTo(*c, seconds);
    c->playing = andPlay;
    // Landing on the end finishes the tween; false because the completion must not be run a second
    // time.
    if (c->completed) detail::KillNow(*c, false);
}

bool Tween::IsActive() const {
    auto* c = Live();
    return c && c->Alive();
}
bool Tween::IsPlaying() const {
    auto* c = Live();
    return c && c->Alive() && c->playing;
}
bool Tween::IsComplete() const { return core_ && core_->completed; }
float Tween::Duration(bool includeLoops) const {
    if (!core_) return 0;
    return includeLoops ? core_->Total() : core_->duration;
}
// Without loops, this is the time inside the current loop: with a duration of 2, position 5 gives
// 1. Position 4 gives 2 rather than 0, as an exact boundary counts as the end of the loop just
// played. It still answers after a kill.
float Tween::Elapsed(bool includeLoops) const {
    if (!core_) return 0;
    if (includeLoops || core_->duration <= 0) return core_->position;
    float p = core_->position - std::floor(core_->position / core_->duration) * core_->duration;
    return (p == 0 && core_->position > 0) ? core_->duration : p;
}
float Tween::ElapsedPercentage(bool includeLoops) const {
    float d = Duration(includeLoops);
    // A zero or endless duration has no meaningful fraction, so the result is then 1 if completed
    // and 0 if not.
    return d > 0 && d < std::numeric_limits<float>::infinity() ? Elapsed(includeLoops) / d
                                                               : (IsComplete() ? 1.f : 0.f);
}

Tween& Tween::setEase(LeanTweenType type) { return SetEase(Easing::FromLeanTween(type)); }
// Here 0 means for ever, while SetLoops turns 0 into one play.
Tween& Tween::setLoopCount(int loops) { return SetLoops(loops == 0 ? -1 : loops, LoopType::Restart); }
Tween& Tween::setLoopClamp(int loops) { return SetLoops(loops == 0 ? -1 : loops, LoopType::Restart); }
Tween& Tween::setLoopPingPong(int loops) {
    // A ping-pong count counts round trips.
    return SetLoops(loops <= 0 ? -1 : loops * 2, LoopType::Yoyo);
}

namespace {
// Uses the update slot, so it replaces a callback set with OnUpdate. The callback holds the core's
// reader function, not the core, which would otherwise keep itself alive. If the value is of
// another type, the cast gives null and f is not called.
template <class T>
Tween& OnValue(Tween& t, std::function<void(T)> f) {
    auto* c = t.core().get();
    if (!c || c->killed || !c->current) return t;
    auto current = c->current;
    return t.OnUpdate([f = std::move(f), current] {
        std::any v = current();
        if (auto* p = std::any_cast<T>(&v)) f(*p);
    });
}
// Stores the start for when the tween begins; unlike From, it does not move the target now. A
// value of a type the tween cannot take is ignored.
template <class T>
Tween& StartAt(Tween& t, T v) {
    auto* c = t.core().get();
    if (c && !c->killed && c->setStart) c->setStart(std::any(v));
    return t;
}
}  // namespace

Tween& Tween::setOnUpdate(std::function<void(float)> f) { return OnValue<float>(*this, std::move(f)); }
Tween& Tween::setOnUpdateVector2(std::function<void(Vector2)> f) {
    return OnValue<Vector2>(*this, std::move(f));
}
Tween& Tween::setOnUpdateVector3(std::function<void(Vector3)> f) {
    return OnValue<Vector3>(*this, std::move(f));
}
Tween& Tween::setOnUpdateColor(std::function<void(Color)> f) { return OnValue<Color>(*this, std::move(f)); }
Tween& Tween::setFrom(float from) { return StartAt(*this, from); }
Tween& Tween::setFrom(Vector2 from) { return StartAt(*this, from); }
Tween& Tween::setFrom(Vector3 from) { return StartAt(*this, from); }
Tween& Tween::setFrom(Color from) { return StartAt(*this, from); }

Tween& Tween::setDestroyOnComplete(bool destroy) {
    if (auto* c = Live()) c->destroyOnComplete = destroy;
    return *this;
}

}  // namespace engine
