#pragma once
// "Designing an airplane": in the hangar the student sets the take-off angle, the lift speed and the
// pressure difference, reads the air density and works out the wing area needed; on the runway the
// plane with that wing tries to take off (early, late, not at all) with a speedometer following the
// run, and a final try tunes the wing within 20 %; in the sky, at an altitude drawn at random, the
// student finds the minimum speed or the plane drops.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/surface_tension_viscocity/LabFrame.h"

namespace engine {
class Button;
class InputField;
class SkinnedMeshRenderer;
class Slider;
class Text;
}  // namespace engine

namespace Surface_Tension_Viscocity {

// The experiment's shared state: the stage shown and what the hangar worked out.
class DesignofAirplaneController
    : public Lab::Thin<DesignofAirplaneController, engine::Behaviour, "DesignofAirplaneController"> {
  public:
    enum class State { Hanger = 0, Runway = 1, Skye = 2 };
    State statee = State::Hanger;
    std::vector<engine::Ref<engine::GameObject>> games;
    float Speed = 0, WingareaUserinput = 0, Wingarea = 0, densityofair = 0, fractiondiff = 0, deltaP = 0, mg = 0;
    float costheata = 1, SliderLastvalue = 0, lastspeedkmphl = 0;
    engine::Ref<engine::GameObject> Activecamera, front, left, right, top;
    bool ansercorrect = false;
    void Update() override;
    // The stage's camera and poses, given by a stage as it is shown (null clears them).
    void UseStageCamera(engine::GameObject* camera, engine::GameObject* f, engine::GameObject* l, engine::GameObject* r,
                        engine::GameObject* t);
};

// The hangar's slider panel: take-off angle, lift speed and pressure difference, and the air density.
class slideronoffhanger : public Lab::Thin<slideronoffhanger, engine::Behaviour, "slideronoffhanger"> {
  public:
    engine::Ref<engine::GameObject> slider, LiftSpeedslider, FractionDiff;
    engine::Ref<engine::Slider> silderre, LiftSpeed, FractionDiffSlider;
    engine::Ref<engine::Text> proUGUI, LiftspeedText, FractionDiffText, R_TakeOffAngle, R_LiftSpeed, R_FractionDiffText;
    engine::Ref<engine::Text> Densityoair, R_Densityoair;
    bool on = false, on1 = false, on2 = false;
    float range = 1.2f;

    void Awake() override;
    void Update() override;
    void slideroff();
    void LiftSpeedslideroff();
    void FractionDiffslideroff();
};

// The hangar: the wing area needed, the question and the take-off.
class HangerController : public Lab::Thin<HangerController, engine::Behaviour, "HangerController"> {
  public:
    engine::Ref<slideronoffhanger> slidercontroller;
    float mass = 70000, Speed = 0, fractiondiffrence = 0, angle = 0, densityofAir = 0, deltaP = 0, wingArea = 0;
    float wingareaUserinput = 0, mg = 0, b = 1, speed_ms = 0;
    engine::Ref<engine::InputField> _InputField;
    engine::Ref<engine::GameObject> camerar;
    engine::Ref<engine::SkinnedMeshRenderer> planewing;
    engine::Ref<engine::GameObject> QuestionPanel, takeoffbutton, front, left, right, top;
    engine::Ref<engine::Button> TakeOffBtn, LiftSpeed, Difference, Question, NextExp;
    engine::Ref<engine::GameObject> instruction1, instruction2, instruction3, instruction4, instruction5;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Takeoff();
    void QuestionClicked();
    void QuestionClosed();

  private:
    engine::Routine StartInstructions();
};

// The hangar's question: the wing area within 5 m2.
class QuestionHanger : public Lab::Thin<QuestionHanger, engine::Behaviour, "QuestionHanger"> {
  public:
    engine::Ref<engine::InputField> _InputField;
    float answer = 0;
    engine::Ref<engine::GameObject> tick, untick, correct, wrong;
    void Update() override;
    void Submitpress();
    void hint();
};

// The runway: the take-off with the student's wing, the speedometer, and the final try.
class RunwayController : public Lab::Thin<RunwayController, engine::Behaviour, "RunwayController"> {
  public:
    engine::Ref<engine::GameObject> Airplane, CameraRotateScript;
    float Speed = 0, WingArea = 0, WingAreainput = 0;
    engine::Ref<engine::GameObject> reapptemp, Incraesevalue;
    engine::Ref<engine::Slider> slider;
    float FindSpeedSqure = 0, FindSpeed = 0, speedinkph = 0, deltaP = 0;
    bool finalapttempt = false;
    engine::Ref<engine::GameObject> needle;
    engine::Ref<engine::Button> Nexxt;
    std::vector<engine::Ref<engine::GameObject>> dialogbox;  // 0 too small, 1 too large, 2 right
    engine::Ref<engine::Button> Start_;
    engine::Ref<engine::SkinnedMeshRenderer> plane;
    engine::Ref<engine::GameObject> camerar, front, left, right, top;
    engine::Ref<engine::Slider> AdjustWings;
    engine::Ref<engine::Button> StartBtn, FastFwdBtn, NextExp;
    engine::Ref<engine::GameObject> instruction6, instruction7, instruction8;
    bool firststartclick = false;
    engine::Ref<engine::Text> densityair;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Takeoff();
    void FastForwardPlane();
    void correctclick();
    void Resett();
    void Reappemt();
    void Nextt();
    void FirstClickTrue();
    void SliderMove() {}

  private:
    engine::Routine StartInstructions();
    engine::Routine SetOffCameraRotation();
    // The speedometer follows the plane's state `awaited`: to `target` by the run's fraction / `rise`
    // until `end`, then the run's result.
    engine::Routine Speedometer(std::string awaited, float target, float rise, float end, int outcome);
    void SetRange();
    int run_ = 0;
};

// The sky: the altitude drawn, the minimum speed there judged, or the plane drops.
class SkyController : public Lab::Thin<SkyController, engine::Behaviour, "SkyController"> {
  public:
    engine::Ref<engine::InputField> miniumSpeedInput;
    engine::Ref<engine::GameObject> Plane, QuestionPanel;
    float SpeedSqure = 0, Speed_ms = 0, height = 2000;
    std::vector<float> Altitude = {2000, 4000, 6000, 8000, 10000, 12000};
    float Densityofair = 1, deltaP = 0;
    engine::Ref<engine::Text> highttext, M_per_S_Val;
    engine::Ref<engine::GameObject> needle, tick, untick, correct, wrong, camerar;
    std::vector<engine::Ref<engine::Text>> info;
    engine::Ref<engine::GameObject> front, left, right, top;
    engine::Ref<engine::Button> RestartActivity, QB;
    engine::Ref<engine::GameObject> instructon9;
    float speedkmph = 0;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Submitpress();
    void hint();
    void ResetActivity();
    void EndInstruction();
    // Draws the altitude; `index` picks one (for a seeded draw), else at random.
    void DrawAltitude(int index = -1);

  private:
    engine::Routine StartInstructions();
    engine::Routine DisableQuestionPanel();
    engine::Routine PlainCrash();
};

}  // namespace Surface_Tension_Viscocity

namespace Surface_Tension_Viscocity {

// The drag that turns a stage's camera about its parent (the car's on the highway, the airplane's
// stages): while the primary button is held off the screen's controls, a sideways drag turns it
// about the vertical, and the view's tilt stays (the hangar's pitched, the runway's and the sky's
// rolled). `x` and `y` are the view's, written by the view buttons; the drag goes on from `y`.
class CameraRotate : public Lab::Thin<CameraRotate, engine::Behaviour, "CameraRotate"> {
  public:
    float x = 0, y = 0, xSpeed = 100, ySpeed = 100;
    void Start() override;
    void Update() override;
};
// Switches a stage's drag turn on or off (null-safe).
void SetCameraRotate(engine::GameObject* holder, bool on);

// A background set piece (the sky's clouds) turning slowly about the vertical, `speed` degrees a
// second, from its world angles.
class RotateBackground : public Lab::Thin<RotateBackground, engine::Behaviour, "RotateBackground"> {
  public:
    float speed = 10;
    void Update() override;
};

// How a view turns a stage camera's rig: the rig's angles, and the view's `x` and `y` for the drag.
struct RigView {
    engine::Vector3 euler;
    float x = 0, y = 0;
};
// The airplane's stage `state` (the top view pitches the hangar's rig and rolls the runway's and
// the sky's) and the highway's, by view.
RigView AirplaneRigView(kit::CameraView view, DesignofAirplaneController::State state);
RigView HighwayRigView(kit::CameraView view);
// The view's tilt: the switch's angle as the drag keeps it for the stage in `state` (null: none).
engine::Vector3 DragRotation(const DesignofAirplaneController* design, float tilt, float y);

}  // namespace Surface_Tension_Viscocity
