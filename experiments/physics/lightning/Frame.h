#pragma once
// The lab's frame: the screen controller (setup buttons and the setup reopened after the reload
// they make, the generate, regenerate and slow-motion buttons, the two filling sliders, reset and
// back), the side instruction panel, the speed slider and pause, the filling slider, the two-state
// button, the thunder player and the component copier.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/lightning/LabFrame.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Button;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace Lightning {

class EnvironmentManager;
class LightningCamera;
class PotentialDifferenceSlider;
class SideInstructionPanel;
class TimeScaleController;

class UI_Manager : public Lab::Thin<UI_Manager, engine::Behaviour, "UI_Manager"> {
  public:
    CloudType cloudType = CloudType::WithinCloud;
    engine::Ref<EnvironmentManager> environmentManager;
    engine::Ref<engine::GameObject> potentialSliderAndButtonParent;
    engine::Ref<PotentialDifferenceSlider> potentialSlider;
    engine::Ref<engine::GameObject> generateLighteningButton, reGenerateLighteningButton;
    engine::Ref<engine::GameObject> chargeGenerationSliderParent;
    engine::Ref<PotentialDifferenceSlider> chargeGenerationSlider;
    engine::Ref<TimeScaleController> timeScaleController;
    engine::Ref<SideInstructionPanel> sideInstructionPanel;
    engine::Ref<engine::Button> withinClound_Btn, cloudToClound_Btn, cloudToGround_Btn;
    engine::Ref<engine::GameObject> viewInSlowMotionC2G_Btn;
    engine::Ref<LightningCamera> lightningCamera;
    std::string lastTabIndexKey = "LastTabIndex";
    std::string lastSavedDateKey;
    std::string lastSavedDate, currentDate;  // the moments as written, in kDateFormat

    // The stored moment's text form, one fixed form whatever the device's language.
    static constexpr const char* kDateFormat = "%d-%m-%Y %H:%M:%S";

    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    void OnClick_WithinCloud();
    void OnClick_CloudToCloud();
    void OnClick_CloudToGround();
    void OnClick_ResetButton();
    void GoBack();
    void OnClick_GenerateLightening();
    void Button_RegenerateLightning();
    void OnClick_ViewInSlowMotingC2G_Btn();
    void StartFillingChargeGenerationSlider(float fillSpeed, float activateButtonAtFillAmount);
    void StartFillingPotentialSlider(float fillSpeed, float activateButtonAtFillAmount);
    void OnLighteningDone();
    void HideViewInSlowMotionButtonAfterSlowMotion();
    void ActivateReGenerateLightningButton();
    void StartTabOnSceneReload();
    // Whether a setup button's request waits for this load: the setup to reopen, or -1.
    int ShouldGoToCloud();
    void SaveDateAtTheInstant();
    void SetOtherButtonsInteractableOthersNot(engine::Button* currentBtn);
    void GoTo_WithinCloud();
    void GoTo_CloudToCloud();
    void GoTo_CloudToGround();

  private:
    void ChooseSetup(int index);
};

class SideInstructionPanel
    : public Lab::Thin<SideInstructionPanel, engine::Behaviour, "SideInstructionPanel"> {
  public:
    engine::Ref<engine::Text> instructionText;
    engine::Ref<engine::Animator> containerAnimator;
    engine::Ref<engine::GameObject> showHideButton;
    bool isShowingInstruction = false;
    std::string prevText;

    void Start() override;
    void ShowSideInstruction(const std::string& instructionToShow);
    void AddTextToSideInstruction(const std::string& instToAdd, bool clearPrevious);
    void ClearPreviousTexts();
    void Button_ShowHideInstruction();
    void PlayInAnimation();
    void PlayOutAnimation();
    void ActivateShowHideButton();

  private:
    engine::Routine ActivateShowHideButtonAfterASecond();
    engine::Coroutine buttonRest_;
};

class TimeScaleController : public Lab::Thin<TimeScaleController, engine::Behaviour, "TimeScaleController"> {
  public:
    engine::Ref<engine::Slider> timeScaleSlider;
    engine::Ref<engine::Button> resetTimeBtn;
    float sliderValue = 5;

    void Start() override;
    void OnSliderValueChanged(float value);
    void OnClick_ResetTimeButton();
    // The time scale a slider position gives: 1 to 6 in fifths (5 is 1), then 7 to 10 as 2 to 5.
    static float ScaleOfSlider(float value);
};

class PlayPauseController : public Lab::Thin<PlayPauseController, engine::Behaviour, "PlayPauseController"> {
  public:
    bool isPaused = false;
    engine::Ref<engine::Button> playPause_Btn;
    engine::Ref<engine::GameObject> playSprite, pauseSprite;  // the button's two faces
    float previousTimeScaleBeforePause = 1;

    void OnClick_PlayPause();
};

class PotentialDifferenceSlider
    : public Lab::Thin<PotentialDifferenceSlider, engine::Behaviour, "PotentialDifferenceSlider"> {
  public:
    engine::Ref<engine::Slider> sliderComp;
    bool isIncreasingValue = false;
    float fillSpeed = 20;
    float currentFillAmount = 0;
    float maxFillAmount = 1;
    std::function<void()> fillActionCallback;
    float actionCallBackAtValue = 0;
    bool isCallbackCalled = false;

    void Update() override;
    void StartFillingSlider(float speed, std::function<void()> callback, float callbackAtFillValue);
    void ResetPotentialSlider();
    void CheckForCallback();

  private:
    engine::Slider* Own();
};

class ButtonOnClickEvent : public Lab::Thin<ButtonOnClickEvent, engine::Behaviour, "ButtonOnClickEvent"> {
  public:
    engine::Ref<engine::GameObject> firstSprite, secondSprite;  // the faces shown after each press
    engine::Event<> onFirstClickEvent, onSecondClickEvent;
    engine::Ref<engine::Button> buttonComp;

    void Start() override;
    void OnFirstTimeClick();
    void OnSecondTimeClick();
    void RemoveOldListeners();
    void GetInitially();

  private:
    void Listen(void (ButtonOnClickEvent::*next)());
};

class AudioManager : public Lab::Thin<AudioManager, engine::Behaviour, "AudioManager"> {
  public:
    engine::Ref<engine::AudioSource> audioSource_1;
    std::shared_ptr<engine::AudioClip> thunderAudioClip;

    void PlayThunderSound();
    static void PlayClip(engine::AudioSource* audioSource,
                         const std::shared_ptr<engine::AudioClip>& audioClip);
};

// Copies every public field of the components of one object onto the same components of another
// (adding those it lacks), once, on its first frame.
class TemplateReplacer : public Lab::Thin<TemplateReplacer, engine::Behaviour, "TemplateReplacer"> {
  public:
    engine::Ref<engine::Transform> fromObject, toObject;

    void Start() override;
};

}  // namespace Lightning
