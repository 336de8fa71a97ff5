#pragma once
// The circular coil bench: the straight conductor's pattern with a coil upright through the
// cardboard, three numbers of turns, its own key and the rings and compass by the turns; and its
// guided steps in the tour (one more than the straight conductor's: the number of turns).
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "experiments/physics/magnetic/StraightConductor.h"

namespace Magnetic {

inline constexpr const char* kCircularCoilConclusion =
    "The magnetic field produced by a current-carrying circular coil on a plane perpendicular and passing "
    "through its centre is in the form of concentric circles. The strength of the field depends upon the "
    "voltage supply,no. of turns and resistance of the circuit.";

// The filings' level of the coil at a voltage and normalised current.
float CoilRingLevel(int volts, float n);
// The four ring targets of the coil ("_Rings", "_3_4_Rings", "_2_3_Rings", "_1_to_2_Rings").
bool CoilRingTargets(int volts, float s, float out[4]);
// The compass needle's target for a turns setting: fewer turns pull it 5.5 or 8 degrees toward zero
// (away from it at a station of full deflection 225); none for another setting.
std::optional<float> TurnsTarget(float a0, float turns, float m);

class CircularLoopController
    : public Lab::Thin<CircularLoopController, StraightConductorController, "CircularLoopController"> {
  public:
    bool keyclosed = false;
    std::vector<engine::Ref<engine::GameObject>> Coils;
    float coilstrenght = 0.9f;
    float a = 0, b = 0;
    engine::Ref<engine::GameObject> Coil, DisableCoil;
    bool No_Coileventt = false, dooncenoofturn = false;

    CircularLoopController();
    void Awake() override;
    int Volts() const override;
    void controllerevent(const std::any& text) override;
    void buttonevent(const std::any&) override;
    void No_Coilevent(const std::any& turns);

  protected:
    bool Closed() const override { return keyclosed; }
    Ledon* KeyLedon() const override;
    void MoveRings(engine::Material* plane, float f) override;
    float CompassTarget(float a0, float m) const override;
    bool AllGates() const override { return StraightConductorController::AllGates() && No_Coileventt; }
    const char* ConclusionHeading() const override { return kCircularCoil; }
    const char* ConclusionText() const override { return kCircularCoilConclusion; }
    float ConclusionDelay() const override { return 2; }

  private:
    engine::Routine CloseLater();
    engine::Routine HideLater(engine::Ref<engine::GameObject> go);
};

// The circular coil's guided steps: the straight conductor's (the arrows, the compass to station 8,
// the battery, the rheostat, the tap, then the experiment's end of tour) with the number of turns
// after the battery.
class CircularloopInstruction
    : public Lab::Thin<CircularloopInstruction, StraigtIntruction, "CircularloopInstruction"> {
  public:
    engine::Ref<engine::GameObject> Nofturns;
    bool oncemore3 = false;

    void case4() { case3(); }  // the rheostat, after the turns
    void magicStep() { magic(); }

  protected:
    int TurnsStep() const override { return 4; }
    void TurnsHint() override;
    void TurnsStepFrame() override;
};

}  // namespace Magnetic
