#pragma once
// A video panel on the player that plays from an address (a module's PlayVideo, VideoScript): it
// points its own object's player at its file, on the first frame or when created as its class
// says; the modes copy also starts it at once. The file is `videoName` + ".mp4", or a fixed file,
// from where this platform keeps videos (or always from the media shipped with the app); a name
// that is not a plain file name, or a file that is not there, is a diagnostic and is not opened.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class VideoPlayer;
}

namespace kit {

struct UrlPanelProfile {
    bool opensWhenCreated = false;  // else on the first frame
    bool startsPlayback = false;    // else the player's own play-on-awake decides
    bool alwaysShippedMedia = false;  // the file is taken from the shipped media on every platform
    std::string fixedFile;            // the file opened; empty: `videoName` + ".mp4"

    // The organs explorer's panel: "TheKnight.mp4" from the shipped media, on the first frame.
    static UrlPanelProfile Organs() { return {false, false, true, "TheKnight.mp4"}; }
    // The modes panel: `videoName` + ".mp4" where this platform keeps videos, started when created.
    static UrlPanelProfile Modes() { return {true, true, false, ""}; }
};

class UrlVideoPanel : public engine::Behaviour {
  public:
    UrlPanelProfile url;
    std::string videoName;
    engine::Ref<engine::VideoPlayer> videoPlayer;  // taken from the panel's own object

    void Awake() override;
    void Start() override;
    // The player's loop point (nothing to do: the panel loops or stands as the player says).
    void CheckOver(engine::VideoPlayer*) {}
    // The path the panel opens, or empty when its name is refused.
    std::string VideoPath() const;

  private:
    void Open();
};

}  // namespace kit
