#pragma once
// What the magnet lab's five circuit benches share: the screen controls by their place under
// "UIManager", the wire material rule, the electrics (current, ammeter needle, flow pace, filings
// rings), the bench controller's common state, the guided-steps counter, and the small parts of the
// benches (battery, voltage holders, the plug key, switches).
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/magnetic/LabFrame.h"

namespace engine {
class Slider;
class Animator;
}  // namespace engine

namespace Magnetic {

// ---- scene shape ----

// Child path under the panel root (child 0 of the scene object "UIManager"): UiPath({3, 4}) is
// UIManager/0/3/4. A missing object is logged once by its path and gives null.
engine::GameObject* UiPath(std::initializer_list<int> path);
// The slider on the object at a child path under `go` (or on `go` itself for an empty path).
engine::Slider* SliderAt(engine::GameObject* go, std::initializer_list<int> path);
// Screen controls of the benches, by their place.
engine::GameObject* TapButton();      // 3/3
engine::GameObject* CurrentButton();  // 3/4
engine::GameObject* CompassSlider();  // 3/13
engine::GameObject* RheostatGroup();  // 14
// The lab's activities, as the activity switch on "Main" holds them.
std::vector<engine::Ref<engine::GameObject>> LabActivities();
// Shown to the student: the object and all its parents active.
bool Shown(engine::GameObject* go);

// ---- numbers ----

// 100 x to the nearest whole number, halves to the even one, divided by 100.
float Round2(float x);
// The current in amperes at a supply voltage: V / 10 while the rheostat is hidden, else V / R with
// R = 20 x, x = (slider + 0.2936) / 0.5872 within 0.1..1 to two decimals. A voltage other than 0, 3,
// 6, 9 or 12 gives no value (the reading stays).
bool CurrentFor(int volts, bool rheostatShown, float slider, float* amperes);
// The ammeter needle's angle: 10 I - 47 degrees (-47 at no current).
float AmmeterAngle(float amperes);
// The wires' flow pace at a normalised rheostat position.
float FlowSpeed(float p);
// The filings' ring level at a normalised current.
float RingLevel(float n);
// The four ring targets ("_Rings", "_3_4_Rings", "_2_3_Rings", "_1_to_2_Rings") at a voltage and
// level; false at other voltages.
bool RingTargets(int volts, float s, float out[4]);

// ---- the wire material rule ----

// "_Speed" and "_onoff" go to a wire's third material when it has exactly three, else its first.
void SetWireFloat(engine::GameObject* wire, const std::string& property, float value);
// The wire's value of that property as the rule writes it (0 without a material).
float WireFloat(engine::GameObject* wire, const std::string& property);
void SetDrawn(engine::GameObject* go, bool drawn);
void Play(engine::GameObject* go, const std::string& state);
// The object's animator has run its current state through (normalised time above 1).
bool AnimationDone(engine::GameObject* go);

// ---- guided steps ----

// The counter of an experiment's guided steps (one per experiment, on its activity object).
class GuidedSteps : public Lab::Thin<GuidedSteps, engine::Behaviour, "GuidedSteps"> {
  public:
    int count = 0;

  protected:
    // The steps every bench's tour shares. The arrows done: the bubble goes, the compass hint comes.
    void ArrowsStep(engine::GameObject* showarrow, engine::GameObject* instructions,
                    engine::GameObject* compassMove, bool* once, int station = 8);
    // The tap hint with the observation prompt; the tap's own count is the bench's.
    void TapStep(engine::GameObject* tap, engine::GameObject* observation, bool* once);
    // `step` once, `seconds` later.
    void Later(float seconds, bool* once, std::function<void()> step);
    // The experiment's demonstration has ended.
    void EndTour();

  private:
    engine::Routine After(float seconds, std::function<void()> step);
};
GuidedSteps* GuidedStepsOf(engine::GameObject* activity);
// Replaces the actions of the button at a child path of a hint by one.
void RebindButton(engine::GameObject* holder, std::initializer_list<int> path, std::function<void()> action);
// The compass hint (its child 3): its button moves the compass to station 8.
void ShowCompassHint(engine::GameObject* compassMove, int station = 8);
// The battery hint over the cell named "battery" of the activity's bench; its button puts the cell in
// and counts the step once (unless the cell counted it itself).
void ShowBatteryHint(GuidedSteps* steps, engine::GameObject* batteries, engine::GameObject* compassMove);
// The rheostat hint (its child 2): its button lets the rheostat go.
void ShowRheostatHint(engine::GameObject* rheostatHint);
// The tap hint: its button taps the cardboard.
void ShowTapHint(engine::GameObject* tap);

// ---- the bench controller ----

// What the five circuit benches' controllers have in common; each bench's controller derives from
// it. ButtonController and the battery part reach the bench through it.
class CircuitBench : public Lab::Thin<CircuitBench, engine::Behaviour, "CircuitBench"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> WiresMat, allwires, leftsidewire, leftsidewire3V;
    std::vector<engine::Ref<engine::GameObject>> batterys;  // [0] the holder, [1..4] the cells
    engine::Ref<engine::GameObject> Plug;
    engine::Ref<engine::GameObject> Ui_Compass, Ui_CompassNeedle, UI_AmmeterImage, UI_AmmeterNeedleImage;
    float ammetervalue = 0;
    float currentresistancevalue = 0;
    float min = 0, max = 0;
    bool compassonboard = false;
    bool controllereventt = false, buttoneventt = false, batteryeventt = false;
    bool Resistancetapeventt = false, Resistancemoveeventt = false;
    bool end = false;
    bool currentdirectionclicked = false;

    // The supply voltage.
    virtual int Volts() const = 0;
    // The bench's flow marker (current cylinder, arrow) shown or hidden with the wires' flow.
    virtual void ShowMarker(bool shown) = 0;
    // The current button was used (by its show or its hide half).
    virtual void DirectionClicked(bool) { currentdirectionclicked = true; }
    // The guided steps' count, as the battery hint raises it.
    void CountIn();
    // The key of the plug is closed.
    bool KeyClosed() const;
    // Shows a wire set: WiresMat becomes a copy of it and only its wires are drawn.
    void ShowWires(const std::vector<engine::Ref<engine::GameObject>>& set);
    // The flow of the shown wires ("_onoff" of the first wire of WiresMat, by the material rule).
    bool FlowShown() const;
    void SetFlow(const std::vector<engine::Ref<engine::GameObject>>& wires, bool on);
    // Unless the current flows to the right, the shown wires start with their first material's flow
    // reversed ("_Speed" -1; a three-material wire's pace is its third material's).
    void SeCurrentFlowtoLeft(bool rightside);
    // The battery holder's answer to a click on its element `name`: the holder empties (its wires
    // become those of an empty holder) or the next cell goes in (the cells' wires); each step leaves
    // only the next cell and the holder clickable.
    enum class HolderStep { None, Emptied, CellIn };
    HolderStep BatteryStep(const std::string& name);

  protected:
    // The screen dials by their places (16, 16/0, 22, 22/0).
    void FindDials();
};

// ---- bench parts ----

// The plug key: `key` is the circuit switched on.
class Ledon : public Lab::Thin<Ledon, engine::Behaviour, "Ledon"> {
  public:
    bool key = false;
    engine::Ref<engine::GameObject> Led;
    void ledonn() { key = true; }
    // The LED off: the plug stays in, so the key stays closed (a bench reads no current without it).
    void ledoff() {}
};

// The supply voltage holder of a bench (all but the straight conductor's).
class SetCurrentVoltage : public Lab::Thin<SetCurrentVoltage, engine::Behaviour, "SetCurrentVoltage"> {
  public:
    int currentVoltageValue = 0;
    void Start() override { currentVoltageValue = 12; }
};

// A battery element's voltage: the straight conductor's measurement component, else the holder on
// `Parent`.
class SetBatteryVolt : public Lab::Thin<SetBatteryVolt, engine::Behaviour, "SetBatteryVolt"> {
  public:
    engine::Ref<engine::GameObject> magnaticFieldCommon, Parent;
    int voltzero = 0, volt = 0;
    void setvolt0() { Set(voltzero, 0); }
    void setvolt12() { Set(volt, volt); }

  private:
    void Set(int measured, int held);
};

// A battery part: its click (or "interact" naming it) raises "battery" while the current button
// shows; in the tour the part named "battery" counts the bench's guided step once.
class BatteryInteraction : public Lab::Thin<BatteryInteraction, engine::Behaviour, "BatteryInteraction"> {
  public:
    bool doonce = false;
    void Start() override;
    void OnMouseDown() override;
    void Interact(const std::any& name);
};

class Reverse_battery : public Lab::Thin<Reverse_battery, engine::Behaviour, "Reverse_battery"> {
  public:
    std::string nextaction;
    void Start() override;
    void OnMouseDown() override { Interact(gameObject()->name); }
    void Interact(const std::any&) { EventManager::TriggerEvent("controller", nextaction); }
};

class CheckCurr_Flow : public Lab::Thin<CheckCurr_Flow, engine::Behaviour, "CheckCurr_Flow"> {
  public:
    bool click = false;
    void ShowHand();
};

class VerticalRod : public Lab::Thin<VerticalRod, engine::Behaviour, "VerticalRod"> {
  public:
    bool click = false, click1 = false;
    void ShowHand();
    void ShowHand1();
};

class CoperWire : public Lab::Thin<CoperWire, engine::Behaviour, "CoperWire"> {
  public:
    void on();
    void off();
    void on1();
    void off1() { on1(); }
};

class ReverseBat : public Lab::Thin<ReverseBat, engine::Behaviour, "ReverseBat"> {
  public:
    bool pressed = false;
    void tap();
    void currentLeft();
    void currentRight() {}
};

class NeedleMove : public Lab::Thin<NeedleMove, engine::Behaviour, "NeedleMove"> {
  public:
    engine::Ref<engine::GameObject> AmmeterNeedle;
    void needlemove() { Play(AmmeterNeedle.get(), "NeedleAnim"); }
};

class PlaneMatChange : public Lab::Thin<PlaneMatChange, engine::Behaviour, "PlaneMatChange"> {
  public:
    engine::Ref<engine::GameObject> Plane, ps;
    int index = 0;
    bool start = false;
    float timeElapsed = 0, lerpDuration = 10;
    void planeironmat();
    void pplay();
    void Update() override;
};

// Scene components without behaviour.
class ButtonInteractionScript
    : public Lab::Thin<ButtonInteractionScript, engine::Behaviour, "ButtonInteractionScript"> {};
class PlayEffect : public Lab::Thin<PlayEffect, engine::Behaviour, "PlayEffect"> {};
class SetmagOnStand : public Lab::Thin<SetmagOnStand, engine::Behaviour, "SetmagOnStand"> {};
class TapButtonOn : public Lab::Thin<TapButtonOn, engine::Behaviour, "TapButtonOn"> {};

}  // namespace Magnetic
