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

namespace Magnetic {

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

    void Update() override;
    void compassmove(int i);

  private:
    int movedTo_ = -1;
};

}  // namespace Magnetic
