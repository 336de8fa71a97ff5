/*
 * Drives a bench one step at a time: SequenceOne offers the part at Index(), a click arrives
 * through TriggerAnimation, and AwaitEnd waits out the animation, applies the step's effect and
 * calls Advance to offer the next part. Derived benches supply the list, the index and the effects
 * through virtual hooks. The value of run_ ties each waiting AwaitEnd to the run it began in, and
 * blinkingCoroutine_ holds the one pending outline timer.
 */
#include "experiments/physics/surface_tension_viscocity/ClickSequence.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "experiments/kit/bench/BenchParts.h"

namespace Surface_Tension_Viscocity {

namespace {
engine::CapsuleCollider* Capsule(engine::GameObject* go) {
    return go ? go->GetComponent<engine::CapsuleCollider>() : nullptr;
}
}  // namespace

void ClickSequence::SequenceOne() {
    std::vector<engine::Ref<engine::GameObject>>& parts = Parts();
    const int i = Index();
    if (i < 0 || i >= static_cast<int>(parts.size())) {
        engine::Log::Info("ison1");
        return;
    }
    engine::GameObject* part = parts[static_cast<size_t>(i)].get();
    engine::CapsuleCollider* collider = Capsule(part);
    if (!collider) return;
    // The old timer is stopped first, so at most one outline is pending.
    if (blinkingCoroutine_.IsRunning()) StopCoroutine(blinkingCoroutine_);
    blinkingCoroutine_ = StartCoroutine(BlinkWhenIdle(parts[static_cast<size_t>(i)], 5));
    collider->set_enabled(true);
}

engine::Routine ClickSequence::BlinkWhenIdle(engine::Ref<engine::GameObject> part, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // Tested again here because the part may have gone during the wait.
    if (part) kit::SetOutline(part.get(), true);
}

void ClickSequence::StopBlinking(engine::GameObject* part) {
    if (part) kit::SetOutline(part, false);
    if (blinkingCoroutine_.IsRunning()) StopCoroutine(blinkingCoroutine_);
    blinkingCoroutine_ = {};
}

void ClickSequence::TriggerAnimation(engine::GameObject* part, const std::string& eventname) {
    std::vector<engine::Ref<engine::GameObject>>& parts = Parts();
    const int i = Index();
    // The offered part loses its outline even if another part, or none, was passed in.
    if (i >= 0 && i < static_cast<int>(parts.size())) StopBlinking(parts[static_cast<size_t>(i)].get());
    if (!part) return;
    OnClicked(part, eventname);
    kit::PlayState(part, eventname, 0);
    StartCoroutine(AwaitEnd(engine::Ref<engine::GameObject>(part), eventname, run_));
}

engine::Routine ClickSequence::AwaitEnd(engine::Ref<engine::GameObject> part, std::string eventname, int run) {
    engine::Ref<engine::Animator> animator = part ? kit::AnimatorOf(part.get()) : nullptr;
    // A part whose animator lacks the state would wait for ever: its step ends at once instead.
    if (animator && animator->HasState(0, eventname)) {
        // A vanished animator counts as done in both tests, so the routine can't wait on it for
        // ever.
        auto entered = [animator, eventname] { return !animator || kit::StateName(animator.get()) == eventname; };
        co_await engine::WaitUntil(entered);
        if (run_ != run) co_return;
        if (part) OnEntered(part.get(), eventname);
        auto passed = [animator] { return !animator || kit::PastEnd(animator.get()); };
        co_await engine::WaitUntil(passed);
        co_await engine::WaitUntil(passed);
    } else {
        engine::Log::Warning("Surface_Tension_Viscocity: " + (part ? part->name : std::string("a part")) +
                             " has no animation state \"" + eventname + "\"; its step ends at once");
        co_await engine::NextFrame();
        if (run_ != run) co_return;
        if (part) OnEntered(part.get(), eventname);
    }
    // NewRun raises run_, so a routine begun in run 0 finds 1 here and stops before it can touch
    // the new run.
    if (run_ != run || !part) co_return;
    OnEnded(part.get(), eventname);
    // Index() has not moved yet while OnEnded runs. A bench that defers must call Advance itself,
    // or the sequence stays on this step.
    if (!DefersAdvance(eventname)) Advance();
}

void ClickSequence::Advance() {
    ++Index();
    SequenceOne();
}

void ClickSequence::NewRun() {
    ++run_;
    if (blinkingCoroutine_.IsRunning()) StopCoroutine(blinkingCoroutine_);
    blinkingCoroutine_ = {};
}

}  // namespace Surface_Tension_Viscocity
