#pragma once
// The current button and the screen controls of the circuit benches: ButtonController on each bench
// shows and hides its current flow and relays the controls as bus events; the screen-side relays
// find the bench of the experiment on show and call its ButtonController.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/PointerEventData.h"
#include "experiments/physics/magnetic/LabFrame.h"

namespace engine {
class Component;
}

namespace Magnetic {

class CircuitBench;

class ButtonController : public Lab::Thin<ButtonController, engine::Behaviour, "ButtonController"> {
  public:
    bool donce = false, doncecircular = false, doncesolenoid = false, dooncetoroid = false,
         dooncecurrentcarry = false;
    std::string text;  // "Show Current" or "Hide Current"

    void Update() override;
    void showarrow() { Toggle(true); }
    void offarrow() { Toggle(false); }
    void Tap() { EventManager::TriggerEvent("hand_anim", std::string("Tap")); }
    void ResistanceMove() { EventManager::TriggerEvent("Resistancemove", std::string("resistancemove")); }
    void ResistanceTap() { EventManager::TriggerEvent("Resistancetap", std::string("resistancetap")); }
    void noofcoil(const std::string& turns) { EventManager::TriggerEvent("No_Coil", turns); }
    void MagnetSize(const std::string& size) { EventManager::TriggerEvent("MagnetSize", size); }

  private:
    void Toggle(bool fromShow);
    void CountTourStep();
};

// The screen-side relays: each finds the experiment on show (the last shown activity of "Main") and
// calls the ButtonController on its bench (child 0).
class Relay : public Lab::Thin<Relay, engine::Behaviour, "Relay"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> activities;
    engine::Ref<engine::GameObject> activedExperiment;
    void Start() override;

  protected:
    ButtonController* Bench();
};

class CurrentFlow : public Lab::Thin<CurrentFlow, Relay, "CurrentFlow"> {
  public:
    bool pressed = false;
    engine::Ref<engine::Component> text;
    void Update() override;
    void showarrow();
    void currentflowOn();
    void currentflowOff();
};

class TapScript : public Lab::Thin<TapScript, Relay, "TapScript"> {
  public:
    void tap();
};

// On the rheostat slider: its drag moves the contact ("Resistancemove"), its release lets go
// ("Resistancetap").
class ResistanceGamobjectMove : public Lab::Thin<ResistanceGamobjectMove, Relay, "ResistanceGamobjectMove">,
                                public engine::IPointerUpHandler {
  public:
    void Move();
    void tap();
    void OnPointerUp(engine::PointerEventData&) override { tap(); }
};

class SliderNo4Magnet : public Lab::Thin<SliderNo4Magnet, Relay, "SliderNo4Magnet"> {
  public:
    engine::Ref<engine::Component> text;
    bool toogle = false;
    void MagnetUp();
    void Magnetdown();
    void Magsizetoogle();

  private:
    void Send(const char* size, const char* caption);
};

// The number-of-turns slider: rests at 0, 0.5 and 1 (low, medium, high).
class SliderSnapScript : public Lab::Thin<SliderSnapScript, Relay, "SliderSnapScript">,
                         public engine::IPointerUpHandler {
  public:
    void OnPointerUp(engine::PointerEventData&) override { enddrag(); }
    engine::Ref<engine::Component> text;
    void Update() override;
    void enddrag();
    void upp();
    void downn();
    void prees();

  private:
    void Send();
};

// Where a released turns slider rests.
float SnapTurns(float value);
// The caption of a turns value ("" for a value between the resting ones).
const char* TurnsCaption(float value);
// The next value of the turns bubble: 0 becomes 1, any other value 0.5 less.
float PressTurns(float value);

}  // namespace Magnetic
