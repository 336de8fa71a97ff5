#pragma once
// A video panel of the reproduction explorers (a module's videoScript, videoScript1..3): the kit's
// video by name (opened once, from the start each time the panel is shown, stopped when hidden,
// its looping off once hidden), opened when the panel is created or on its first frame as its
// class says. The organs explorer's panels also keep a finished flag, which its stories read to
// move on, publish themselves as the scene's panel and show their play and pause controls; the
// plants panel pauses a prepared clip unless it plays on awake; the modes panels end their screen's
// video part when the clip ends.
//
// Each panel's finished flag follows its own player: with several panels in one scene (the in
// vitro story has three) a flag that followed the last created panel's player would move a story
// on when another panel's video ended. A video that cannot be opened counts as finished once its
// panel shows, so a story waiting on it is not stuck behind a notice.
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/kit/common/VideoScript.h"

namespace kit {

struct MoviePanelProfile {
    enum class Opens { WhenCreated, OnFirstFrame };
    Opens opens = Opens::WhenCreated;
    // Keeps `isVideoFinish`, publishes the panel on the module's channel and shows `playPause`.
    bool finishedFlag = false;
    // A prepared clip is paused at once unless `playOnAwake` ("Prepare called" to the log).
    bool pausesOnPrepare = false;
    // The clip's end (its loop point) runs `checkOver`: the screen's video part ends.
    bool endsAtLoopPoint = false;

    // The organs explorer's panel: opened on the first frame, with the finished flag.
    static MoviePanelProfile Organs() { return {Opens::OnFirstFrame, true, false, false}; }
    // The plants explorer's panel: opened on the first frame; a prepared clip waits unless it plays on awake.
    static MoviePanelProfile Plants() { return {Opens::OnFirstFrame, false, true, false}; }
    // A modes panel: opened when created; with `ends`, the clip's end ends the screen's video part.
    static MoviePanelProfile Modes(bool ends) { return {Opens::WhenCreated, false, false, ends}; }
};

class MoviePanel : public VideoScript {
  public:
    std::string bus;  // the module's channel (the published panel is found on it)
    MoviePanelProfile movie;
    engine::Ref<engine::GameObject> playPause;       // the panel's play and pause controls
    engine::Ref<engine::GameObject> pauseBtn, playBtn;  // hidden when the video part ends
    bool isVideoFinish = false;
    bool playOnAwake = true;

    // The scene's published panel on a module's channel (the last one created), or null.
    static MoviePanel* Published(const std::string& channel);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    engine::VideoPlayer* MoviePlayer() const { return Player(); }
    // Whether the panel's clip has played to its end (and is not playing again).
    bool PlayedToEnd() const;
    // Pauses a playing video and plays a paused one (a second press resumes).
    void PauseAndplay();
    void PrepareComplete(engine::VideoPlayer* player);
    // Ends the screen's video part (the module's hook) and hides the play and pause buttons.
    void checkOver();
    void OnMediaPlayerEvent(const std::string& kind) { AddEvent(kind); }
    void Initialize() {}

  protected:
    // What the end of the video part opens (the next screen of an activity); nothing by default.
    virtual void VideoPartOver() {}
    void Opened(engine::VideoPlayer* player) override;

  private:
    static std::map<std::string, engine::Ref<MoviePanel>>& Panels();
};

}  // namespace kit
