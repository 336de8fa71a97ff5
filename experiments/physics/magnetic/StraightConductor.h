#pragma once
// The straight conductor bench: a vertical wire through a cardboard sheet, with its circuit (wire,
// plug key, battery holder, rheostat), ammeter, bulb, iron filings, compass and right-hand-rule hand;
// its guided steps in the tour; the bench compass and the hand's labels.
#include <any>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/magnetic/Bench.h"

namespace engine {
class Material;
}

namespace Magnetic {

class MeasurementComponent;
class BatteryInteraction;

inline constexpr const char* kStraightConductorConclusion =
    "The magnetic Field produced by a straight wire is circular in nature. The magnetic field produced by "
    "a given current in the conductor decreases as the distance of the point of interest from the wire "
    "increases and vice-versa.";

class StraightConductorController
    : public Lab::Thin<StraightConductorController, CircuitBench, "StraightConductorController"> {
  public:
    std::vector<engine::Ref<MeasurementComponent>> measurementComponent;
    std::vector<engine::Ref<kit::InteractiveObjectTrigger>> refObjects;
    std::vector<engine::Ref<engine::GameObject>> Objects;
    float scaledValue = 0;
    engine::Ref<engine::GameObject> Diablewire, Cyilender, rod, Ammeterneedle, Led, Plane, Carboard, Tap_hand,
        HandRule, Compass, Compassneedle;
    bool rightside = false;
    float timeElapsedTap = 0, lerpDurationTap = 2;
    bool TapStart = false;
    bool HandTapeventt = false;
    bool doonce = false, doonceresistance = false, doonceHandTap = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    int Volts() const override;
    void ShowMarker(bool shown) override;
    void DirectionClicked(bool fromShow) override { currentdirectionclicked = fromShow; }

    virtual void controllerevent(const std::any& text);
    virtual void buttonevent(const std::any&);
    void batteryevent(const std::any& name);
    void Compassevent(const std::any& text);
    void HandTapevent(const std::any&);
    void Resistancetapevent(const std::any&);
    void Resistancemoveevent(const std::any&);
    void Handruleevent(const std::string& text);
    void countinstraught() { CountIn(); }
    void reset();
    void ConclutionMe();
    void disablewire() { kit::Show(Diablewire.get(), false); }

    // The compass is on the board and the needle follows the field (used by the compass probes).
    void CompassNeedleStep();

  protected:
    // What the benches that follow this one's pattern change (the circular coil).
    // The circuit is switched on.
    virtual bool Closed() const { return KeyClosed(); }
    // The switch whose LED goes on and off with the current.
    virtual Ledon* KeyLedon() const;
    // The filings' rings moved a fraction f toward their targets.
    virtual void MoveRings(engine::Material* plane, float f);
    // The compass needle's target from the field's deflection a0 at the station's full deflection m.
    virtual float CompassTarget(float a0, float) const { return a0; }
    // Every kind of bench action the conclusion waits for has happened.
    virtual bool AllGates() const;
    virtual const char* ConclusionHeading() const { return kStraightConductor; }
    virtual const char* ConclusionText() const { return kStraightConductorConclusion; }
    virtual float ConclusionDelay() const { return 0.1f; }
    float compassOnSeconds = 2.25f;

  private:
    void CurrentStep();
    void FilingsStep();
    engine::Routine CloseKeyLater(engine::Ref<engine::GameObject> part);
    engine::Routine FlowOnLater();
    engine::Routine TapHand();
    engine::Routine CompassOnLater();
    engine::Routine CompassDialOffLater();
    engine::Routine ConclusionLater();
    engine::Routine DisableWireLater();
    engine::Coroutine compassRoutine_;
    bool compassOffSent_ = false;
};

// The bench compass: a click places or removes it ("compass" "on" / "off") once its animation has
// run, while the current button shows.
class CompassInteractionScriptStraightConductor
    : public Lab::Thin<CompassInteractionScriptStraightConductor, engine::Behaviour,
                       "CompassInteractionScriptStraightConductor"> {
  public:
    bool toggle = false, toggleState = false;
    std::string animationTrigger, animationTrigger2;
    engine::Ref<engine::GameObject> parent;

    void Start() override;
    void OnMouseDown() override { Interact(std::string(gameObject()->name)); }
    void Interact(const std::any& name);

    // Called by the compass's animations on the solenoid's bench (`parent`): where the compass is.
    void setcompassonBoard();
    void setcompassoffBoard();
    void rightmove() { Moved(false, true, false); }
    void leftmove() { Moved(false, false, true); }
    void rightmoveleftoff() { Moved(true, false, false); }
    void insidesole();

  protected:
    // The click has reached a compass whose animation has run: placed or removed.
    virtual void Toggle();

  private:
    void Moved(bool inside, bool right, bool left);
};

// The labels of the right-hand-rule hand: shown with the lab's labels once the hand's animation has run.
class handlabel : public Lab::Thin<handlabel, engine::Behaviour, "handlabel"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> labels;
    void Update() override;
};

// The straight conductor's guided steps in the tour: the current arrows, the compass to station 8,
// the battery, the rheostat, the tap; then the experiment's end of tour.
class StraigtIntruction : public Lab::Thin<StraigtIntruction, GuidedSteps, "StraigtIntruction"> {
  public:
    engine::Ref<engine::GameObject> showarrow, Experimentinstruction, CompassMove_, batteries,
        Resistanceslider, Tap, Observation;
    bool oneee = false, oncemore = false, oncemore1 = false, oncet = false, oncemore2 = false, once = false;

    void Update() override;
    // Left before its last step's timed hiding (routines halt with the experiment), the observation
    // prompt goes with it rather than stay over the next experiment's bubbles.
    void OnDisable() override { magic(); }
    void case2();
    void case3();
    void magic() { kit::Show(Observation.get(), false); }
    void end();

  protected:
    // A coil's tour asks for the number of turns after the battery: the step at which it does (0 for
    // none), its hint (3 s after the battery) and the frames of that step.
    virtual int TurnsStep() const { return 0; }
    virtual void TurnsHint() {}
    virtual void TurnsStepFrame() {}
};

}  // namespace Magnetic
