/*
 * Sets the director's speed each time its `played` event fires, listening from `Awake` until
 * `OnDestroy`. An object without a director leaves `director_` empty, and the other methods then
 * do nothing.
 */
#include "framework/scripts/TimelineTimeScale.h"

#include "engine/anim/PlayableDirector.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/GameObject.h"

namespace framework {

void TimelineTimeScale::Awake() {
    auto* director = GetComponent<engine::PlayableDirector>();
    if (!director) return;
    director_ = director;
    playedListener_ = director->played.AddListener([this](engine::PlayableDirector*) { SetSpeed(); });
    // Covers a timeline that was already playing before the listener was added.
    SetSpeed();
}

void TimelineTimeScale::OnDestroy() {
    // The timeline may outlive this component: it must not call back into it.
    if (auto* director = director_.get(); director && playedListener_ >= 0)
        director->played.RemoveListener(playedListener_);
    playedListener_ = -1;
}

void TimelineTimeScale::SetSpeed() {
    auto* director = director_.get();
    if (director && director->state() == engine::PlayState::Playing) director->speed = timeScale;
}

}  // namespace framework
