/*
 * Builds a timeline of tweens and callbacks, itself stored as a tween core. Items stay sorted by
 * start time, duration holds the current end and lastAppendAt the point where Join starts.
 * Additions made through Insert or InsertCallback end up in Place, which updates all three; the
 * prepend calls shift existing items instead.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace engine {

using detail::TweenCore;

Sequence Sequence::Create() {
    auto core = std::make_shared<TweenCore>();
    core->isSequence = true;
    // Linear lets the timeline run evenly by default.
    core->defaultEase = Ease::Linear;
    Tween t = Tweens::Get().Add(core);
    Sequence s(t.core());
    return s;
}

bool Sequence::Adopt(const Tween& t) {
    TweenCore* s = Live();
    TweenCore* c = t.core().get();
    if (!s || !c || c->killed) return false;
    if (c == s || c->inSequence || c->begun) {
        Log::Warning("a tween already running or in a sequence cannot be added to a sequence");
        return false;
    }
    // Marks the tween as taken, so a second attempt to add it is refused.
    c->inSequence = true;
    return true;
}

void Sequence::Place(TweenCore::Item item) {
    // Used without a null check: callers must have tested Live first.
    TweenCore* s = Live();
    // Stable by time: items at the same time keep the order they were added in.
    auto pos = std::upper_bound(s->items.begin(), s->items.end(), item.at,
                                [](float at, const TweenCore::Item& i) { return at < i.at; });
    float end = item.at;
    if (item.tween) {
        const TweenCore& c = *item.tween;
        // An endless tween counts as one round, which keeps the sequence's length finite.
        end += c.loops < 0 ? c.duration : c.Total();
    }
    s->lastAppendAt = item.at;
    s->items.insert(pos, std::move(item));
    s->duration = std::max(s->duration, end);
}

Sequence& Sequence::Insert(float atPosition, const Tween& t) {
    if (!Adopt(t)) return *this;
    auto c = t.core();
    TweenCore::Item item;
    // The tween's delay becomes part of its start: position 2 with a delay of 0.5 gives 2.5.
    item.at = std::max(0.f, atPosition) + c->delay;
    item.tween = c;
    Place(std::move(item));
    // Replaces the value set by Place, so Join lines up with the position before the delay.
    if (TweenCore* s = Live()) s->lastAppendAt = std::max(0.f, atPosition);
    return *this;
}

Sequence& Sequence::Append(const Tween& t) {
    if (TweenCore* s = Live()) Insert(s->duration, t);
    return *this;
}

Sequence& Sequence::Join(const Tween& t) {
    if (TweenCore* s = Live()) Insert(s->lastAppendAt, t);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    TweenCore* s = Live();
    if (!s || seconds <= 0) return *this;
    for (auto& i : s->items) i.at += seconds;
    s->duration += seconds;
    return *this;
}

Sequence& Sequence::Prepend(const Tween& t) {
    TweenCore* s = Live();
    if (!s || !t.core()) return *this;
    const TweenCore& c = *t.core();
    float length = c.delay + (c.loops < 0 ? c.duration : c.Total());
    if (!Adopt(t)) return *this;
    for (auto& i : s->items) i.at += length;
    s->duration += length;
    TweenCore::Item item;
    item.at = c.delay;
    item.tween = t.core();
    // Still sorted: the others were moved back by the delay plus the tween's length.
    s->items.insert(s->items.begin(), std::move(item));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenCore* s = Live()) {
        // Join after an interval starts with the gap, Append after it: at duration 2 plus 1
        // second, they use 2 and 3.
        s->lastAppendAt = s->duration;
        s->duration += std::max(0.f, seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> f) {
    if (TweenCore* s = Live()) InsertCallback(s->duration, std::move(f));
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> f) {
    if (!Live() || !f) return *this;
    TweenCore::Item item;
    item.at = std::max(0.f, atPosition);
    item.callback = std::move(f);
    Place(std::move(item));
    return *this;
}

}  // namespace engine
