/*
 * Sets the global time scale and drives the player published on the bus together. With no panel
 * published, only the time scale changes; resuming always sets 1, not an earlier scale.
 */
#include "experiments/kit/explorer/SceneFreeze.h"

#include "engine/core/Time.h"
#include "engine/media/VideoPlayer.h"
#include "experiments/kit/explorer/MoviePanel.h"

namespace kit {

static engine::VideoPlayer* PublishedPlayer(const std::string& bus) {
    MoviePanel* panel = MoviePanel::Published(bus);
    return panel ? panel->MoviePlayer() : nullptr;
}

void SceneFreeze::ScenePause() {
    engine::Time::timeScale = 0;
    if (auto* p = PublishedPlayer(bus)) p->Pause();
}

void SceneFreeze::ScenePlay() {
    engine::Time::timeScale = 1;
    if (auto* p = PublishedPlayer(bus)) p->Play();
}

}  // namespace kit
