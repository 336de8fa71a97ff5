#pragma once
// Making magnets: by rubbing (a magnet stroked three times along an iron bar, the bar taking more
// pins each time) and by electricity (a coil switched on until the lab clock shows ten minutes, when
// the pins jump to the bar; switched off, they fall). The lab clock runs fast so that the slow
// process is seen in seconds.
#include <string>
#include <vector>

#include "engine/routines/Routine.h"
#include "experiments/physics/fun_with_magnets/Frame.h"

namespace engine {
class Slider;
class Text;
class Renderer;
}  // namespace engine

namespace funWithMagnets {

// The clock shown on the bench, as minutes and seconds of the process it stands for.
class Timer : public Lab::Thin<Timer, engine::Behaviour, "Timer"> {
  public:
    float timeToDisplay = 0;
    bool runTimer = false;
    engine::Ref<engine::Text> timerText;
    float minutes = 0;
    engine::Ref<engine::GameObject> clockPanel;  // shown while an activity that uses the clock is open

    void Start() override;
    void Update() override;
    // The clock runs (a second call while it runs changes nothing: one clock, one rate).
    void StartTimer();
    void PauseTimer();
    void ResumeTimer();
    // Back to 0, not running until StartTimer.
    void ResetAndRunTimer();
    void StopRunTimer_Coroutine();
    void IncrementTimer(float minutesToIncrement);
    void ShowStopped();
    void ShowClock(bool on);

    // The process's seconds shown after `t` seconds of the bench's time: 1.5 t^2 + 3 t, the clock
    // gathering pace as it runs (ten minutes after about 19 s, fifteen after about 23.5 s).
    static float ShownSeconds(float t);
    // "{0:00}:{1:00}" of whole minutes and seconds (125 s: "02:05").
    static std::string ClockText(float seconds);

  private:
    void Show();
    float running_ = 0;  // seconds of bench time the clock has run since its reset
    float added_ = 0;    // minutes added by hand, in seconds
    bool ticking_ = false;
};

class MagnetControllerM : public Lab::Thin<MagnetControllerM, engine::Behaviour, "MagnetControllerM"> {
  public:
    engine::Ref<engine::GameObject> rubbingManager;  // its ByRubbingManager
    engine::Ref<engine::GameObject> startPos, endPos;  // the stroke's start (laid on the bar) and end
    std::vector<engine::Ref<engine::GameObject>> pins, pinPos;
    engine::Ref<engine::Slider> dragSlider;
    float maxValue = 1, minValue = 0, sliderValue = 0;
    int dragCount = 0;
    engine::Ref<engine::GameObject> message1, message2, message3;
    bool isContextualHelpHidden1 = false, isContextualHelpHidden2 = false, isContextualHelpHidden3 = false;
    bool magnetAnim = false;

    void Start() override;
    void OnMouseDown() override;
    void InclineMagnetOnIronBar();
    void TurnOffAnimator();
    void RubMagnet();
    void DragMagnet();
    void AttractPins();
    void OnClickRepeat();
    void SliderEvent();
    void TurnOffMessages();
    void ResetPopUp();
    void TurnOnAnimator();
    void TurnOnOffBoxCollider(bool val);
    void ResetByRubbing();

  private:
    engine::Routine Lay();
    engine::Routine Lift();
    engine::GameObject* Part(const char* which) const;
    Poses start_;
};

class SwitchController : public Lab::Thin<SwitchController, engine::Behaviour, "SwitchController"> {
  public:
    bool isSwitchOn = false;
    engine::Ref<engine::GameObject> switchOnPopUp, switchOffPopUp, arrow, resetPopUp, inference;
    std::vector<engine::Ref<engine::GameObject>> pins, attractedPinPos, fallenPinPos;
    engine::Ref<engine::Renderer> lamp;  // red while off, green while on
    bool attracting = false;

    void Start() override;
    void Update() override;
    void OnMouseDown() override;
    void TurnSwitchOnOff();
    void FallPins();
    void ResetPopUp();
    void ResetSwitchController();

  private:
    engine::Routine AttractPins();
    void Paint(bool on);
    Poses start_;
};

class MagnetisationManager : public Lab::Thin<MagnetisationManager, Panel, "MagnetisationManager"> {
  public:
    engine::Ref<engine::Button> byRubbingTabButton, byElectricityButton;
    engine::Ref<engine::GameObject> magnetisationSubTabs, byRubbing, byElectricity;

    void Shown() override;
    void Hidden() override;
    void Enter() override { onClickMagnetisation(); }
    void onClickMagnetisation();
    void Restart() override { Hidden(); }
    bool LocksResetWhenGuided() const override { return false; }
};

class ByRubbingManager : public Lab::Thin<ByRubbingManager, Panel, "ByRubbingManager"> {
  public:
    engine::Ref<engine::GameObject> dragMagnetSlider, repeatButton, resetImageGameObject, infoImage;
    engine::Ref<MagnetControllerM> magnet;
    bool isInfoClicked = false;

    void Hidden() override;
    void Enter() override { onClickByRubbing(); }
    void onClickByRubbing();
    void OnClickInfo();
    void GuidedAfterRestart() override;
};

class ByElectricityManager : public Lab::Thin<ByElectricityManager, Panel, "ByElectricityManager"> {
  public:
    engine::Ref<SwitchController> switchController;
    engine::Ref<engine::GameObject> advanceSubTabs;

    void Shown() override;
    void Hidden() override;
    void Enter() override { onClickByElectricity(); }
    void onClickByElectricity();
    void GuidedAfterRestart() override;
};

}  // namespace funWithMagnets
