#pragma once
// The merry-go-round's controls and readouts: the rider's mass and the speed (sliders with - and +),
// the two seats (radius 2 m and 3.5 m), the force bars (friction limit and centripetal force), the
// formula, slow motion, play/pause and reset.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/kit/lesson/LessonPanel.h"
#include "experiments/physics/centripetal_force/LabFrame.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Selectable;
class Slider;
class Sprite;
}  // namespace engine

namespace CentripetalForce {

class UIManager : public Lab::Thin<UIManager, engine::Behaviour, "UIManager"> {
  public:
    engine::Ref<engine::Slider> massSlider, velocitySlider, accelrationSlider, cpSlider;
    engine::Ref<engine::Component> massValue, velocityValue, accelrationValue, cpValue;
    engine::Ref<engine::Button> massIncrement, massDecrement, velocityIncrement, velocityDecrement;
    std::vector<engine::Ref<engine::Button>> radiusButtons;
    std::vector<engine::Ref<engine::GameObject>> characterAtDifferentRadius;
    engine::Ref<engine::Button> playPauseButton, backButton, resetButton, slowMotionButton, toggleButton;
    std::shared_ptr<engine::Sprite> play, pause;
    engine::Ref<engine::RectTransform> speedReduceMessage;
    engine::Ref<engine::GameObject> formulaAndValue;
    engine::Ref<engine::Image> formulaAndValueContainer;
    engine::Ref<engine::GameObject> characterObject;
    bool isPaused = false, isToggleButtonClick = false, enableMe = false;
    engine::Color clickColor{0.2f, 0.4f, 0.85f, 1}, unClickColor = engine::Color::white();
    bool hiddenMassSliderContextual = false, hiddenVelocitySliderContextual = false, hiddenRadiusContextual = false,
         hiddenRewindContextual = false;
    float duration = 5, massStartingValue = 30, velocityStartingValue = 2.5f;

    void Awake() override;
    void Start() override;

    void PlayPause();
    void Rewind();
    void ShowSpeedReduceMessage();
    void IncreaseMass();
    void DecreaseMass();
    void IncreaseVelocity();
    void DecreaseVelocity();
    // The seat of the pressed radius button (its caption is the radius).
    void ChangeRadius();
    // The same for a radius given (the guided mode's hint, tests): 2 or 3.5.
    void ChangeRadiusTo(float r);
    void ToggleFormula();
    void ResetScene();
    // Reloads the ride as it opened, on the ride (not on the lesson's panel).
    void ReloadRide();
    void ResetContextualByResetButton();

    // The controls locked once the riders have fallen: the two sliders, the radius buttons, and - and +.
    std::vector<engine::Selectable*> SpeedAndMassControls() const;
    // The rider on the chosen seat (or the first one).
    engine::GameObject* SeatedRider() const;

  private:
    engine::Routine SpeedMessage();
    engine::Coroutine speedMessage_;  // the "Slower" notice's 4 s, held so a second press restarts it
    void MarkRadiusButtons(int chosen);
};

// The lesson's start panel (the explainer video, the ride, the assessment page): Simulation starts
// the ride afresh, by the same reload as Reset, and the reloaded scene opens on the ride with the
// game plan the panel covered at the opening.
class ComponentButtonClickCentripetalForce
    : public Lab::Thin<ComponentButtonClickCentripetalForce, kit::LessonPanel, "ComponentButtonClickCentripetalForce"> {
  protected:
    void ResetBench() override;
};
class VideoProgressBar : public Lab::Thin<VideoProgressBar, kit::VideoBar, "VideoProgressBar"> {};

}  // namespace CentripetalForce
