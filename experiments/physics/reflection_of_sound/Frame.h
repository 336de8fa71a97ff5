#pragma once
// The module's frame: the three activity buttons (echo, hall, sonar; one live at a time, each choice
// resetting the one left), and the bench manager: reset of the live activity with the guidance
// restarted at its first step a second later, pause and resume, slow motion, fast forward, the
// sonar's sound switch.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/reflection_of_sound/LabFrame.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace ReflectionOfSound {

class SoundReflectionTypes : public Lab::Thin<SoundReflectionTypes, engine::Behaviour, "SoundReflectionTypes"> {
  public:
    engine::Ref<engine::GameObject> echoButton, reverberationButton, sonarButton;
    engine::Ref<engine::GameObject> echoUICanvas, reverberationUICanvas, sonarUICanvas;
    engine::Ref<engine::GameObject> echoObject, reverberationObject, sonarObject;
    bool isEcho = false, isReverberation = false, isSonar = false;

    void Start() override;
    void EchoSelected();
    void ReverberationSelected();
    void SonarSelected();
    // Resets the live activity, then none is live: sets, screens and buttons off.
    void DisableAllSelected();

  private:
    void Choose(bool& flag, engine::GameObject* set, engine::GameObject* screen, engine::GameObject* button);
};

class UIManangerReflectionofSound
    : public Lab::Thin<UIManangerReflectionofSound, engine::Behaviour, "UIManangerReflectionofSound"> {
  public:
    engine::Ref<engine::Button> resetButton, backButton;
    engine::Ref<engine::GameObject> playPauseButton, playPauseButtonSonar;
    engine::Ref<engine::GameObject> slowGameButton, fastGameButton;
    engine::Ref<engine::GameObject> soundMuteButton;
    engine::Color clickColor{0.98f, 0.78f, 0.25f, 1}, unClickColor{1, 1, 1, 1};
    bool isPause = false;
    bool isSoundMute = false;
    // The captions the pause and sound buttons show in each state.
    std::string playCaption = "Play", pauseCaption = "Pause", soundOnCaption = "Sound: on",
                soundOffCaption = "Sound: off";
    // The bench's speed shown to the student ("Speed x 0.50").
    engine::Ref<engine::Text> speedText;

    void Start() override;
    void ResetScene();
    void ResetContextualHelp();
    void PlayPuaseScene();
    void Slowspeed();
    void FastSpeed();
    void SoundPlayMute();
    void ShowSpeed();
};

// Tints an activity or material button (its image) to show whether it is the chosen one.
void Tint(engine::GameObject* button, engine::Color colour);
// Locks or unlocks a button or slider found on `control` (the tour's locks).
void Lock(engine::GameObject* control, bool locked);

}  // namespace ReflectionOfSound
