#pragma once
// The metre bridge: the resistance box's total R in one gap, a coil of resistance X (drawn between 2
// and 10 ohm when the bench opens, and again when the gaps are swapped) in the other, or two or three
// such coils joined in series or in parallel. The galvanometer reads left - l (left + right) / 100
// for the jockey at l cm from the wire's left end, 0 at the balance point, its swing in proportion
// to the supply. The plug key goes in (2 s) before the jockey can be taken; the jockey on the wire
// follows its slider. Swapping the gaps takes the key out and the jockey off again.
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/current_electricity/LabFrame.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace CurrentElectricity {

class AddWireinCiircut;

class MeterBridge_Controller
    : public Lab::Thin<MeterBridge_Controller, engine::Behaviour, "MeterBridge_Controller"> {
  public:
    engine::Ref<engine::GameObject> Jockey, Jockey1;
    engine::Ref<engine::Button> jockeyPosition;
    engine::Ref<engine::Slider> JockeySlider;
    // The swap: the box and the coil change gaps (their local x); the key goes back to "Default".
    engine::Ref<engine::Button> SwitchR_X, VoltageChange;
    engine::Ref<engine::GameObject> ResistanceBox, UnknownWire, BridgeKey;
    float leftGapX = -0.22f, rightGapX = 0.22f;
    bool boxInLeftGap = true;
    // The supply (V): the galvanometer swings in proportion to it; at `restingSupply` it reads the
    // bridge's difference in ohms.
    engine::Ref<engine::Slider> VoltageSlider;
    float restingSupply = 2;
    // The series and parallel wires chosen in the gap, if the bench has the choice.
    engine::Ref<AddWireinCiircut> Wirecount;
    // The coil's wire for the resistivity experiment: its material, its diameter (what the screw
    // gauge reads) and the label giving its length, which follows from the coil's X.
    std::string coilMaterial = "Iron";
    float wireDiameterMm = 0.25f;
    engine::Ref<engine::Component> LengthText;
    // The connecting wires: dull with the key out, bright once it is in.
    std::vector<engine::Ref<engine::GameObject>> wires;
    engine::Color WireOn{0.2f, 0.3f, 0.95f, 1}, Wireoff{0.35f, 0.36f, 0.45f, 1};
    engine::Ref<engine::Component> ResistanceText;
    float ResistanceInwire = 0;
    float R1 = 0, Divisions = 0, constant = 0, DeflectionNeedle = 0;
    // Where the jockey stands on the wire: its local x at 0 cm and at 100 cm.
    float wireStartX = -0.5f, wireEndX = 0.5f;
    // The draw of X: a fixed seed gives the same coil every time (a walk that knows its balance
    // point); 0 draws afresh.
    int seed = 0;
    bool keyIn = false;

    void OnEnable() override;
    void Start() override;
    void Update() override;

    void EnableJockey();
    // The key pressed: its animation, then after 2 s the jockey can be taken.
    void EnableKey(engine::GameObject* key);
    void ChangeShapeJockeyone();
    // The box and the coil change gaps; the key out, the jockey off, a new coil.
    void shiftR_X();
    // The jockey's place on the wire, in cm.
    float JockeyAt() const;
    // The resistance in the coil's gap now (the wires as joined there).
    float GapResistance() const;
    // The gap's resistance worked out from a balance at the jockey's place (none at an end).
    std::optional<float> MeasuredGap() const;
    // The coil's wire's length in cm, to a tenth, as its label gives it.
    float WireLength() const;

  private:
    engine::Routine KeyIn(engine::Ref<engine::GameObject> key, int run);
    void TakePanel();
    void Draw();
    void PlaceInGaps();
    void PaintWires(bool on);
    std::mt19937 draw_;
    int run_ = 0;  // a swap starts a new run: an older key's wait ends without effect
};

}  // namespace CurrentElectricity
