#pragma once
// A video object of the biology modules ("kit.videoScript"): it opens its file (the scene's
// `videoName` + ".mp4") once, when created, plays it from the start each time its object is shown
// and stops when hidden; with `loop` on it plays round while shown. Off Android the file is the
// bare name in the folder of media shipped with the app; on Android it is the persistent data
// folder, "/" and the name. The name is scene data: only a plain file name is opened, and a refused
// or missing file is a diagnostic and a notice on the video's surface instead of a silent black
// screen. A phone fetches its videos after sign-in, and they go on coming while a lab is open: a
// video not there yet is looked for again every second while it is shown, and plays when it has
// come. The player's events go to the log ("[SimpleController] Event: ...").
#include <deque>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Text;
class VideoPlayer;
}  // namespace engine

namespace kit {

class VideoScript : public engine::Behaviour {
  public:
    // Where a video is opened from: the persistent data folder or the media shipped with the app,
    // and the file's path relative to it (for the persistent folder, that folder, "/" and the file).
    enum class Where { PersistentData, ShippedMedia };
    struct Location {
        Where where = Where::ShippedMedia;
        std::string file;
    };

    std::string videoName;
    engine::Ref<engine::GameObject> videoImage;  // the surface shown while the video plays
    engine::Ref<engine::VideoPlayer> moviePlayer;  // the panel's player; unset: the one on its own object
    engine::Ref<engine::Text> missingText;       // the notice shown on the surface when the file is not there
    std::deque<std::string> events;              // the last media events, for diagnostics (at most 5)
    bool loop = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Opens `video` (a file name) where this platform keeps the videos and starts it.
    void PlayVideo(const std::string& video);
    // The player's event, by name, to the log.
    void AddEvent(const std::string& eventType);
    // Where `video` is opened from on this platform.
    static Location LocationOf(const std::string& video);
    // The path the video is opened from, or empty when its name is refused.
    std::string VideoPath() const;
    bool opened() const { return opened_; }

    engine::VideoPlayer* Player() const;

  protected:
    // Opens `videoName` + ".mp4" (a refused name is a diagnostic and a notice on the surface).
    void OpenByName();
    // The object shown again after the video was opened: by default the clip starts over from its
    // beginning when its player was switched off, and plays (looping when `loop`).
    virtual void ShownAgain(engine::VideoPlayer* player);
    // The clip has been handed to the player (a copy's own listeners go on it here).
    virtual void Opened(engine::VideoPlayer*) {}

  private:
    bool opened_ = false;
    std::string awaited_;  // a video not on the device yet, looked for while shown (phones only)
    engine::Coroutine looking_;
    engine::Routine AwaitVideo();
    // The notice on the surface ("" hides it).
    void Notice(const std::string& notice);
};

}  // namespace kit
