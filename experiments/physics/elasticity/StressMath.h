#pragma once
// The numbers of the elasticity benches, as the benches compute them (single precision unless
// said): the crane's wire under a lifted container, the shearing block, and the Young's modulus
// wire with its spherometer, scale and screw gauge. Readings become table cells of at most seven
// significant digits.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Elasticity {

// A table cell: the single-precision reading kept to seven significant digits.
using Cell = double;
Cell CellOf(float value);
// The cell as the tables write it: its digits, "." as the point, no exponent, no trailing zeros.
std::string CellText(Cell value);
// A typed answer read as a decimal number (blanks around allowed); none for anything else.
std::optional<Cell> ParseCell(std::string_view text);

// The materials of the crane benches' dropdown, by its index: their code in the table is the index
// plus one. Copper is the fourth entry (index 3), so every copper row has copper's moduli.
enum class Material { Steel = 0, Tungsten = 1, Aluminium = 2, Copper = 3 };
// "Stainless Steel", "Tungsten", "Aluminium", "Copper" for codes 1 to 4; "" for another code.
std::string MaterialName(int code);

// The wire of the crane benches: slider values L (length) and R (radius), modulus Y (x 10^9 Pa).
struct Wire {
    float L = 0, R = 0, Y = 0;
};
float CrossSection(const Wire& w);  // (R x 10 x 0.5)^2 x pi
float LengthColumn(const Wire& w);  // L x 10 x 0.001
// The extension under a load of F newtons, in units of 10^-11 m.
float Extension(const Wire& w, float load);
// The nine cells of a crane row: 1, material code, length, R x 10, mass, extension, stress, strain,
// and the modulus less `deviation` (drawn from 0 to 0.2).
std::vector<Cell> CraneRow(const Wire& w, int materialCode, float massTonnes, float load, float deviation);

// One lift of the crane benches: the mass label, the load, the mass column and (shearing) the
// initial length it sets.
struct Lift {
    const char* label;
    float load, mass, length;
};

// The Young's modulus wire: slider values L and R and the material constant D.
struct YoungWire {
    float L = 0, R = 0, D = 0;
};
// Extension E(m) for 1..4 kg (double), the scale's S(m), and the table row for m kg.
double YoungExtension(const YoungWire& w, int kg);
double ScaleExtension(const YoungWire& w, int kg);
float RoundTo(float value, int digits);  // halves to the even neighbour, in single precision
std::vector<Cell> YoungLoadingRow(const YoungWire& w, int kg);
std::vector<Cell> YoungFullRow(const YoungWire& w, int kg);

}  // namespace Elasticity

namespace Elasticity {
// Whether a typed answer names the expected reading: its very value, or the value rounded to as
// many decimals as the student typed when they typed at least three significant digits (93.58 and
// 93.6 for 93.58311; not 94). Text that is not a number is no answer (none).
std::optional<bool> AnswerMatches(std::string_view typed, Cell expected);
}  // namespace Elasticity
