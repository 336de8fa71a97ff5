#pragma once
// The concept video, on a screen in the scene with play, pause and restart buttons. It starts by
// itself when the module opens and again each time the student comes back to it, and it is paused
// while the instruction mode is on. The file is named by the scene: only a plain file name in the
// videos' folder is opened; anything else is a diagnostic and a notice on the screen. On a phone
// the video comes after sign-in and may still be on its way when the lab opens: it is looked for
// again every second while the screen is shown, and plays when it has come.
#include <deque>
#include <string>

#include "engine/core/GameObject.h"
#include "experiments/physics/sound/Frame.h"

namespace engine {
class Button;
class Text;
class VideoPlayer;
}  // namespace engine

namespace Sound {

class CustomSceneManager;

class VideoPlane : public Lab::Thin<VideoPlane, engine::Behaviour, "VideoPlane">, public IActivity {
  public:
    std::string videoFile;
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::Button> PlayButton, PauseButton, RestartButton;
    engine::Ref<CustomSceneManager> SceneOwner;
    engine::Ref<engine::Text> missingText;  // the notice shown on the screen when the video cannot be opened
    bool videoEnded = false;
    std::deque<std::string> events;  // the player's last five events

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnUIUpdate(const std::string& command) override;

    void PlayVideoFile(const std::string& video);
    void PlayVideo();
    void PauseVideo();
    void RestartVideo();
    // The game plan's Start: the video that began under the plan (and may have run out there) plays
    // from its start, unless the student paused it or left it.
    void GamePlanClosed();
    void ResetScene() { RestartVideo(); }
    void ResetConceptVideo();
    void EndReached();
    void OnMediaPlayerEvent(const std::string& eventType, const std::string& error);
    // Where `video` is opened from on this platform; empty when its name is refused.
    static std::string PathOf(const std::string& video);

  private:
    engine::Routine DelayedStart();
    engine::Routine AwaitVideo();
    std::string awaited_;  // a video not on the phone yet
    engine::Coroutine looking_;
    void ShowButton(const engine::Ref<engine::Button>& b, bool on);
    void Notice(const std::string& notice);
    bool listening_ = false;
};

// Sets up the frame's controls when the concept group first runs.
class SoundConceptAnimationActivity
    : public Lab::Thin<SoundConceptAnimationActivity, engine::Behaviour, "SoundConceptAnimationActivity"> {
  public:
    void Start() override;
};

}  // namespace Sound
