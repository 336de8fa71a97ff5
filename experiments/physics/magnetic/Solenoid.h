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
    bool rightmove = false, leftmove = false, inside = false;  // where the clickable compass stands

    void Awake() override;
    void Start() override;
    void Update() override;
    void controllerevent(const std::any& text) override;
    void buttonevent(const std::any&) override;
    void CreateMagnaticevent(const std::any&);

  protected:
    // What the toroid's bench changes: its ring in place of the soft-iron cylinder, on its own button
    // and event; its one field arrow without a strength.
    virtual const char* MagnetEvent() const { return "CreateMag_Button"; }
    virtual const char* MagnetArgument() const { return "createMangnat"; }
    virtual engine::GameObject* MagnetButton() const;
    virtual bool MagnetPress();  // the press acted (and counts in the tour)
    virtual bool ArrowsHaveStrength() const { return true; }
    Ledon* KeyLedon() const override;
    bool AllGates() const override;
    const char* ConclusionHeading() const override { return kSolenoid; }
    const char* ConclusionText() const override { return kSolenoidConclusion; }
};

// The solenoid's guided steps: the arrows, the compass to station 8, the battery, the turns, the
// rheostat, the electromagnet; then the experiment's end of tour.
class SolenoidInstruction : public Lab::Thin<SolenoidInstruction, GuidedSteps, "SolenoidInstruction"> {
  public:
    int compassStation = 8;                        // the tour's compass station
    const char* magnetEvent = "CreateMag_Button";  // the last hint's event
    const char* magnetArgument = "createMangnat";
    engine::Ref<engine::GameObject> showarrow, Experimentinstruction, CompassMove_, batteries,
        Resistanceslider, Nofturns, createelectromagnet;
    bool oneee = false, oncemore = false, oncemore1 = false, oncemore2 = false, oncemore4 = false,
         once = false;

    void Update() override;
};

inline constexpr const char* kToroidConclusion =
    "The magnetic field produced by a current-carrying toroid having nearby turns exists only inside it. It "
    "is "
    "parallel to the circumference of the toroid.";

class ToroidController : public Lab::Thin<ToroidController, SolenoidController, "ToroidController"> {
  public:
    engine::Ref<engine::GameObject> Metalic_Ring, disablemetalicring;
    bool metalicringIN = false;

    void Awake() override;
    void Start() override;

  protected:
    const char* MagnetEvent() const override { return "Metalic_Ring_Button"; }
    const char* MagnetArgument() const override { return "MetalicRing"; }
    engine::GameObject* MagnetButton() const override;
    bool MagnetPress() override;
    bool ArrowsHaveStrength() const override { return false; }
    // Stations 1 to 6 lie outside the toroid's field: the needle stays at 0 there.
    float CompassTarget(float a0, float m) const override;
    const char* ConclusionHeading() const override { return kToroid; }
    const char* ConclusionText() const override { return kToroidConclusion; }
};

class toroidinstruction : public Lab::Thin<toroidinstruction, SolenoidInstruction, "toroidinstruction"> {
  public:
    toroidinstruction() {
        compassStation = 14;
        magnetEvent = "Metalic_Ring_Button";
        magnetArgument = "MetalicRing";
    }
};

}  // namespace Magnetic
