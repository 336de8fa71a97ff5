#pragma once
// The park: a man and a woman each speak in a low and a high pitch; the student picks a voice,
// hears it and watches its wave, and a child in the park reacts after a high voice. A chart of the
// four voices opens over the scene.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/physics/sound/Frame.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class Sprite;
}  // namespace engine

namespace Sound {

class CustomSceneManager;

inline constexpr int kVoices = 4;

class ParkActivityController
    : public Lab::Thin<ParkActivityController, engine::Behaviour, "ParkActivityController">,
      public IActivity {
  public:
    std::vector<engine::Ref<engine::GameObject>> waves;
    std::vector<std::shared_ptr<engine::AudioClip>> sfx;
    std::vector<engine::Ref<engine::Button>> wavesButtons;
    engine::Ref<engine::AudioSource> MaleAudio, FemaleAudio;
    std::shared_ptr<engine::Sprite> SelectedSprite, DefaultSprite;
    engine::Ref<engine::GameObject> Child, ChildResponse, chart;
    engine::Ref<CustomSceneManager> SceneOwner;
    bool wavePlaying = false;
    int waveIndex = 0;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUIUpdate(const std::string& command) override;
    void ResetParkActivity();
    void OnAnimationComplete();
    void ShowWave(int index);
    void ShowChart();
    void HideChart();
    void HideAllWaves();
    void EnableAllWaveButtons(bool on);
    void SetAllButtonsToDefaultState();
    void HideChildResponse();
    void ShowChildResponse() { HideChildResponse(); }

  private:
    // A voice cut short (a reset, another activity): its sound stopped and the buttons live again.
    void StopVoice();
    void ChartLook(bool open);
};

// On each wave: the end of its animation.
class SoundWaveAnimationEvents
    : public Lab::Thin<SoundWaveAnimationEvents, engine::Behaviour, "SoundWaveAnimationEvents"> {
  public:
    engine::Ref<ParkActivityController> controller;
    void OnLoudWaveComplete();
    void OnLowWaveComplete();
};

}  // namespace Sound
