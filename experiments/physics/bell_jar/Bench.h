#pragma once
// The bench's frame: the scene manager (start, labels, pause, slow motion, reset and the guidance
// put back after it, the air pump and its readouts), the start panel of video, simulation and
// assessment, and the guided tour through the camera, the three media and the falling ball.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/kit/lesson/LessonPanel.h"
#include "experiments/kit/tour/GuidedTour.h"
#include "experiments/physics/bell_jar/LabFrame.h"

namespace engine {
class Button;
class Collider;
class Renderer;
class Slider;
class Sprite;
class Text;
}  // namespace engine

namespace BellJar {

class UIManegerBellJar : public Lab::Thin<UIManegerBellJar, engine::Behaviour, "UIManegerBellJar"> {
  public:
    engine::Ref<engine::GameObject> backButton;
    engine::Ref<engine::Button> resetSceneButton;
    engine::Ref<engine::GameObject> resetButton, slowButton, pausePlayB;
    engine::Ref<engine::GameObject> pauseImage, playImage;  // the pause/play button's two faces
    bool isPauseGame = false;
    engine::Ref<engine::GameObject> objectsLablesCanvas, musicSystemLablesCanvas, tabletLablesCanvas,
        metalBallLablesCanvas;
    engine::Ref<engine::GameObject> showLableButton, hideLableButton;
    bool isShowLable = false, isHideLabelInstruction = false;
    engine::Ref<engine::GameObject> soundAppScreenPanelScreen, appExitB;
    engine::Ref<engine::Renderer> startButton, stopButton;  // the ball apparatus's buttons (their glow)
    engine::Ref<engine::GameObject> sounButtonsPanelAir;  // the bell's play and stop buttons

    // The pump.
    int startingAirPercentage = 100;
    float airPerStartValue = 100;
    engine::Ref<engine::Slider> airSlider;
    float airSliderStartValue = 25, airValue = 25, airPer = 100;
    engine::Ref<engine::Component> airPercentage, soundVolume, volumeInLinear, audioVText;
    engine::Ref<engine::GameObject> pressureGuageNeedle;
    float zeroAngleNeedle = 136, maxAngleNeedle = -127;
    engine::Vector3 psScale{1, 1, 1};
    bool hasClosedContextualHelp = false;
    engine::Ref<engine::GameObject> removeAirButton, addAirButton;
    engine::Ref<engine::GameObject> bellJarDomeGO;
    engine::Vector3 bellJarDomeStartPos;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Reset();
    void ResetSpeed();
    void PauseGame();
    void BackWordGame();
    void ShowLables();
    void HideLables();
    void ClickOnSoundApp();
    void UnClickOnSoundApp();
    void ExitProject();
    void ResetContextualHelpCurrentTab();
    void ShowContextualAfterReset();

    void SliderValueChanged(int newValue);
    void IncreaeAir();
    void DecreaseAir();
    void DisplayVolumeLinear();
    void ResetParametersValues();
    // The gauge's needle angle for a slider value (no air 136 degrees, full air at 25 53.8125).
    float NeedleAngle(float value) const;
};

// The start panel: Simulation (and the way back to the panel) resets the bench to the air.
class ComponentButtonClickBellJar
    : public Lab::Thin<ComponentButtonClickBellJar, kit::LessonPanel, "ComponentButtonClickBellJar"> {
  protected:
    void ResetBench() override;
};
class VideoProgressBar : public Lab::Thin<VideoProgressBar, kit::VideoBar, "VideoProgressBar"> {};

class InstructionDataScriptBellJar
    : public Lab::Thin<InstructionDataScriptBellJar, kit::GuidedTour, "InstructionDataScriptBellJar"> {
  public:
    engine::Ref<engine::GameObject> instructionPanel;
    engine::Ref<engine::GameObject> hideLabelsI, musicPlayI, domeDragI, sliderDragI, clickWaterI,
        increseWaterLevelI, underWaterViewI, underWaterMessageI, aboveWaterViewI, solidClickI,
        metalBallAnimationOnI, afterBallAnimStartMessageI, slowSpeedI, pauseI, playI, instructionModeDoneI, resetI;
    engine::Ref<engine::Collider> bellJarDomeDragSphere, startMetalBallFall, stopMetalBallFall;

    InstructionDataScriptBellJar();
    static bool On();

    // The orbit hint's button: in water or solid only the lesson's field of view.
    void CameraOrbit();
    void CameraLeftClick();
    void CameraFrontClick();
    void ShowLabels();
    void HideLabels();
    void PlayMusicInstruction();
    void CloseDomeInstruction();
    void DragSliderInstruction();
    void ClickWaterMediumI();
    void IncreaseWaterLevelInstruction();
    void GoUnderWaterInstruction();
    void UnderWaterMessage();
    void AboveWaterInstruction();
    void SolidClickInstruction();
    void ClickMetalBallAnimInstruction();
    void AfterBallAnimationStartedM();
    void SlowSpeedInstruction();
    void PauseInstruction();
    void PlayInstruction();
    void ResetSolidMediumI();

  protected:
    void BeforeTourStarts() override;
    void AfterTourStarts() override;
    void AfterOrbitLesson() override;
    // Leaving the tour reloads the bench itself, not the lab's start panel.
    void BeforeReload() override;
};

// Locks or unlocks the button an object carries (a missing one is left alone).
void Unlock(const engine::Ref<engine::GameObject>& holder, bool on);
void Unlock(const engine::Ref<engine::Button>& button, bool on);

}  // namespace BellJar
