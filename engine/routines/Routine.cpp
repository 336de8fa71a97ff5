/*
 * Turns each co_await in a routine into a wait recorded on its RoutineState. An await_transform
 * overload stores the kind of wait with its deadline, condition or child, and the awaiter it
 * returns then suspends the routine. The awaiters schedule nothing themselves, so whatever resumes
 * the routine has to go by that record.
 */
#include "engine/routines/Routine.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

bool Coroutine::IsRunning() const {
    auto s = state_.lock();
    return s && !s->done;
}

namespace {
void SetWait(RoutineState* s, WaitKind k) {
    s->wait = k;
    s->waitFrame = World::Current().frameCount;
}
}  // namespace

using P = Routine::promise_type;

Routine::SuspendAlways P::await_transform(WaitForSeconds w) {
    SetWait(state, WaitKind::Seconds);
    // The deadline is absolute and in game time: at 10.0, a wait of 2 gives 12.0.
    state->until = Time::timeAsDouble + w.seconds;
    return {};
}
Routine::SuspendAlways P::await_transform(WaitForSecondsRealtime w) {
    SetWait(state, WaitKind::Realtime);
    state->until = Time::realtimeAsDouble + w.seconds;
    return {};
}
Routine::SuspendAlways P::await_transform(WaitUntil w) {
    SetWait(state, WaitKind::Until);
    state->condition = std::move(w.condition);
    return {};
}
Routine::SuspendAlways P::await_transform(WaitWhile w) {
    SetWait(state, WaitKind::While);
    state->condition = std::move(w.condition);
    return {};
}
Routine::SuspendAlways P::await_transform(NextFrame) {
    SetWait(state, WaitKind::NextFrame);
    return {};
}
Routine::SuspendAlways P::await_transform(WaitForEndOfFrame) {
    SetWait(state, WaitKind::EndOfFrame);
    return {};
}
Routine::SuspendAlways P::await_transform(WaitForFixedUpdate) {
    SetWait(state, WaitKind::FixedUpdate);
    state->waitFixedStep = Time::fixedStepCount;
    return {};
}
Routine::ChildAwaiter P::await_transform(Routine child) {
    auto c = World::Current().StartChild(state, std::move(child));
    // A child may already be done when StartChild returns. No wait is recorded then, because
    // await_ready is true and the parent runs straight on.
    if (!c->done) {
        SetWait(state, WaitKind::Routine);
        state->ownsChild = true;
    } else {
        state->child.reset();
    }
    return {c};
}
Routine::ChildAwaiter P::await_transform(const Coroutine& running) {
    auto c = running.State().lock();
    // A null child makes await_ready true, so awaiting an ended or expired routine continues at
    // once.
    if (!c || c->done) return {nullptr};
    SetWait(state, WaitKind::Routine);
    state->child = c;
    state->ownsChild = false;
    c->parent = state->self;
    return {c};
}

bool Routine::ChildAwaiter::await_ready() const noexcept { return !child || child->done; }

}  // namespace engine
