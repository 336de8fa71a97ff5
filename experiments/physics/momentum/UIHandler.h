#pragma once
// The screen side of the momentum bench: each car's mass and velocity, the collision time, the three
// modes, play/pause, slow motion, reset, the car-follow buttons, the sliding readings panel and its
// bars (velocity, momentum and kinetic energy of each car before and after, the totals, the net
// force with its arrow). The mode, mass, velocity and time controls work only before a run starts;
// the rest in every state.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/momentum/LabFrame.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Selectable;
class Slider;
class Sprite;
}  // namespace engine

namespace Momentum {

class Physics_Handler;

// One car's controls and bars ([0] before, [1] after the collision).
struct CarUI {
    std::vector<engine::Ref<engine::Slider>> m_Momentum_Slider, m_Velocity_Slider, m_Kinetic_Slider;
    engine::Ref<engine::Slider> massSliderInput, velocitySliderInput;
    engine::Ref<engine::Component> massValue, velocityValue;
    engine::Ref<engine::Button> mass_Minus_btn, mass_Plus_btn, velocity_Minus_btn, velocity_Plus_btn;
    engine::Ref<engine::GameObject> kineticParent;
    std::vector<engine::Ref<engine::GameObject>> OilDrums, Bumpers;
};

class UIHandler : public Lab::Thin<UIHandler, engine::Behaviour, "UIHandler"> {
  public:
    engine::Ref<Physics_Handler> m_Physics_Handler;
    std::vector<engine::Ref<engine::Button>> radiusButtons;      // the modes: elastic, inelastic, second law
    std::vector<engine::Ref<engine::Button>> CarFollowButtons;  // follow the left car, the right car
    bool m_bPause = false;
    engine::Ref<engine::Image> PlayPause;
    engine::Ref<engine::Button> playPauseButton, rewindButton, resetButton, upperButton, backButton;
    std::shared_ptr<engine::Sprite> PlaySprite, PauseSprite, ArrowSprite;
    engine::Ref<engine::Slider> TimeSlider;
    engine::Ref<engine::Component> TimeValue;
    std::vector<engine::Ref<engine::Slider>> m_TotalMomentum_Slider, m_TotalKinetic_energy_Slider, m_NetForce_Slider;
    engine::Ref<engine::GameObject> netforceParent;
    std::vector<engine::Ref<engine::GameObject>> UI_DisableList;
    int m_iMASS_STEP = 200, m_iMASS_INIT = 1000;
    engine::Ref<engine::RectTransform> speedReduceMessage, CenterUIDetails;
    // Where the open readings panel stands: above the road, which it must not cover.
    engine::Vector2 readingsShownAt{0, 0};
    bool m_bIsHandlClicked = false;
    engine::Ref<engine::Image> NetForceDirArrow;
    std::vector<Momentum::CarUI> m_UICars;
    engine::Color clickColor{0.16f, 0.4f, 0.8f, 1}, unClickColor = engine::Color::white();
    bool isElastic = false, isInelastic = false, isNewtonsLaw = false;
    int observeDelayChelp = 3;  // seconds after Play before the guidance looks at the readings

    void Start() override;

    // Car i's mass in whole kg: 1000 kg and 200 kg a slider step.
    int GetMassSliderValue(int i) const;
    float VelocitySliderValue(int i) const;
    float CollisionTime() const;

    void Physics_UISet();
    void SetUIValues_BeforeCollision();
    void SetUIValues_AfterCollision();
    void Update_ChangeInVelocityUI(float v);
    void Reset_CarsUI();
    void UI_Interactable(bool on);
    // The overview views show the bench's panels, the car views hide them.
    void CarUI(bool show);

    void PlayPause_BtnClicked();
    void Reset_BtnClicked();
    void Rewind_BtnClicked();
    void Back_BtnClicked() {}
    void ElasticState();
    void InelasticState();
    void NewtonsSecoundLawState();
    void LeftClick();
    void RightClick();
    void CenterHandle_btnClicked();
    void IncreaseCollisionTime();
    void DecreaseCollisionTime();
    void ShowSpeedReduceMessage();
    void ResetScene();
    void IncreaseMass(int i);
    void DecreaseMass(int i);
    void IncreaseVelocity(int i);
    void DecreaseVelocity(int i);
    void MassSlider_ValueChange(int i);
    void VelocitySlider_ValueChange(int i);
    void TimeSlider_ValueChange();
    // The guidance's delayed looks: the readings already open after an elastic Play; the second-law
    // run watched, and its force read when the readings are open; after a reset, on to the next
    // mode once a mode's steps are done.
    void ObserveVelocityPanel();
    void ObserveLawCHelp();
    void ResetElasticDelayCHelp();
    void ResetInElasticDelayCHelp();

    // A bar as a readout: its handle and text shown only while active, the text "N0" or "N2".
    static void SetSlider(engine::Slider* bar, bool active, float value);
    // The car's yaw for its velocity's sign: 90 degrees forward, -90 backward.
    void SetVehicleRotation(int i);
    void EnableDrums(int i);
    void ChangeBumperSize();

  private:
    engine::Vector2 centerClosed_{0, 420};
    Momentum::CarUI* Car(int i);
    engine::GameObject* CarObject(int i) const;
    void ChooseMode(int index);
    void MarkChosen(const std::vector<engine::Ref<engine::Button>>& buttons, int chosen);
    void ShowMass(int i);
    void ShowVelocity(int i);
    void ShowTime();
    engine::Routine SpeedMessage();
    engine::Coroutine speedMessage_;  // the "Slower" notice's 4 s
};

}  // namespace Momentum
