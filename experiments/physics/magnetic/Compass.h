#pragma once
// The compass probes of the field benches: the compass position slider sends the chosen station to
// the experiment on show, whose station component puts the compass there and tells the bench how
// far the needle turns at that station (currentmax).
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/magnetic/LabFrame.h"
#include "experiments/physics/magnetic/StraightConductor.h"

namespace Magnetic {

class SolenoidController;

// The needle's full deflection (degrees) at a station of a bench; none off the board (station 0)
// and beyond the bench's last station.
enum class StationTable { StraightConductor, CircularCoil, Solenoid, Toroid };
std::optional<float> StationDeflection(StationTable table, int station);
// The last station of a bench (8, or 14 for the toroid).
int LastStation(StationTable table);

// On the compass position slider.
class CompassMovement : public Lab::Thin<CompassMovement, engine::Behaviour, "CompassMovement"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> activities;
    engine::Ref<engine::GameObject> activedExperiment;
    std::vector<engine::Ref<engine::GameObject>> forfivepoint, foreightpoint, forfiftinepoint;

    void Start() override;
    void Update() override;
    // The slider's value, cut toward zero, to the experiment on show.
    void tap();
    // The slider to station i, and i to the experiment on show (the tours' compass step).
    void tap1(int i);

  private:
    void Send(int station);
};

// The stations of the straight conductor and the circular coil, on the bench beside its controller.
class CompassMovementScript
    : public Lab::Thin<CompassMovementScript, engine::Behaviour, "CompassMovementScript"> {
  public:
    engine::Ref<engine::GameObject> Compass;
    int iv = 0;
    std::vector<engine::Ref<engine::GameObject>> position;
    float currentmax = 0;
    bool doonce = false, doonceCircularloop = false;
    bool amin = false;  // the toroid's station lies where its field turns the needle (7 to 14)

    void Update() override;
    void compassmove(int i);

  private:
    int movedTo_ = -1;
};

// The clickable compass of the solenoid and the toroid: placed and removed by a click; on the
// toroid's bench (`Toroid`) by the ring's own states while the metallic ring is in.
class CompassInteractionScript
    : public Lab::Thin<CompassInteractionScript, CompassInteractionScriptStraightConductor,
                       "CompassInteractionScript"> {
  public:
    bool toggle1 = false, toggleState1 = false;
    engine::Ref<engine::GameObject> Toroid;

  protected:
    void Toggle() override;
};

// A needle that follows the field of a coil: it turns toward where the field points at the compass
// (`target_h` beside the right end of the coil, `target_h1` the left), as fast as the current and the
// coil's turns (`i`: 8, 9 or 10 degrees a second per ampere) let it, once the circuit has been
// switched on. The solenoid's; the toroid's (CompassMoveToroid) follows its ring while inside it.
class CompassMove : public Lab::Thin<CompassMove, engine::Behaviour, "CompassMove"> {
  public:
    engine::Ref<Ledon> ledon;
    engine::Ref<engine::GameObject> Parent, target_h, target_h1;
    int i = 8;

    void Update() override;

  protected:
    // The coil names of the three numbers of turns (low, medium, high).
    virtual const char* CoilName(int turns) const;
    // The needle's step once the circuit is on.
    virtual void Follow(SolenoidController* bench);
    // Turns the needle toward looking along d, by the frame's share of its speed.
    void TurnAlong(engine::Vector3 d, float amperes);
    void Rest();
};

class CompassMoveToroid : public Lab::Thin<CompassMoveToroid, CompassMove, "CompassMoveToroid"> {
  public:
    bool intoroid = false;  // the compass stands inside the toroid (the toroid's animations say)

  protected:
    const char* CoilName(int turns) const override;
    void Follow(SolenoidController* bench) override;
};

// Called by the toroid's compass animations.
class SetCompassinToroid : public Lab::Thin<SetCompassinToroid, engine::Behaviour, "SetCompassinToroid"> {
  public:
    engine::Ref<engine::GameObject> CompassNeedle, Parent;
    void SetinToroid() { Set(true); }
    void SetoutToroid() { Set(false); }
    void offuicompass() { Dial(false); }
    void onuicompass() { Dial(true); }

  private:
    void Set(bool in);
    void Dial(bool shown);
};

// Turns a rotation toward another by at most maxDegrees.
engine::Quaternion RotateTowards(engine::Quaternion from, engine::Quaternion to, float maxDegrees);

}  // namespace Magnetic
