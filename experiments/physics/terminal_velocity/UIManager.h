#pragma once
// The sky-dive's screen: the normal view with its four side panels (forces, altitude, mass, speed)
// and the enlarged graph view with the scene shown small in a corner; pause, sound, reset.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/terminal_velocity/LabFrame.h"

namespace engine {
class AudioSource;
class Button;
class Camera;
class Component;
class Image;
class RawImage;
class RectTransform;
class Renderer;
class RenderTexture;
class Slider;
class Sprite;
}  // namespace engine

namespace TerminalVelocity {

class UIManager : public Lab::Thin<UIManager, engine::Behaviour, "UIManager"> {
  public:
    // The side panels and whether each is open.
    engine::Ref<engine::RectTransform> leftSlider, upSlider, downSlider, rightSlider;
    bool forceSliderOpen = false, altitudeSliderOpen = false, massSliderOpen = false, speedSliderOpen = false;
    // The three mass buttons ([0] 60 kg, [1] 70 kg, [2] 80 kg): their images, and the buttons.
    std::vector<engine::Ref<engine::Image>> massButtons;
    std::vector<engine::Ref<engine::Button>> massButtonsB;
    // The mass buttons' panel: the mass is chosen in the aircraft, so it goes at the jump.
    engine::Ref<engine::GameObject> massChooser;
    engine::Ref<engine::Button> showGraph, graphEnlargeButton, altitudeButton, forceButton, speedButton, massButton,
        parachuteButton, jumpButton, backButton, resetButton, playPauseButton;
    std::shared_ptr<engine::Sprite> play, pause;
    // The readouts the fall writes, and their copies in the enlarged graph view.
    engine::Ref<engine::Component> tvValue, speedValue, heightValue, g_tvValue, g_speedValue, g_heightValue;
    // The mass panel's readings of the chosen mass and its weight (optional).
    engine::Ref<engine::Component> massValue, weightValue;
    engine::Ref<engine::Slider> tvSlider, speedSlider, distanceSlider, graphSlider;
    engine::Ref<engine::GameObject> weightArrow, airDragArrow, g_weightArrow, g_airDragArrow;
    // The views.
    engine::Ref<engine::GameObject> uiParent;
    engine::Ref<engine::RawImage> SmallCamTexture;
    std::shared_ptr<engine::RenderTexture> renderTexture;
    // Where the scene is drawn while the graph is enlarged (viewport units): the frame
    // SmallCamTexture draws round it.
    engine::Rect smallCameraRect{0.02f, 0.05f, 0.24f, 0.24f};
    engine::Ref<engine::Image> graphUI, graphParent;
    engine::Ref<engine::GameObject> graphUIParent, valueContainer, g_arrowParent, g_hideGraph;
    engine::Ref<engine::Renderer> grassMat;  // the ground, whose material's tiling the fall sets
    bool graphEnlarged = false, isPaused = false, isAudioMute = false;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::AudioSource> aircraftAudio, skyDriverAudio;
    engine::Ref<engine::Image> audioButton;
    std::shared_ptr<engine::Sprite> audioMuteImg, audioUnMuteImg;

    void Awake() override;
    void Start() override;

    void SwapGraphViews();
    void PlayPause();
    void AudioMuteUnMute();
    void ForceSlider();
    void AltitudeMeter();
    void MassChanger();
    void SpeedAndTerminalVelocity();
    void ResetScene();
    void QuitApplication();

  private:
    float paceBeforePause = 1;
    // Slides a panel open (scale 1 along its axis) or shut over 1 s; before the jump nothing.
    void Slide(const engine::Ref<engine::RectTransform>& panel, bool alongX, bool& open);
    void SetSoundOn(bool on);
};

}  // namespace TerminalVelocity
