#pragma once
// "Viscosity of engine oil": on the highway fresh oil goes into a car's engine, the car is driven in
// one of three use cases hot or cold and a sample of the used oil is drawn; in the laboratory a ball
// falls through the sample in a measuring cylinder to its terminal velocity, and the student works
// out the oil's viscosity from Stokes' law. A stage switch shows one of the two.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/surface_tension_viscocity/ClickSequence.h"
#include "experiments/physics/surface_tension_viscocity/LabFrame.h"

namespace engine {
class Button;
class Dropdown;
class InputField;
class Renderer;
class Slider;
class Text;
}  // namespace engine

namespace Surface_Tension_Viscocity {

// The experiment's stage (0 the highway, 1 the laboratory) and the sample the highway drew.
class ViscocityOfEngineoil : public Lab::Thin<ViscocityOfEngineoil, engine::Behaviour, "ViscocityOfEngineoil"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> pref;
    bool b1click = false, b2click = false, b3click = false;
    std::vector<engine::Ref<engine::Button>> buttons;
    int caseOil = 0;
    int g_o = 0;
    void Update() override;
    void repeatHighway();
    void repeatExperiment();

  private:
    engine::Routine ResetLaboratoryLater();
};

// The way from the highway to the laboratory: the zoom back to 12 and the laboratory set up again.
class next : public Lab::Thin<next, engine::Behaviour, "next"> {
  public:
    void newnext();
};

// The highway: the oil poured, the car and engine views, the temperature, the use case's timed run
// (distance, time, temperature gauge, the end of the run) and the sample drawn.
class HighwayControllerCanvas
    : public Lab::Thin<HighwayControllerCanvas, engine::Behaviour, "HighwayControllerCanvas"> {
  public:
    engine::Ref<engine::GameObject> camera, camera1;
    bool Zoom = false;
    std::vector<engine::Ref<engine::Text>> sliderLabels;
    std::vector<engine::Ref<engine::Slider>> Sliders;
    engine::Ref<engine::GameObject> needle;
    engine::Ref<engine::Renderer> OIl;
    engine::Ref<engine::GameObject> car, car3;
    bool hightemp = true;
    std::vector<engine::Ref<engine::GameObject>> wheel;
    engine::Ref<engine::GameObject> Extractofoil, Beaker;
    bool casea = false, caseb = false, casec = false;
    engine::Ref<engine::GameObject> OilBottle, fastforwardicon, camerarotate, uppereng;
    engine::Ref<engine::Text> Zommtext, Tempaturetext;
    engine::Ref<engine::GameObject> HighTempbutton;
    std::vector<engine::Ref<engine::GameObject>> Threebuttons, resetob;
    engine::Ref<engine::Button> extractbutton, Oil, View_car, View_Engine, High_temp, Low_temp, Case1, Case2, Case3;
    engine::Ref<engine::GameObject> instruction1, instruction2, instruction3, instruction4, instruction5;
    engine::Ref<engine::Renderer> brakerliquid;
    // Where the reset puts the car and the car's camera, in the highway's space.
    engine::Vector3 carStart{-35, 8.23f, 61.905f};
    engine::Vector3 cameraStart{-13.20424f, 3.383492f, -0.6466916f};
    engine::Vector3 cameraStartRotation{6.052001f, 93.026f, 0};

    void Start() override;
    void Update() override;
    void Bottledown();
    void ZoomM(std::string unused);
    void temponoff(std::string unused);
    // The use case named by the pressed button's object name ("10", "3", "1").
    void Buttonpress(std::string buttonName);
    void extractpress();
    void Resett();

  private:
    engine::Routine StartInstructions();
    engine::Routine AfterOil();
    engine::Routine Slidervaluemove(float a, float b, float waitsecond);
    engine::Routine Slidervaluemovesec(float a, float b);
    engine::Routine Tempaturemeter(float a, float b, float c, float d);
    engine::Routine Tempaturemeterdown(float a, float b, float d);
    // Writes the oil level ("_up", from 0.7 full to -0.7 low) and draws it: the window draws no such
    // material value, so the oil's own height in the engine follows it, its floor kept.
    void SetOilLevel(float y);
    bool oilMeasured_ = false;
    float oilFull_ = 0, oilFloor_ = 0;
    engine::Coroutine currentRoutine_, currentRoutinesec_, currentRoutinetemp_, currentRoutinetempdowb_;
};

// The laboratory's panel: the ball's material and size, the sample's oil, Stokes' law and the answer.
class ViscocityCanvasController
    : public Lab::Thin<ViscocityCanvasController, engine::Behaviour, "ViscocityCanvasController"> {
  public:
    float Radius = 0.002f;
    float DensityofSolid = 7850, DensityofOil = 825;
    std::vector<engine::Ref<engine::GameObject>> diffBalls;
    engine::Ref<engine::Dropdown> _Dropdown;
    float Viscocity = 0.1425f;
    float terminalvelocity = 0;
    std::vector<engine::Ref<engine::GameObject>> Buttons;
    engine::Ref<engine::InputField> inputField, inputField1;
    float Terminal__viscocity_vt = 0, Terminal__viscocity_vt_cm = 0, find_viscoity = 0;
    engine::Ref<engine::Renderer> brakerliquid, measuringCylinder;
    bool drop = false;
    std::vector<engine::Ref<engine::GameObject>> sliderss;
    engine::Ref<engine::GameObject> tick, untick, correct, wrong, eqpanel;
    bool eqon = false;
    engine::Ref<engine::Button> Question, Submitbutton, ballsize, ballmaterial, ResetInstruction;
    engine::Ref<engine::GameObject> instruction6, instruction7, instruction8, instruction9;
    engine::Ref<engine::GameObject> RadiusSlider;
    engine::Ref<engine::Text> rho, sigma, temp;

    void Awake() override;
    void Update() override;
    void Dropppp();
    void dropdownonoff();
    void offall();
    void Equationonoff();
    void submitpress();
    void hintt();
    void EnableQuestion();
    void DisableQuestion();
    void Repeatexperiment();
    void ShowGraph() {}
};

// The laboratory's bench: the sample poured into the cylinder, then the ball dropped into it.
class ViscosityofOIlController
    : public Lab::Thin<ViscosityofOIlController, ClickSequence, "ViscosityofOIlController"> {
  public:
    engine::Ref<engine::GameObject> measuringCyclinder;
    std::vector<engine::Ref<engine::GameObject>> Scaleno;  // the cylinder's marks, named by speeds; 19 the bottom
    engine::Ref<engine::GameObject> ball;
    float Speed = 0.00003f;
    float norm = 0;
    engine::Ref<engine::GameObject> needle;
    std::vector<engine::Ref<engine::Button>> Buttonoffballdrop;
    float velocityrotsteto = 90;
    // Where the ball is let go, in the bench's space, and how far above the ball the tour's bubble points.
    engine::Vector3 ballDropAt{0.686f, 0.457f, -0.47f};
    engine::Vector3 firstPartRest{-0.056486f, -0.5636f, -0.431f};
    float bubbleHeight = 0.5f;

    void Start() override;
    void resett();

  protected:
    void OnClicked(engine::GameObject* part, const std::string& eventname) override;
    void OnEntered(engine::GameObject* part, const std::string& eventname) override;
    void OnEnded(engine::GameObject* part, const std::string& eventname) override;
    // The ball's step moves on once the ball is at the bottom.
    bool DefersAdvance(const std::string& eventname) const override;

  private:
    engine::Routine StartInstructions();
    engine::Routine Fall(int run);
    // The last scale mark named by the terminal velocity, or null.
    engine::GameObject* TerminalMark() const;
};

// A clickable part of the laboratory.
class interactionViscocity : public Lab::Thin<interactionViscocity, engine::Behaviour, "interactionViscocity"> {
  public:
    std::string eventname;
    void OnMouseDown() override;
    void Interact(std::string name);
};

// The ball-size slider's panel: the ball's radius and size, and the fall of the sample chosen.
class Slideronoff : public Lab::Thin<Slideronoff, engine::Behaviour, "Slideronoff"> {
  public:
    engine::Ref<engine::GameObject> slider;
    engine::Ref<engine::Slider> silderre;
    engine::Ref<engine::Text> proUGUI;
    bool on = false;
    void Update() override;
    void slideroff();
};

// Fills the measuring cylinder: `Filloil` plays its "MeasuringCylinder" state.
class Beakercontroller : public Lab::Thin<Beakercontroller, engine::Behaviour, "Beakercontroller"> {
  public:
    engine::Ref<engine::GameObject> measuringCyclinder;
    void Filloil();
};

// The stopwatch the lab's events start and speed up ("StartClock", "TimeLapse" "Start"/"Stop").
class clockSSController : public Lab::Thin<clockSSController, engine::Behaviour, "clockSSController"> {
  public:
    engine::Ref<engine::Component> timerText;
    float timer = 0;
    float speed = 20;
    bool Fast = false;
    engine::Ref<engine::GameObject> fastForward;

    void Awake() override;
    void Start() override;
    void StartClock(std::string argument);
    void TimeLapse(std::string argument);
    void stoptime();

  private:
    engine::Routine StartTimer();
    engine::Coroutine clockRoutine_;
};

}  // namespace Surface_Tension_Viscocity
