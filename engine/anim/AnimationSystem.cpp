/*
 * Steps the registered animation players: animators first, then legacy players, then directors,
 * each with scaled or unscaled time as its kind and mode ask. Players are held by Ref, so one that
 * is destroyed drops out of its list at the next step.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/core/Time.h"

namespace engine {

AnimationSystem* AnimationSystem::Find() {
    World* w = World::CurrentOrNull();
    return w ? w->GetSystem<AnimationSystem>() : nullptr;
}

// Duplicates are not looked for: a player added twice is stepped twice.
void AnimationSystem::Add(Animator* a) { animators_.emplace_back(a); }
void AnimationSystem::Add(Animation* a) { animations_.emplace_back(a); }
void AnimationSystem::Add(PlayableDirector* d) { directors_.emplace_back(d); }

namespace {
template <class T, class F>
void StepAll(std::vector<Ref<T>>& list, F step) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
    // Adding to the list while walking it could move its storage. A player added to this same list
    // during the walk waits for the next call.
    auto copy = list;  // a step may create players
    for (auto& r : copy) {
        // Fetched anew for each entry, since an earlier step may have destroyed or disabled this
        // player.
        T* p = r.get();
        if (p && p->isActiveAndEnabled()) World::Guard(p, "animation", [&] { step(p); });
    }
}
}  // namespace

void AnimationSystem::AfterUpdate() {
    StepAll(animators_, [](Animator* a) {
        a->Update(a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime
                                                                    : Time::deltaTime);
    });
    StepAll(animations_, [](Animation* a) { a->Update(Time::deltaTime); });
    StepAll(directors_, [](PlayableDirector* d) {
        if (d->timeUpdateMode == DirectorUpdateMode::Manual) return;
        d->Update(d->timeUpdateMode == DirectorUpdateMode::UnscaledGameTime ? Time::unscaledDeltaTime
                                                                            : Time::deltaTime);
    });
}

}  // namespace engine
