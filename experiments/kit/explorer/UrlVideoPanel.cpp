/*
 * Turns a video name into a path and hands it to the player on the same object. Awake and Start
 * both lead to Open, but the profile flag lets only one of them through. VideoPath chooses the
 * folder and checks the name, and an empty result stops Open before the player is touched.
 */
#include "experiments/kit/explorer/UrlVideoPanel.h"

#include <filesystem>

#include "engine/core/Asset.h"
#include "engine/core/Log.h"
#include "engine/media/VideoPlayer.h"
#include "engine/storage/AppFolders.h"
#include "experiments/kit/common/VideoScript.h"

namespace kit {

std::string UrlVideoPanel::VideoPath() const {
    std::string file = url.fixedFile.empty() ? videoName + ".mp4" : url.fixedFile;
    // Only a name built from videoName is checked here; a refused one returns before the location
    // lookup sees it. The final path is checked again against the chosen folder.
    if (url.fixedFile.empty() && !engine::AppFolders::SafeChild(".", videoName)) return {};
    bool persistent = !url.alwaysShippedMedia &&
                      VideoScript::LocationOf(file).where == VideoScript::Where::PersistentData;
    std::filesystem::path folder = persistent ? std::filesystem::path(engine::AppFolders::PersistentDataPath())
                                              : std::filesystem::path(engine::Resources::Folder());
    auto path = engine::AppFolders::SafeChild(folder, file);
    return path ? path->string() : std::string();
}

void UrlVideoPanel::Awake() {
    if (url.opensWhenCreated) Open();
}

void UrlVideoPanel::Start() {
    if (!url.opensWhenCreated) Open();
}

void UrlVideoPanel::Open() {
    videoPlayer = gameObject()->GetComponent<engine::VideoPlayer>();
    if (!videoPlayer) {
        engine::Log::Warning("video panel '" + gameObject()->name + "': no video player beside it");
        return;
    }
    std::string path = VideoPath();
    if (path.empty()) {
        engine::Log::Warning("video panel '" + gameObject()->name + "': the video name '" + videoName +
                             "' is not a plain file name; it is not opened");
        return;
    }
    if (!std::filesystem::exists(path))
        engine::Log::Warning("video panel '" + gameObject()->name + "': no video file " + path);
    // The listener tests this reference before each call instead of relying on a bare this.
    engine::Ref<UrlVideoPanel> self(this);
    videoPlayer->loopPointReached.AddListener([self](engine::VideoPlayer* p) {
        if (self) self->CheckOver(p);
    });
    // The address is set before Play, so playback starts on this file.
    videoPlayer->set_url(path);
    if (url.startsPlayback) videoPlayer->Play();
}

}  // namespace kit
