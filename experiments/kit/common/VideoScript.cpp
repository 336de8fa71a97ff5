/*
 * Opens one clip by file name, hands its path to a video player and ties playback to the object
 * being shown or hidden. Awake leads through OpenByName to PlayVideo, which checks the name and
 * the file and then only prepares the player; playing starts in ShownAgain, reached from OnEnable
 * or from the search coroutine. On Android a missing file is kept in awaited_ and AwaitVideo looks
 * for it again each second. opened_ ties these together: until it is set, showing the object
 * leaves the player alone.
 */
#include "experiments/kit/common/VideoScript.h"

#include <filesystem>

#include "engine/core/Asset.h"
#include "engine/core/Log.h"
#include "engine/media/VideoPlayer.h"
#include "engine/platform/Application.h"
#include "engine/reflect/Reflect.h"
#include "engine/storage/AppFolders.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace kit {

engine::VideoPlayer* VideoScript::Player() const {
    return moviePlayer ? moviePlayer.get() : gameObject()->GetComponent<engine::VideoPlayer>();
}

void VideoScript::AddEvent(const std::string& eventType) {
    engine::Log::Info("[SimpleController] Event: " + eventType);
    events.push_back(eventType);
    while (events.size() > 5) events.pop_front();
}

// Joins the name without checking it, so a name from scene data has to pass SafeChild first, as
// PlayVideo and VideoPath make it do.
VideoScript::Location VideoScript::LocationOf(const std::string& video) {
    if (engine::Application::platform() == engine::RuntimePlatform::Android)
        return {Where::PersistentData, engine::AppFolders::PersistentDataPath() + "/" + video};
    return {Where::ShippedMedia, video};
}

static std::filesystem::path VideoFolder() {
    return VideoScript::LocationOf("").where == VideoScript::Where::PersistentData
               ? std::filesystem::path(engine::AppFolders::PersistentDataPath())
               : std::filesystem::path(engine::Resources::Folder());
}

std::string VideoScript::VideoPath() const {
    // The name itself must be a plain file name ("" and ".." are not), and so must the file's.
    if (!engine::AppFolders::SafeChild(VideoFolder(), videoName)) return {};
    // The joined name is checked as well as the bare one because the extension changes what a name
    // means: ".." becomes "...mp4", which no longer names the parent folder.
    auto path = engine::AppFolders::SafeChild(VideoFolder(), videoName + ".mp4");
    return path ? path->string() : std::string();
}

void VideoScript::Awake() { OpenByName(); }

void VideoScript::OpenByName() {
    if (VideoPath().empty()) {
        engine::Log::Warning("videoScript on '" + gameObject()->name + "': the video name '" + videoName +
                             "' is not a plain file name; it is not opened");
        Notice("This video cannot be shown.");
        return;
    }
    PlayVideo(videoName + ".mp4");
}

void VideoScript::Notice(const std::string& notice) {
    if (!missingText) return;
    missingText->gameObject()->SetActive(!notice.empty());
    SetText(missingText.get(), notice);
}

void VideoScript::PlayVideo(const std::string& video) {
    engine::Log::Info("Playing video : " + engine::AppFolders::PersistentDataPath());
    auto file = engine::AppFolders::SafeChild(VideoFolder(), video);
    std::string path = file ? file->string() : std::string();
    std::string notice;
    if (path.empty()) {
        engine::Log::Warning("videoScript on '" + gameObject()->name + "': the video '" + video +
                             "' is not a plain file name; it is not opened");
        notice = "This video cannot be shown.";
    } else if (!std::filesystem::exists(path)) {
        engine::Log::Warning("videoScript on '" + gameObject()->name + "': no video file " + path);
        notice = "The video " + video + " is not on this device.";
        // Only a file missing from the persistent data folder is remembered for another look; one
        // missing from the shipped media is reported and left.
        if (LocationOf(video).where == Where::PersistentData) {
            awaited_ = video;
            notice = "The video " + video + " is on its way to this device; it plays when it has come.";
        }
    }
    Notice(notice);
    // On a hidden object no search starts here; OnEnable starts it at the next showing. The
    // IsRunning test keeps a call made from AwaitVideo itself from starting a second search.
    if (!awaited_.empty() && !looking_.IsRunning() && gameObject()->activeInHierarchy())
        looking_ = StartCoroutine(AwaitVideo());
    if (!notice.empty()) return;
    awaited_.clear();
    auto* p = Player();
    if (!p) {
        engine::Log::Warning("videoScript on '" + gameObject()->name + "': no video player beside it");
        return;
    }
    engine::Ref<VideoScript> self(this);
    // The listeners go on before the path is set and Prepare is called, so that early events are
    // heard too. Each captures a Ref and tests it, so an event that finds no script behind it is
    // dropped.
    p->errorReceived.AddListener([self](engine::VideoPlayer*, std::string message) {
        if (auto* s = self.get()) s->AddEvent("ErrorReceived " + message);
    });
    p->started.AddListener([self](engine::VideoPlayer*) {
        if (auto* s = self.get()) s->AddEvent("Started");
    });
    p->loopPointReached.AddListener([self](engine::VideoPlayer*) {
        if (auto* s = self.get()) s->AddEvent("FinishedPlaying");
    });
    p->set_url(path);
    Opened(p);
    p->Prepare();
    opened_ = true;
}

void VideoScript::OnEnable() {
    if (!opened_ && !awaited_.empty() && !looking_.IsRunning()) looking_ = StartCoroutine(AwaitVideo());
    auto* p = Player();
    if (!p || !opened_) return;
    ShownAgain(p);
}

engine::Routine VideoScript::AwaitVideo() {
    while (!opened_ && !awaited_.empty()) {
        co_await engine::WaitForSecondsRealtime(1.0f);
        // LocationOf gives a full path here, since awaited_ is only set where videos live in the
        // persistent data folder.
        if (!std::filesystem::exists(LocationOf(awaited_).file)) continue;
        engine::Log::Info("videoScript on '" + gameObject()->name + "': the video " + awaited_ + " has come");
        PlayVideo(awaited_);
        // OnEnable has already passed for this showing, so the clip that has just come is started
        // from here.
        if (auto* p = Player(); p && opened_) ShownAgain(p);
    }
}

void VideoScript::ShownAgain(engine::VideoPlayer* p) {
    if (!p->enabled()) {
        p->set_time(0);
        p->set_enabled(true);
        Show(videoImage, true);
    }
    p->isLooping = loop;
    p->Play();
}

void VideoScript::OnDisable() {
    auto* p = Player();
    if (!p) return;
    p->Stop();
    // The switched-off player is also the mark ShownAgain reads: it rewinds to 0 and shows the
    // surface only when it finds the player disabled.
    p->set_enabled(false);
    Show(videoImage, false);
    p->isLooping = false;
}

}  // namespace kit

QUILLET_REGISTER(KitVideoScript) {
    engine::Class<kit::VideoScript, engine::Behaviour>("kit.videoScript")
        .Field("videoName", &kit::VideoScript::videoName)
        .Field("videoImage", &kit::VideoScript::videoImage)
        .Field("moviePlayer", &kit::VideoScript::moviePlayer)
        .Field("missingText", &kit::VideoScript::missingText)
        .Method("PlayVideo", &kit::VideoScript::PlayVideo);
}
