#pragma once
// The air medium: a ball and a feather dropped together in a chamber holding 0 %, 50 % or 100 % of
// its air. Without air neither is held back; with air the feather is damped more than the ball and
// a growing red arrow shows the air's resistance against the blue weight arrow. A stopwatch runs from
// the drop to the feather's landing; the ball breaks the crate it lands in. The camera rides along
// from a start pose to an end pose, then closes in on the landing.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "experiments/physics/friction/LabFrame.h"

namespace engine {
class Button;
class Collider;
class Rigidbody;
class Slider;
class Text;
}  // namespace engine

namespace Friction {

class GravitationalHandler
    : public Lab::Thin<GravitationalHandler, engine::Behaviour, "GravitationalHandler"> {
  public:
    engine::Ref<engine::GameObject> assumptionPanel;
    engine::Ref<engine::Text> timerValue;
    engine::Ref<engine::GameObject> weightArrowBlue, airFrictionArrowRed, airFrictionText;
    engine::Ref<engine::Button> assumptionButton;
    engine::Ref<engine::GameObject> _feather, _ball;
    engine::Ref<engine::Rigidbody> _ball_rigidbody, _feather_rigidbody;
    engine::Ref<engine::GameObject> breakpoint;
    engine::Ref<engine::Slider> airBarSlider;
    engine::Ref<engine::Button> increaseAirButton, decreaseAirButton;
    engine::Ref<engine::GameObject> playPauseButton, pauseButton;
    engine::Ref<engine::Button> slowMotionButton, fallButton;
    engine::Ref<engine::GameObject> fetherWithBall, fetherWithouthBall;
    bool isAssumptionClick = false;
    bool isObjectDrop = false;
    bool isFrictionFifty = false, isFrictionHundred = false;
    bool isSlowMotion = false;
    bool isExperimentDone = false;
    float timerCount = 0;
    std::string minutes, secounds, miliSecounds;
    float arrowScale = 0;
    float frictionArrowValue = 0;

    void Start() override;
    void FixedUpdate() override;

    void PlayPause();
    void PlaySlowMotion();
    void PauseScene();
    void AssumptionClick();
    void OnSliderValuChangeHideContextual(float value);

    // The frame's reset of the air medium: ball and feather back at their start places, the
    // stopwatch at zero, the controls unlocked.
    void ResetAir();
    // The ball's and the feather's landings in the crate.
    void BallLanded();
    void FeatherLanded();

  private:
    float _arrowFFifty = 0.0025f, _arrowFHundred = 0.0025f;
    long long steps_ = 0;  // physics steps since the drop: the stopwatch sums no float error
    engine::Vector3 ballStart_, featherStart_;
    engine::Quaternion ballTurn_, featherTurn_;
    bool startsTaken_ = false;
};

// The air amount of the chamber and its label.
class VaccumeAir : public Lab::Thin<VaccumeAir, engine::Behaviour, "VaccumeAir"> {
  public:
    engine::Ref<engine::Slider> airRemoveSlider;
    engine::Ref<engine::Text> ForceValue0, ForceValue50, ForceValue100;

    void Update() override;
    void AireBarIncreasefun();
    void AireBarDecreasefun();
    int Amount() const;
};

// The crate the ball and the feather land in.
class ObjectMouseHover : public Lab::Thin<ObjectMouseHover, engine::Behaviour, "ObjectMouseHover"> {
  public:
    engine::Ref<engine::GameObject> objectInfo, boxWithFracture, boxWithoutFracture;
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void OnTriggerEnter(engine::Collider* other) override;
};

// A control of the air medium with a caption shown while the pointer is over it.
class AirMouseHover : public Lab::Thin<AirMouseHover, engine::Behaviour, "AirMouseHover">,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler {
  public:
    engine::Ref<engine::GameObject> hoverUI;
    void OnPointerEnter(engine::PointerEventData&) override;
    void OnPointerExit(engine::PointerEventData&) override;
};

}  // namespace Friction
