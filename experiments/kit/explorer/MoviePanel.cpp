/*
 * Runs a named video clip as a panel whose profile decides when it opens, whether it holds after
 * preparing and what its end does. Awake or Start opens the clip, Opened then attaches the
 * listeners the profile asks for and starts the player, and Update derives the finished flag from
 * that player. Panels with the flag also share a static map from channel to panel, so bus and
 * movie must be set before Awake runs.
 */
#include "experiments/kit/explorer/MoviePanel.h"

#include "engine/core/Log.h"
#include "engine/media/VideoPlayer.h"
#include "experiments/kit/common/Children.h"

namespace kit {

std::map<std::string, engine::Ref<MoviePanel>>& MoviePanel::Panels() {
    // A function-local static is built on first use, so the map exists whenever the first panel
    // asks for it.
    static std::map<std::string, engine::Ref<MoviePanel>> m;
    return m;
}

MoviePanel* MoviePanel::Published(const std::string& channel) {
    auto it = Panels().find(channel);
    return it == Panels().end() ? nullptr : it->second.get();
}

void MoviePanel::Awake() {
    isVideoFinish = false;
    // A later panel on the same channel replaces the earlier entry.
    if (movie.finishedFlag) Panels()[bus] = this;
    if (movie.opens == MoviePanelProfile::Opens::WhenCreated) OpenByName();
}

// Awake handles WhenCreated and this handles OnFirstFrame, so just one of them opens the clip.
void MoviePanel::Start() {
    if (movie.opens != MoviePanelProfile::Opens::OnFirstFrame) return;
    isVideoFinish = false;
    OpenByName();
}

void MoviePanel::OnDestroy() {
    auto it = Panels().find(bus);
    // Erases the entry only if it is still this panel's: if A is published, then B, destroying A
    // leaves B in place.
    if (it != Panels().end() && it->second.get() == this) Panels().erase(it);
}

void MoviePanel::OnEnable() {
    auto* p = Player();
    if (movie.finishedFlag && p && !p->enabled()) isVideoFinish = false;
    VideoScript::OnEnable();
    if (movie.finishedFlag) Show(playPause, true);
}

void MoviePanel::OnDisable() {
    isVideoFinish = false;
    VideoScript::OnDisable();
}

bool MoviePanel::PlayedToEnd() const {
    auto* p = Player();
    // The frameCount test matters for a clip with no frames, where 0 >= 0 would otherwise count as
    // the end. A clip paused at frame 100 of 250 is not finished.
    return p && p->isPrepared() && !p->isPlaying() && p->frameCount() > 0 && p->frame() >= p->frameCount();
}

void MoviePanel::Update() {
    if (!movie.finishedFlag) return;
    // A video that could not be opened (its notice is on the surface) has nothing to wait for.
    if (opened() && !PlayedToEnd()) return;
    // Worked out again on each update, so the flag drops back to false once the image or the panel
    // is hidden.
    isVideoFinish = videoImage ? videoImage->activeInHierarchy() && gameObject()->activeInHierarchy()
                               : gameObject()->activeInHierarchy();
}

void MoviePanel::PauseAndplay() {
    auto* p = Player();
    if (!p) return;
    if (p->isPlaying()) {
        engine::Log::Info("pause");
        p->Pause();
    } else {
        engine::Log::Info("play");
        p->Play();
    }
}

void MoviePanel::PrepareComplete(engine::VideoPlayer* player) {
    if (!player) return;
    if (movie.pausesOnPrepare) engine::Log::Info("Prepare called");
    player->Play();
    // The clip is started and paused in the same call, which undoes the Play that Opened issues
    // for every profile.
    if (movie.pausesOnPrepare && !playOnAwake) player->Pause();
}

void MoviePanel::checkOver() {
    VideoPartOver();
    Show(pauseBtn, false);
    Show(playBtn, false);
}

void MoviePanel::Opened(engine::VideoPlayer* player) {
    // The listeners capture a Ref and test it before use, instead of holding a bare this. They are
    // attached before Play, so they are in place for what it sets off.
    engine::Ref<MoviePanel> self(this);
    if (movie.endsAtLoopPoint)
        player->loopPointReached.AddListener([self](engine::VideoPlayer*) {
            if (self && self->gameObject()->activeInHierarchy()) self->checkOver();
        });
    if (movie.pausesOnPrepare)
        player->prepareCompleted.AddListener([self](engine::VideoPlayer* p) {
            if (self) self->PrepareComplete(p);
        });
    // The panel opens its clip with autoplay: it plays once open.
    player->Play();
}

}  // namespace kit
