#pragma once
// The "Newton's Cradle" bench: five equal steel balls on twin strings from the cradle's frame, each
// a pendulum (`NewtonsCradle`, on its arm). The student lifts balls on one side with the slider
// (1 to 4) or picks a case with balls lifted on both sides, releases them and watches the swing
// pass along the row: at every touch of two neighbours their speeds are exchanged (equal masses,
// an elastic knock), so as many balls fly out as came in. Air slows the swing down until it
// stops; in the vacuum chamber nothing slows it and no click is heard. The clock runs from each
// release; reset (or the end of the motion) brings every ball to rest. The inference comes up
// after the first reset; in the tour the student lifts two balls, releases and resets.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/pendulum/Benches.h"
#include "experiments/physics/pendulum/ChoiceList.h"
#include "experiments/physics/pendulum/Swing.h"

namespace engine {
class AudioSource;
class Button;
class Slider;
}  // namespace engine

namespace Pendulum {

// One ball's arm: it turns about its own z axis at the frame's bar, the ball hanging `ArmLength`
// below. Its swing is stepped by the cradle, which knows the neighbours.
class NewtonsCradle : public Lab::Thin<NewtonsCradle, engine::Behaviour, "NewtonsCradle"> {
  public:
    engine::Ref<engine::GameObject> Bob;
    float ArmLength = 0.2f;  // metres, from the bar to the ball's centre
    Swing swing;
    bool held = false;

    void Apply();
};

// The ball's knock: the click it makes (none in the vacuum, none with the sound off).
class NewtonsBallCollider : public Lab::Thin<NewtonsBallCollider, engine::Behaviour, "NewtonsBallCollider"> {
  public:
    engine::Ref<engine::AudioSource> audioSource;
    int clicks = 0;  // knocks heard
    void Click();
};

struct CradleLift {
    int ball;     // 0 is the leftmost
    float angle;  // degrees, negative to the left
};
// The balls each case button lifts (1..5), or an empty list outside them; and the slider's n balls
// lifted on the left (1..4; none otherwise).
std::vector<CradleLift> CaseLifts(int caseButton, float angle);
std::vector<CradleLift> SliderLifts(int balls, float angle);
// The state each case button would play in the cradle's original set (its caption's key).
const char* CaseName(int caseButton);

class CradleController : public Lab::Thin<CradleController, Bench, "CradleController"> {
  public:
    std::vector<engine::Ref<NewtonsCradle>> Arms;  // left to right
    engine::Ref<engine::Slider> bobslider;
    engine::Ref<engine::Button> Release, Reset, Release2, Reset2, Vaccum, Normal, AudioBtn;
    std::vector<engine::Ref<engine::Button>> CaseButtons;  // child 0 of each: its selection mark
    engine::Ref<ChoiceList> SelectCase;                    // 0: the slider, 1: the case buttons
    engine::Ref<engine::GameObject> SliderPanel, Case2ButtonPanel, VaccumObj;
    engine::Ref<ClockController> Clock;
    engine::Ref<engine::GameObject> SliderHint, ReleaseHint, ResetHint;  // the tour's
    float liftAngle = 30;
    float gravity = 9.8f;
    float airDrag = 0.25f;    // per second
    float ballGap = 0.0005f;  // metres between resting neighbours
    float ballRadius = 0.02f;
    bool vaccume = false;
    bool soundOn = true;
    bool inMotion = false;

    void Start() override;
    void FixedUpdate() override;

    void SelectbobAndSetAnim(float value);
    void SelectCaseFromButton(int k);
    void ToggleCase(int option);
    void ReleasePendulums();
    void ResetAll();
    void EnableVaccum();
    void DisableVaccum();
    void ToggleAudio();
    void OpenDropDown(const std::string& name);

    int Lifted() const;

  private:
    void Lift(const std::vector<CradleLift>& lifts);
    void Step(float dt);
    void ResetBody();
    bool CasePanelShown() const;
    engine::Routine ResetAllAnimEnd(int run);
    int run_ = 0;
};

}  // namespace Pendulum
