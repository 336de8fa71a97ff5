/*
 * Plays tweens by moving a position along a timeline and rendering the eased value there. Step
 * walks active_ once a frame: it spends the delay, lets Begin capture start values the first time,
 * then calls AdvanceTo, which crosses loop boundaries, renders and runs callbacks. A sequence is
 * itself a tween whose rendering advances its children. Killing only sets a flag; Step erases
 * flagged entries after its pass. Callbacks can kill the very tween that runs them, so killed is
 * tested again after they return.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace detail {

// hasTarget tells a tween that never had a target from one whose target is gone; only the second
// is dead. One lost link or an expired asset is enough too.
bool TweenCore::Alive() const {
    if (hasTarget && !target) return false;
    if (assetKey && asset.expired()) return false;
    for (auto& l : links)
        if (!l) return false;
    return true;
}

Ease EffectiveEase(const TweenCore& c) { return c.ease == Ease::Unset ? c.defaultEase : c.ease; }

void Call(TweenCore& c, const std::function<void()>& f) {
    if (!f || !c.Alive()) return;
    World::Guard(nullptr, "tween callback", f);
}

void Begin(TweenCore& c) {
    if (c.begun) return;
    // Set before capture and onStart run, so a callback that gets back here cannot start the tween
    // twice.
    c.begun = true;
    if (c.capture && c.Alive()) World::Guard(nullptr, "tween start", c.capture);
    Call(c, c.onStart);
}

namespace {

bool BackwardLoop(const TweenCore& c, int loop) { return c.loopType == LoopType::Yoyo && loop % 2 == 1; }

int LoopIndex(const TweenCore& c, float position) {
    if (c.duration <= 0) return 0;
    int i = static_cast<int>(std::floor(position / c.duration));
    // The exact end belongs to the last loop: with duration 2 and 3 loops, position 6 floors to 3
    // and is held at 2, so the last loop renders at its full length and not as the start of a
    // fourth.
    if (c.loops > 0) i = std::min(i, c.loops - 1);
    return std::max(i, 0);
}

float ChildTotal(const TweenCore& c) { return c.loops < 0 ? c.duration : c.Total(); }

void RenderSequence(TweenCore& s, float to) {
    float from = s.seqTime;
    bool fresh = s.seqFresh;
    s.seqFresh = false;
    if (to >= from) {
        for (size_t i = 0; i < s.items.size() && !s.killed; ++i) {
            auto& it = s.items[i];
            if (it.callback) {
                // The range is open at from, so a callback on the boundary of two steps runs once.
                // At the start of a pass fresh closes it: a callback at 0 runs although 0 > 0
                // fails.
                if ((it.at > from || (fresh && it.at >= from)) && it.at <= to) Call(s, it.callback);
                continue;
            }
            TweenCore& ch = *it.tween;
            if (ch.killed || !ch.Alive() || it.at > to) continue;
            float total = ChildTotal(ch);
            if (ch.completed && it.at + total <= from) continue;
            // A child begins only when time reaches it, so it captures the values that earlier
            // items have left.
            if (!ch.begun) Begin(ch);
            AdvanceTo(ch, std::min(to - it.at, total));
        }
    } else {
        // Last item first, so where two children drive the same value, the earlier one writes its
        // start value last.
        for (size_t i = s.items.size(); i-- > 0 && !s.killed;) {
            auto& it = s.items[i];
            if (it.callback) continue;
            TweenCore& ch = *it.tween;
            if (ch.killed || !ch.begun || !ch.Alive()) continue;
            if (it.at >= from && ch.position <= 0) continue;
            AdvanceTo(ch, std::clamp(to - it.at, 0.f, ChildTotal(ch)));
        }
    }
    s.seqTime = to;
}

// Renders the tween at time u of loop `loop`.
void RenderLoop(TweenCore& c, float u, int loop) {
    float local = BackwardLoop(c, loop) ? c.duration - u : u;
    float frac = c.duration > 0 ? local / c.duration : 1.f;
    float eased = Easing::Evaluate(EffectiveEase(c), frac);
    if (c.isSequence) {
        RenderSequence(c, frac >= 1 ? c.duration : eased * c.duration);
    } else if (c.apply && c.Alive()) {
        int edge = frac >= 1 ? 1 : (frac <= 0 ? -1 : 0);
        World::Guard(nullptr, "tween", [&] { c.apply(eased, edge); });
    }
}

}  // namespace

void AdvanceTo(TweenCore& c, float position) {
    if (c.duration <= 0) {
        // Nothing to play: the end value at once.
        c.position = 0;
        RenderLoop(c, 0, 0);
        Call(c, c.onUpdate);
        if (!c.completed && !c.killed) {
            c.completed = true;
            Call(c, c.onStepComplete);
            Call(c, c.onComplete);
        }
        return;
    }
    float total = c.Total();
    position = std::clamp(position, 0.f, total);
    int fromLoop = LoopIndex(c, c.position);
    int toLoop = LoopIndex(c, position);
    if (position >= c.position) {
        // Each loop that is crossed is first rendered at its end. With duration 2, going from 1.5
        // to 4.5 finishes loops 0 and 1, each with onStepComplete, and then loop 2 is rendered at
        // 0.5.
        for (int l = fromLoop; l < toLoop && !c.killed; ++l) {
            RenderLoop(c, c.duration, l);
            Call(c, c.onStepComplete);
            if (c.isSequence && c.loopType == LoopType::Restart) {
                // Back to the start values before the next pass; callbacks do not run backwards.
                RenderSequence(c, 0);
                // Lets callbacks at time 0 run again in the new pass.
                c.seqFresh = true;
            }
        }
    } else {
        c.completed = false;
        // A sequence's children hold the state of one pass only, so on landing in an earlier loop
        // it is rewound to 0 and played forward from there.
        if (c.isSequence && fromLoop != toLoop) {
            RenderSequence(c, 0);
            c.seqFresh = true;
        }
    }
    if (c.killed) return;
    c.position = position;
    RenderLoop(c, position - static_cast<float>(toLoop) * c.duration, toLoop);
    Call(c, c.onUpdate);
    if (position >= total && !c.completed && !c.killed) {
        c.completed = true;
        Call(c, c.onStepComplete);
        Call(c, c.onComplete);
        if (c.destroyOnComplete && c.owner) engine::Destroy(c.owner.get());
    }
}

void CompleteNow(TweenCore& c) {
    if (c.killed || c.completed) return;
    Begin(c);
    // An endless tween is run to the end of its current loop: duration 2 and position 5 give 6. If
    // AdvanceTo has not marked it completed, that is done here.
    if (c.loops < 0) {
        float end = (static_cast<float>(LoopIndex(c, c.position)) + 1) * c.duration;
        AdvanceTo(c, end);
        if (!c.completed && !c.killed) {
            c.completed = true;
            Call(c, c.onComplete);
        }
    } else {
        AdvanceTo(c, c.Total());
    }
}

void KillNow(TweenCore& c, bool complete, bool silent) {
    if (c.killed) return;
    if (complete && !silent) CompleteNow(c);
    // The callbacks of CompleteNow may have killed it already; then onKill has had its turn and
    // must not run twice.
    if (c.killed) return;
    c.killed = true;
    if (!silent) Call(c, c.onKill);
}

}  // namespace detail

using detail::TweenCore;

Tweens& Tweens::Get() {
    auto* t = World::Current().GetSystem<Tweens>();
    if (!t) throw std::logic_error("the tween engine is not registered");
    return *t;
}

// Gives the tween its id and owner and ends its rivals before it joins active_, so it cannot match
// itself.
Tween Tweens::Add(std::shared_ptr<TweenCore> core) {
    core->id = nextId_++;
    if (core->target) {
        if (!core->owner) {
            if (auto* go = dynamic_cast<GameObject*>(core->target.get()))
                core->owner = go;
            else if (auto* comp = dynamic_cast<Component*>(core->target.get()))
                core->owner = comp->gameObject();
        }
        // An empty kind opts out of replacement, so such tweens run side by side on one target.
        // Sequence children are left alone.
        if (!core->kind.empty()) {
            for (auto& other : active_) {
                if (!other->killed && !other->inSequence && other->kind == core->kind &&
                    other->target.get() == core->target.get())
                    detail::KillNow(*other, false);
            }
        }
    }
    if (core->assetKey && !core->kind.empty()) {
        for (auto& other : active_) {
            if (!other->killed && !other->inSequence && other->kind == core->kind &&
                other->assetKey == core->assetKey)
                detail::KillNow(*other, false);
        }
    }
    active_.push_back(core);
    Tween t(core);
    return t;
}

Tween Tweens::Delay(float seconds, std::function<void()> onComplete, Object* target) {
    auto core = std::make_shared<TweenCore>();
    core->duration = std::max(0.f, seconds);
    core->defaultEase = Ease::Linear;
    if (target) {
        core->target = target;
        // With a target the wait is tied to it: if the target goes first, onComplete does not run.
        core->hasTarget = true;
    }
    core->onComplete = std::move(onComplete);
    return Add(core);
}

void Tweens::AfterUpdate() { Step(Time::deltaTime, Time::unscaledDeltaTime); }

void Tweens::Step(float scaledDelta, float unscaledDelta) {
    // Tweens made by callbacks during this pass start with the next frame.
    size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        // A copy, not a reference: a callback that adds a tween can reallocate active_ while this
        // one is in use.
        std::shared_ptr<TweenCore> c = active_[i];
        if (c->killed || c->inSequence || !c->playing) continue;
        if (!c->Alive()) {
            detail::KillNow(*c, false, true);
            continue;
        }
        float dt = c->independent ? unscaledDelta : scaledDelta;
        if (c->delayElapsed < c->delay) {
            c->delayElapsed += dt;
            if (c->delayElapsed < c->delay) continue;
            // Only the time past the delay moves the tween: delay 1, elapsed 0.9 and a frame of
            // 0.3 leave 0.2.
            dt = c->delayElapsed - c->delay;
            c->delayElapsed = c->delay;
        }
        detail::Begin(*c);
        if (c->killed || !c->playing) continue;
        detail::AdvanceTo(*c, c->position + dt);
        if (c->completed) detail::KillNow(*c, false);
    }
    // Erased only after the pass, so the indices above stay valid. Entries marked inSequence go
    // too, as their sequence advances them.
    std::erase_if(active_, [](const std::shared_ptr<TweenCore>& c) { return c->killed || c->inSequence; });
}

void Tweens::SceneUnloading(Scene& scene) {
    World* w = World::CurrentOrNull();
    bool persistent = w && &w->PersistentScene() == &scene;
    for (auto& c : active_) {
        if (c->killed) continue;
        GameObject* owner = c->owner.get();
        bool inScene = owner && owner->scene() == &scene;
        bool unbound = !c->hasTarget && c->links.empty() && !c->assetKey;
        if (inScene || (unbound && !persistent)) detail::KillNow(*c, false, true);
    }
}

// Three cases match: the target itself; for an object, tweens on its components as well; for a
// component, tweens placed directly on its object. A tween on a sibling component does not match.
bool Tweens::Matches(const TweenCore& c, Object* target) const {
    if (!target || c.killed || c.inSequence) return false;
    Object* t = c.target.get();
    if (!t) return false;
    if (t == target) return true;
    GameObject* owner = c.owner.get();
    if (!owner) return false;
    if (auto* go = dynamic_cast<GameObject*>(target)) return owner == go;
    if (auto* comp = dynamic_cast<Component*>(target)) return t == owner && comp->gameObject() == owner;
    return false;
}

int Tweens::Kill(Object* target, bool complete) {
    int n = 0;
    // Works on a copy, because onComplete and onKill may change active_. A tween ended by an
    // earlier callback fails Matches and is not counted.
    auto copy = active_;
    for (auto& c : copy)
        if (Matches(*c, target)) {
            detail::KillNow(*c, complete);
            ++n;
        }
    return n;
}

int Tweens::Kill(const Asset* asset, bool complete) {
    int n = 0;
    auto copy = active_;
    for (auto& c : copy)
        if (asset && !c->killed && !c->inSequence && c->assetKey == asset) {
            detail::KillNow(*c, complete);
            ++n;
        }
    return n;
}

int Tweens::Kill(int id, bool complete) {
    auto c = Find(id);
    if (!c) return 0;
    detail::KillNow(*c, complete);
    return 1;
}

int Tweens::KillAll(bool complete) {
    int n = 0;
    auto copy = active_;
    for (auto& c : copy)
        if (!c->killed && !c->inSequence) {
            detail::KillNow(*c, complete);
            ++n;
        }
    return n;
}

int Tweens::Complete(Object* target) {
    int n = 0;
    auto copy = active_;
    for (auto& c : copy)
        if (Matches(*c, target)) {
            detail::KillNow(*c, true);
            ++n;
        }
    return n;
}

int Tweens::CompleteAll() { return KillAll(true); }

int Tweens::Pause(Object* target) {
    int n = 0;
    for (auto& c : active_)
        if (Matches(*c, target) && c->playing) {
            c->playing = false;
            detail::Call(*c, c->onPause);
            ++n;
        }
    return n;
}

int Tweens::Play(Object* target) {
    int n = 0;
    for (auto& c : active_)
        if (Matches(*c, target) && !c->playing) {
            c->playing = true;
            detail::Call(*c, c->onPlay);
            ++n;
        }
    return n;
}

int Tweens::PauseAll() {
    int n = 0;
    for (auto& c : active_)
        if (!c->killed && !c->inSequence && c->playing) {
            c->playing = false;
            ++n;
        }
    return n;
}

int Tweens::PlayAll() {
    int n = 0;
    for (auto& c : active_)
        if (!c->killed && !c->inSequence && !c->playing) {
            c->playing = true;
            ++n;
        }
    return n;
}

bool Tweens::IsTweening(Object* target, bool alsoPaused) const {
    for (auto& c : active_)
        if (Matches(*c, target) && c->Alive() && (alsoPaused || c->playing)) return true;
    return false;
}

bool Tweens::IsTweening(int id) const {
    auto c = Find(id);
    return c && c->Alive() && c->playing;
}

// Does not filter on inSequence, so a tween placed in a sequence is still found until Step erases
// it.
std::shared_ptr<TweenCore> Tweens::Find(int id) const {
    for (auto& c : active_)
        if (c->id == id && !c->killed) return c;
    return nullptr;
}

int Tweens::ActiveCount() const {
    int n = 0;
    for (auto& c : active_)
        if (!c->killed && !c->inSequence && c->Alive()) ++n;
    return n;
}

}  // namespace engine
