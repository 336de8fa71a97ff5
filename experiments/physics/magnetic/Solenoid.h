#pragma once
// The solenoid bench: the circular coil's pattern with a long coil (three numbers of turns), field
// arrows that show while the current flows, and a soft-iron cylinder that slides into the coil to make
// an electromagnet; and its guided steps in the tour.
#include <any>
#include <string>
#include <vector>

#include "experiments/physics/magnetic/CircularCoil.h"

namespace Magnetic {

inline constexpr const char* kSolenoidConclusion =
    "A strong magnetic field produced inside a solenoid can be used to magnetise a piece of magnetic "
    "material, like soft iron, when placed inside the coil. The magnet so formed is called an "
    "electromagnet.";

// The field arrows' "_Float3" at a turns setting and current.
inline float ArrowStrength(float turns, float amperes) { return (turns + 1) + (amperes + 2); }

class SolenoidController
    : public Lab::Thin<SolenoidController, CircularLoopController, "SolenoidController"> {
  public:
    engine::Ref<engine::GameObject> LedOnScrptGameOb, Metallic_Cylinder;
    std::vector<engine::Ref<engine::GameObject>> M_F_Arrow;
    bool click = false;  // the cylinder is in the coil
    bool CreateMagnaticeventt = false, dooncecreatemagnetic = false;
    bool rightmove = false, inside = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void controllerevent(const std::any& text) override;
    void buttonevent(const std::any&) override;
    void CreateMagnaticevent(const std::any&);

  protected:
    Ledon* KeyLedon() const override;
    bool AllGates() const override;
    const char* ConclusionHeading() const override { return kSolenoid; }
    const char* ConclusionText() const override { return kSolenoidConclusion; }
};

// The solenoid's guided steps: the arrows, the compass to station 8, the battery, the turns, the
// rheostat, the electromagnet; then the experiment's end of tour.
class SolenoidInstruction : public Lab::Thin<SolenoidInstruction, GuidedSteps, "SolenoidInstruction"> {
  public:
    engine::Ref<engine::GameObject> showarrow, Experimentinstruction, CompassMove_, batteries,
        Resistanceslider, Nofturns, createelectromagnet;
    bool oneee = false, oncemore = false, oncemore1 = false, oncemore2 = false, oncemore4 = false,
         once = false;

    void Update() override;
};

}  // namespace Magnetic
