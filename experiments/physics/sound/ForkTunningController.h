#pragma once
// The tuning-fork playground: one of three forks (small, medium, large) struck softly or hard by
// a hammer; the fork rings with its tone and its wave runs on the board; the wave can be paused
// and resumed, and a comparison graph laid over it. Each fork and strike has its own tone and wave
// (six of each), chosen by index 2 x fork + strike.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/physics/sound/Frame.h"

namespace engine {
class AudioClip;
class Sprite;
}  // namespace engine

namespace Sound {

inline constexpr int kForks = 3;
inline constexpr int kForkWaves = 6;

// The wave shown for a fork and a strike (0 soft, anything else hard).
constexpr int ForkWaveIndex(int forkSize, int hitIndex) { return 2 * forkSize + (hitIndex != 0 ? 1 : 0); }

class ForkTunningController : public Lab::Thin<ForkTunningController, engine::Behaviour, "ForkTunningController">,
                              public IActivity {
  public:
    std::vector<engine::Ref<engine::GameObject>> forks, waves;
    std::vector<std::shared_ptr<engine::AudioClip>> sfx_fork;
    engine::Ref<engine::GameObject> Graph, PlayPause, hammerSlow, hammerFast;
    std::shared_ptr<engine::Sprite> buttonDefaultSprite, buttonSelectedSprite;
    int forkSize = 0;
    int hitIndex = -1;
    int waveIndex = 0;
    bool waveAnimRunning = false;
    bool hammerAnimRunning = false;
    bool Paused = false;

    void Awake() override {}
    void Start() override;
    void OnDisable() override;
    void OnUIUpdate(const std::string& command) override;
    void ResetForTuningWindow();
    void HitHammer();
    void ShowWave();
    void showFork(int index);
    void showGraph();
    void HideGraph();
    void HideWaves();
    void PlayAnimation();
    void PauseAnimation();
    void PlayForkSFX();
    void SetForkAnimation(bool on) { waveAnimRunning = on; }
    void SetHammerAnimation(bool on) { hammerAnimRunning = on; }
    // The tone of the shown fork is sounding.
    bool Ringing() const;

  private:
    void StopTone();
    void SetWaveSpeed(float speed);
    void ShowPlayButton(bool play);
    void SelectFork1();
};

// On each hammer: the moment it meets the fork, and the end of its swing.
class HammerAnimationEvents : public Lab::Thin<HammerAnimationEvents, engine::Behaviour, "HammerAnimationEvents"> {
  public:
    engine::Ref<ForkTunningController> fork;
    void PlaySFX();
    void onComplete();
    void onWave() {}
};

// On each wave: the end of its animation.
class ForkAnimationEvents : public Lab::Thin<ForkAnimationEvents, engine::Behaviour, "ForkAnimationEvents"> {
  public:
    engine::Ref<ForkTunningController> fork;
    void onComplete();
};

}  // namespace Sound
