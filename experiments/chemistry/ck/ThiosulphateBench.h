#pragma once
// The three thiosulphate experiments' apparatus and chemistry: five flasks A to E, a burette of acid
// over each, a drawn preset of volumes (or temperatures), each flask's reaction time from the
// scene's time table, the pours from the burettes and the shake. One controller shape; the three
// experiments differ in their presets, burette levels, what starts the stopwatch and what the
// blackboard says.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/ck/LabFrame.h"

namespace engine {
class Animator;
class MeshRenderer;
class Renderer;
}  // namespace engine

namespace CK {

class Exp_Object;
class ClockController;
class ColorChange;
class NoteTimeController;

struct Sets {
    std::vector<int> smallSets;  // thiosulphate ml of A..E, then water ml of A..E
    std::string AnimationStateName4Beaker;
};
struct Setss {
    std::vector<int> smallSets;  // acid ml of A..E
};
struct Sett {
    std::vector<engine::Vector3> smallSets;  // per flask: temperature, time (minutes.seconds)
};

struct FlaskTime {
    int Volume = 0;    // ml (or degrees Celsius)
    std::string time;  // "mm:ss", empty until a time row matches
};
struct FlaskDetails : FlaskTime {
    std::string Concen;
};
struct FlaskDetailsHcl : FlaskTime {};
struct FlaskDetailstemp : FlaskTime {};

// The liquid height of a renderer: "_FillAmount" of its first material (larger is lower).
float FillOf(engine::Renderer* r);
void SetFill(engine::Renderer* r, float v);
// "mm:ss" of a minutes.seconds number (1.45 is 01:45, 0.5 is 00:50, 12.05 is 12:05).
std::string TimeConverttoString(float minutesSeconds);
// "mm:ss" to seconds; 0 for a text that is no time.
float ChangetimeTwoInt(const std::string& time);

class ThiosulphateController
    : public Lab::Thin<ThiosulphateController, engine::Behaviour, "ThiosulphateController"> {
  public:
    enum Kind { Concentration = 0, Acid = 1, Temperature = 2 };

    std::vector<engine::Ref<engine::MeshRenderer>> Burette, Flask;
    engine::Ref<Exp_Object> exp_Object;
    engine::Ref<ClockController> clockController;
    std::vector<engine::Vector3> Set_Time;
    engine::Ref<NoteTimeController> noteTimeController;
    std::vector<engine::Ref<ColorChange>> colorChange;

    virtual Kind kind() const = 0;
    // The note-time panel: the scene's, else the one of this experiment's screen panel.
    NoteTimeController* Notes();
    virtual std::array<FlaskTime*, 5> Flasks() = 0;

    void AddHclinBuret(engine::Renderer* Buret, float hightmeasurement);
    void AddWaterinFlask(engine::Renderer* flask, float hightmeasurement);
    // A pour is draining the burettes.
    bool pouring() const { return pouring_; }

  protected:
    void Awake() override;
    // Each flask's time from the time table, keyed by its volume; the colour changers take them.
    void TimesFromTable();
    void GiveColourChangersTheirTimes();
    // The drawn preset's index (a diagnostic and none when the scene lists none).
    int Draw(std::size_t presets);
    void Board(const std::string& text);
    void PlayOnBurettes(const char* state);
    void PlayOnFlasks(const char* state);
    // Drains every burette to `target` over about 3 s (ending early once burette A is there), then
    // completes the engine step.
    engine::Routine Drain(std::vector<float> targets, float doneAbove, float speed, bool snap);
    virtual void AfterDrain() {}
    bool pouring_ = false;

  private:
    engine::Routine LerpFill(engine::Ref<engine::Renderer> r, float target);
};

class EffectofConcController
    : public Lab::Thin<EffectofConcController, ThiosulphateController, "EffectofConcController"> {
  public:
    std::vector<engine::Vector2> FlaskLiquidMearsurment;
    std::vector<Sets> AllSets;
    Sets TakeOneRandomSet;
    FlaskDetails FlaskA, FlaskB, FlackC, FlaskD, FlaskE;
    engine::Ref<engine::GameObject> Orig_blackboard;
    engine::Ref<engine::GameObject> stoptimeHighlet;
    int buretmearsument = 10;
    int doonceshake = 0;

    Kind kind() const override { return Concentration; }
    std::array<FlaskTime*, 5> Flasks() override { return {&FlaskA, &FlaskB, &FlackC, &FlaskD, &FlaskE}; }
    void OnEnable() override;
    void Update() override;
    void SetBuretMeasurement(int i);
    void SetFlaskLiquidFirstTime();
    void FindConc_Time();
    float FindmearsumentValueFlask(int mearsument) const;
    void Pour5mlHclMethod();
    void Shake();
    float Totalvolume();
    std::string Recipe() const;

  protected:
    void AfterDrain() override;
};

class EffectofHclConcController
    : public Lab::Thin<EffectofHclConcController, ThiosulphateController, "EffectofHclConcController"> {
  public:
    std::vector<Setss> AllSets;
    Setss TakeOneRandomSet;
    FlaskDetailsHcl FlaskA, FlaskB, FlackC, FlaskD, FlaskE;
    bool doonce = false;

    Kind kind() const override { return Acid; }
    std::array<FlaskTime*, 5> Flasks() override { return {&FlaskA, &FlaskB, &FlackC, &FlaskD, &FlaskE}; }
    void OnEnable() override;
    void SetBuretMeasurement(int i);
    void StoretimeinFlaskDetails();
    void FindTimeinSetTime() { TimesFromTable(); }
    static float GetBuretMeasurmentvlue(float volume);
    void Pour5mlHclMethod();
    void Shake();
    std::string Recipe() const;

  protected:
    void AfterDrain() override { doonce = true; }
};

class EffectOfTempController
    : public Lab::Thin<EffectOfTempController, ThiosulphateController, "EffectOfTempController"> {
  public:
    std::vector<engine::Ref<engine::Animator>> Splinter;
    std::vector<Sett> AllSets;
    Sett TakeOneRandomSet;
    std::vector<engine::Ref<engine::Component>> TemperatureLabels;
    FlaskDetailstemp FlaskA, FlaskB, FlackC, FlaskD, FlaskE;
    bool pouronetimedone = false;
    bool doonce = false;

    Kind kind() const override { return Temperature; }
    std::array<FlaskTime*, 5> Flasks() override { return {&FlaskA, &FlaskB, &FlackC, &FlaskD, &FlaskE}; }
    void Start() override;
    void StoretimeinFlaskDetails();
    void Pour5mlHclMethod();
    void Shake();

  protected:
    void AfterDrain() override;

  private:
    bool second_ = false;
};

// The burette fillers the scene's clips call, A to E: each sends its experiment's burette k to its
// level (concentration 10 ml, acid the flask's full volume, temperature 5 ml).
class BuretteFiller : public Lab::Thin<BuretteFiller, engine::Behaviour, "BuretteFiller"> {
  public:
    void FillHclInBurrentA() { Fill(0); }
    void FillHclInBurrentB() { Fill(1); }
    void FillHclInBurrentC() { Fill(2); }
    void FillHclInBurrentD() { Fill(3); }
    void FillHclInBurrentE() { Fill(4); }

  protected:
    virtual ThiosulphateController* Controller() const = 0;
    virtual float Level(int k) const = 0;

  private:
    void Fill(int k);
};

class FillHclInBurret : public Lab::Thin<FillHclInBurret, BuretteFiller, "FillHclInBurret"> {
  public:
    engine::Ref<EffectofConcController> effectofConcController;

  protected:
    ThiosulphateController* Controller() const override { return effectofConcController.get(); }
    float Level(int) const override { return 0.215f; }
};

class FillHCLinBurret1_2 : public Lab::Thin<FillHCLinBurret1_2, BuretteFiller, "FillHCLinBurret1_2"> {
  public:
    engine::Ref<EffectofHclConcController> effectofHclConcController;

  protected:
    ThiosulphateController* Controller() const override { return effectofHclConcController.get(); }
    float Level(int k) const override;
};

class FillHCLinBuretinTemp : public Lab::Thin<FillHCLinBuretinTemp, BuretteFiller, "FillHCLinBuretinTemp"> {
  public:
    engine::Ref<EffectOfTempController> effectOfTempController;

  protected:
    ThiosulphateController* Controller() const override { return effectOfTempController.get(); }
    float Level(int) const override { return 0.28f; }
};

// The flasks' first fill (the thiosulphate poured in) and the water top-up, by animation events.
class Firsttime_fillFlask : public Lab::Thin<Firsttime_fillFlask, engine::Behaviour, "Firsttime_fillFlask"> {
  public:
    engine::Ref<EffectofConcController> effectofConcController;
    engine::Ref<EffectofHclConcController> effectofHclConcController;
    engine::Ref<EffectOfTempController> effectOfTempController;
    void FillFlaskA() { Fill(0); }
    void FillFlaskB() { Fill(1); }
    void FillFlaskC() { Fill(2); }
    void FillFlaskD() { Fill(3); }
    void FillFlaskE() { Fill(4); }

  private:
    void Fill(int k);
};

// Holds a liquid at a level the scene's clips choose (`aa` .. `ae`, or `af` by the flasks' total).
class Changetheliquidlevel
    : public Lab::Thin<Changetheliquidlevel, engine::Behaviour, "Changetheliquidlevel"> {
  public:
    float value = 0;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<EffectofConcController> effectofConcController;
    void Update() override;
    void aa() { value = 0.2f; }
    void ab() { value = 0.23f; }
    void ac() { value = 0.26f; }
    void ad() { value = 0.29f; }
    void ae() { value = 0.32f; }
    void af();
};

class FillingWaterinNa2 : public Lab::Thin<FillingWaterinNa2, engine::Behaviour, "FillingWaterinNa2"> {
  public:
    engine::Ref<EffectofConcController> effectofConcController;
    int a = 0;
    float mearsument = 0;
    void FillWaterinFlaskA() { Fill(0); }
    void FillWaterinFlaskB() { Fill(1); }
    void FillWaterinFlaskC() { Fill(2); }
    void FillWaterinFlaskD() { Fill(3); }
    void FillWaterinFlaskE() { Fill(4); }

  private:
    void Fill(int k);
};

}  // namespace CK
