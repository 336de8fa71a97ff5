#pragma once
// The numbers of the V-I bench, free of the scene: the wire's resistivity by its material, the
// circuit solved from the sliders, the plug key's polarity check, the circuit diagram that fits
// the pieces' places, and whether a reading a student recorded agrees with the meters.
#include <optional>
#include <string>
#include <string_view>

namespace CurrentElectricity {

// Resistivity in units of 1e-8 ohm metre: Copper 1.7, Gold 2.4, Silver 1.6, Aluminium 2.8, Iron 9.7,
// Tungsten 5.6; nothing for any other name.
std::optional<float> Resistivity(std::string_view material);

// The V-I circuit: the supply (4 V a step of its slider) across the rheostat, a fixed 1 ohm and
// the wire; all in single precision.
struct WireCircuit {
    float length = 0;  // m: the length slider
    float radius = 0;  // m: the diameter slider counts half-millimetres
    float area = 0;    // m^2, with pi taken as 3.14
    float R = 0;       // ohm, the wire
    float I = 0;       // A
    float V = 0;       // V across the wire
    float rhoE8 = 0;   // the resistivity in 1e-8 ohm metre (0 for an unknown material)
    // The wire's resistivity from its resistance, R x area / length, in 1e-8 ohm metre.
    float ResistivityFromR() const;
};
WireCircuit SolveWire(std::string_view material, float lengthSlider, float diameterSlider, float rheostat,
                      float supplySlider);

// The three pieces of the V-I circuit, told apart by their object names.
enum class Piece { Battery, Ammeter, Voltmeter, Other };
Piece PieceNamed(std::string_view objectName);

// The plug key's check: with the piece on stand "C" and the plus-on-the-right flags of the piece
// on "C", of the second role (the voltmeter, or the ammeter when the voltmeter is on "C") and of
// the third (the battery, or the voltmeter when the battery is on "C").
struct KeyVerdict {
    bool correct = false;
    std::string keyState;  // the key's animation when correct: "plug key 1_R" or "plug kye 0"
};
KeyVerdict CheckPolarity(Piece onC, bool flagOnC, bool flag1, bool flag2);

// The circuit diagram (0 to 5) for the piece on stand "C" and the one on stand "A".
int ChooseDiagram(Piece onC, Piece onA);

// A recorded reading agrees with the meter when it is within half a unit of the meter's third
// decimal (0.0005), compared as decimals: what a student reads off a three-decimal inset passes,
// a slip in the second decimal does not.
bool ReadingMatches(float entered, float computed);
// |a - b| <= tolerance ("0.5"), compared as decimals of the floats' 7 significant digits; false for
// NaN or an infinity.
bool WithinAsDecimals(float a, float b, const char* tolerance);

// The metre bridge: a resistance in each gap, `left` and `right`, the jockey at l cm from the wire's
// left end. The galvanometer reads left - l (left + right) / 100, 0 at the balance point
// l = 100 left / (left + right), so a balance at l gives the wire in one gap from the known R in the
// other: R (100 - l) / l with the wire in the right gap, R l / (100 - l) with it in the left (nothing
// at l = 0 or 100, where no balance can be).
float BridgeDeflection(float left, float right, float l);
std::optional<float> BridgeResistance(float R, float l, bool wireInLeftGap);
// n equal wires of X joined in series (n X) or in parallel (X / n); one wire for n below 2.
float Combined(float X, int n, bool series);

// A wire's resistivity from its resistance, its diameter (the screw gauge's, in mm) and its length
// (cm), in 1e-8 ohm metre; and the length a wire of that material and diameter has for the
// resistance. Zero for a zero length or resistivity.
float WireResistivityE8(float ohms, float diameterMm, float lengthCm);
float WireLengthCm(float ohms, float diameterMm, float rhoE8);

// The general format of the readouts (7 significant digits: "0.021656").
std::string General(float value);
// A meter's readout: three decimals (finer than the table's check of 0.0005 needs) and its unit.
std::string Reading(float value, const char* unit);

}  // namespace CurrentElectricity
