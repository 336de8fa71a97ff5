/*
 * Opens a named video file, plays it through the player and keeps the play and pause buttons in
 * step with it. Start opens the file and then launches a coroutine that waits for the interface
 * manager before it settles the controls. A file missing on Android is remembered in awaited_, and
 * a second coroutine polls until it can go through the same opening path. Player events come back
 * through listeners added once, and the end-of-video one sets videoEnded, which decides how the
 * next play begins.
 */
#include "experiments/physics/sound/VideoPlane.h"

#include <filesystem>

#include "engine/core/Asset.h"
#include "engine/core/Log.h"
#include "engine/media/VideoPlayer.h"
#include "engine/platform/Application.h"
#include "engine/storage/AppFolders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/sound/CustomSceneManager.h"
#include "experiments/physics/sound/InstructionMode.h"
#include "experiments/physics/sound/UIManager.h"

namespace Sound {

std::string VideoPlane::PathOf(const std::string& video) {
    // On Android the video lies in the persistent data folder; elsewhere it ships with the app.
    const std::filesystem::path folder = engine::Application::platform() == engine::RuntimePlatform::Android
                                             ? std::filesystem::path(engine::AppFolders::PersistentDataPath())
                                             : std::filesystem::path(engine::Resources::Folder());
    // A scene's name is opened only as a plain file name in that folder ("..", "a/b" are refused).
    auto path = engine::AppFolders::SafeChild(folder, video);
    return path ? path->string() : std::string();
}

void VideoPlane::Awake() {}

void VideoPlane::Start() {
    instance = this;
    PlayVideoFile(videoFile);
    StartCoroutine(DelayedStart());
}

void VideoPlane::OnEnable() {
    if (auto* owner = SceneOwner.get()) owner->SetCurrentActivity(this);
    // Resumes the search for an awaited video: PlayVideoFile starts one only while the object is
    // active, so a request made while hidden is picked up here. The IsRunning test keeps it to one
    // search at a time.
    if (!awaited_.empty() && !looking_.IsRunning()) looking_ = StartCoroutine(AwaitVideo());
}

engine::Routine VideoPlane::AwaitVideo() {
    while (!awaited_.empty()) {
        co_await engine::WaitForSecondsRealtime(1.0f);
        // The name is tested again after the wait because another PlayVideoFile call may have
        // cleared it during that second. The loop ends once PlayVideoFile finds the file and
        // empties awaited_.
        if (awaited_.empty() || !std::filesystem::exists(PathOf(awaited_))) continue;
        engine::Log::Info("VideoPlane on '" + gameObject()->name + "': the video " + awaited_ + " has come");
        PlayVideoFile(awaited_);
        PlayVideo();
        if (InstructionModeOn()) PauseVideo();
    }
}

void VideoPlane::Notice(const std::string& notice) {
    if (!missingText) return;
    // An empty notice hides the text object, which is how a successful opening removes an earlier
    // message.
    missingText->gameObject()->SetActive(!notice.empty());
    kit::SetText(missingText.get(), notice);
}

void VideoPlane::PlayVideoFile(const std::string& video) {
    engine::Log::Info("Playing video : " + engine::AppFolders::PersistentDataPath());
    const std::string path = PathOf(video);
    // A refused name gives an empty path, so this comes before the file check and such a name is
    // never awaited.
    if (path.empty()) {
        engine::Log::Warning("VideoPlane on '" + gameObject()->name + "': the video '" + video +
                             "' is not a plain file name; it is not opened");
        Notice("This video cannot be shown.");
        return;
    }
    if (!std::filesystem::exists(path)) {
        engine::Log::Warning("VideoPlane on '" + gameObject()->name + "': no video file " + path);
        // Off Android a missing file is final: awaited_ stays untouched and no search begins.
        if (engine::Application::platform() != engine::RuntimePlatform::Android) {
            Notice("The video " + video + " is not on this device.");
            return;
        }
        Notice("The video " + video + " is on its way to this device; it plays when it has come.");
        awaited_ = video;
        if (!looking_.IsRunning() && gameObject()->activeInHierarchy())
            looking_ = StartCoroutine(AwaitVideo());
        return;
    }
    // When AwaitVideo is the caller, video refers to awaited_ itself, so this empties it too. From
    // here on only path, built earlier, may be used.
    awaited_.clear();
    Notice("");
    auto* p = videoPlayer.get();
    if (!p) {
        engine::Log::Warning("VideoPlane on '" + gameObject()->name + "': no video player set");
        return;
    }
    // PlayVideoFile can run many times on one player, so the listeners are added on the first pass
    // only; a second set would record each event twice.
    if (!listening_) {
        listening_ = true;
        // The listeners hold a Ref rather than a bare this, and each checks it, since the player
        // may raise an event after the plane is gone.
        engine::Ref<VideoPlane> self(this);
        p->loopPointReached.AddListener([self](engine::VideoPlayer*) {
            if (auto* s = self.get()) {
                s->OnMediaPlayerEvent("FinishedPlaying", "");
                s->EndReached();
            }
        });
        p->started.AddListener([self](engine::VideoPlayer*) {
            if (auto* s = self.get()) s->OnMediaPlayerEvent("Started", "");
        });
        p->errorReceived.AddListener([self](engine::VideoPlayer*, std::string message) {
            if (auto* s = self.get()) s->OnMediaPlayerEvent("Error", message);
        });
    }
    p->source = engine::VideoSource::Url;
    p->set_url(path);
    p->Play();
    ShowButton(PlayButton, false);
}

void VideoPlane::ShowButton(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->gameObject()->SetActive(on);
}

// Checks for the manager every half second, then starts playback. The 0.3 second gap lets the
// video run briefly before instruction mode holds it, and the manager is fetched again afterwards
// because it may have gone meanwhile.
engine::Routine VideoPlane::DelayedStart() {
    while (!UIManager::instance) co_await engine::WaitForSeconds(0.5f);
    UIManager::instance->HideCameraControls();
    PlayVideo();
    co_await engine::WaitForSeconds(0.3f);
    if (InstructionModeOn()) PauseVideo();
    if (auto* ui = UIManager::instance.get()) ui->SetActivityButtonSelected(kConcept);
}

void VideoPlane::PlayVideo() {
    if (auto* p = videoPlayer.get(); p && !p->url().empty()) {
        // A paused video skips this block and resumes where it stood; one that is already playing
        // is left alone by both tests.
        if (!p->isPlaying() && !p->isPaused()) {
            // Stopped or at its end: back to the start, ready to play again.
            if (videoEnded) p->Pause();
            p->Stop();
            videoEnded = false;
        }
        if (!p->isPlaying()) {
            engine::Log::Info("video is playing");
            p->Play();
        }
    }
    ShowButton(PlayButton, false);
    ShowButton(PauseButton, true);
}

// Works as a toggle: a playing video is paused, and one in any other state is played. The two
// buttons swap to match, and without a player or an opened file they stay as they are.
void VideoPlane::PauseVideo() {
    engine::Log::Info("pause video");
    auto* p = videoPlayer.get();
    if (!p || p->url().empty()) return;
    if (p->isPlaying()) {
        p->Pause();
        ShowButton(PlayButton, true);
        ShowButton(PauseButton, false);
    } else {
        p->Play();
        ShowButton(PlayButton, false);
        ShowButton(PauseButton, true);
    }
}

void VideoPlane::RestartVideo() {
    if (auto* p = videoPlayer.get(); p && !p->url().empty()) {
        p->Stop();
        p->set_time(0);
        p->Play();
    }
    videoEnded = false;
    ShowButton(PlayButton, false);
    ShowButton(PauseButton, true);
    // EndReached disables the pause button when the video runs out, so a restart has to enable it
    // again.
    if (PauseButton) PauseButton->set_interactable(true);
}

void VideoPlane::GamePlanClosed() {
    auto* p = videoPlayer.get();
    // A video that ran out under the plan is not paused, so it passes this test and restarts,
    // whereas one the student paused keeps its place.
    if (!p || !gameObject()->activeInHierarchy() || InstructionModeOn() || p->isPaused()) return;
    RestartVideo();
}

void VideoPlane::ResetConceptVideo() {
    if (auto* p = videoPlayer.get(); p && !p->url().empty()) {
        p->Stop();
        p->Play();
    }
    ShowButton(PlayButton, false);
    // Runs the opening sequence again, which brings back the pause button, the hidden camera
    // controls, the concept highlight and the hold during instruction mode.
    StartCoroutine(DelayedStart());
}

void VideoPlane::EndReached() {
    // PlayVideo reads this flag to rewind a finished video, and clears it once it has done so.
    videoEnded = true;
    if (PauseButton) PauseButton->set_interactable(false);
}

void VideoPlane::OnMediaPlayerEvent(const std::string& eventType, const std::string& error) {
    engine::Log::Info(error.empty() ? eventType : eventType + " " + error);
    events.push_back(eventType);
    while (events.size() > 5) events.pop_front();
}

void VideoPlane::OnUIUpdate(const std::string& command) {
    if (command == "instruction_start") PauseVideo();
}

void SoundConceptAnimationActivity::Start() {
    // The manager is looked up once, with no waiting as in DelayedStart; if it does not exist yet,
    // the controls stay unchanged.
    if (auto* ui = UIManager::instance.get()) {
        ui->SetActivityButtonSelected(kConcept);
        ui->HideCameraControls();
        ui->HideResetButton();
    }
}

}  // namespace Sound
