/*
 * Answers element lookups from one fixed table and turns shell counts into a valency, a text and
 * places on a ring. Lookups return pointers into the table, which callers must not free, while
 * ShellCounts builds a new vector. That vector, innermost shell first and without empty shells, is
 * what Valency and ShellText work on.
 */
#include "experiments/kit/atoms/Elements.h"

#include <algorithm>
#include <array>

namespace kit {

namespace {

struct Row {
    Element element;
    std::array<int, 4> shells;
};

// Rows must stay in order of atomic number without gaps, because ElementByNumber and ShellCounts
// index by number - 1. Unused shells are 0.
constexpr std::array<Row, 30> kTable{{
    {{1, "H", "Hydrogen", 1}, {1, 0, 0, 0}},      {{2, "He", "Helium", 4}, {2, 0, 0, 0}},
    {{3, "Li", "Lithium", 7}, {2, 1, 0, 0}},      {{4, "Be", "Beryllium", 9}, {2, 2, 0, 0}},
    {{5, "B", "Boron", 11}, {2, 3, 0, 0}},        {{6, "C", "Carbon", 12}, {2, 4, 0, 0}},
    {{7, "N", "Nitrogen", 14}, {2, 5, 0, 0}},     {{8, "O", "Oxygen", 16}, {2, 6, 0, 0}},
    {{9, "F", "Fluorine", 19}, {2, 7, 0, 0}},     {{10, "Ne", "Neon", 20}, {2, 8, 0, 0}},
    {{11, "Na", "Sodium", 23}, {2, 8, 1, 0}},     {{12, "Mg", "Magnesium", 24}, {2, 8, 2, 0}},
    {{13, "Al", "Aluminium", 27}, {2, 8, 3, 0}},  {{14, "Si", "Silicon", 28}, {2, 8, 4, 0}},
    {{15, "P", "Phosphorus", 31}, {2, 8, 5, 0}},  {{16, "S", "Sulphur", 32}, {2, 8, 6, 0}},
    {{17, "Cl", "Chlorine", 35}, {2, 8, 7, 0}},   {{18, "Ar", "Argon", 40}, {2, 8, 8, 0}},
    {{19, "K", "Potassium", 39}, {2, 8, 8, 1}},   {{20, "Ca", "Calcium", 40}, {2, 8, 8, 2}},
    {{21, "Sc", "Scandium", 45}, {2, 8, 9, 2}},   {{22, "Ti", "Titanium", 48}, {2, 8, 10, 2}},
    {{23, "V", "Vanadium", 51}, {2, 8, 11, 2}},   {{24, "Cr", "Chromium", 52}, {2, 8, 13, 1}},
    {{25, "Mn", "Manganese", 55}, {2, 8, 13, 2}}, {{26, "Fe", "Iron", 56}, {2, 8, 14, 2}},
    {{27, "Co", "Cobalt", 59}, {2, 8, 15, 2}},    {{28, "Ni", "Nickel", 58}, {2, 8, 16, 2}},
    {{29, "Cu", "Copper", 63}, {2, 8, 18, 1}},    {{30, "Zn", "Zinc", 64}, {2, 8, 18, 2}},
}};

}  // namespace

const Element* ElementByNumber(int number) {
    if (number < 1 || number > static_cast<int>(kTable.size())) return nullptr;
    return &kTable[static_cast<size_t>(number - 1)].element;
}

const Element* ElementBySymbol(std::string_view symbol) {
    for (const Row& r : kTable)
        if (symbol == r.element.symbol) return &r.element;
    return nullptr;
}

std::vector<int> ShellCounts(int atomicNumber) {
    if (!ElementByNumber(atomicNumber)) return {};
    std::vector<int> out;
    // Dropping the zeros makes the last entry the outer shell, which Valency reads: sodium's 2, 8,
    // 1, 0 becomes 2, 8, 1.
    for (int n : kTable[static_cast<size_t>(atomicNumber - 1)].shells)
        if (n > 0) out.push_back(n);
    return out;
}

int Valency(const std::vector<int>& shells) {
    if (shells.empty()) return 0;
    const int outer = shells.back();
    // A lone shell is full at 2, so helium gives 0 and hydrogen 1. Oxygen's 2, 6 gives 8 - 6 = 2.
    const int full = shells.size() == 1 ? 2 : 8;
    if (outer >= full) return 0;
    return outer <= 4 ? outer : 8 - outer;
}

std::string ShellText(const std::vector<int>& shells) {
    std::string out;
    for (size_t i = 0; i < shells.size(); ++i) {
        if (i) out += ", ";
        out += std::to_string(shells[i]);
    }
    return out;
}

std::vector<int> ElectronSlots(int points, int electrons) {
    std::vector<int> out;
    if (points <= 0 || electrons <= 0) return out;
    // Capping before the division keeps step at 1 or more, so the remainder test below never
    // divides by zero.
    electrons = std::min(electrons, points);
    // For 36 points and 8 electrons step is 4 and the slots are 0, 4, up to 28; the size test
    // stops the loop before 32 is taken.
    const int step = points / electrons;
    for (int i = 0; i < points && static_cast<int>(out.size()) < electrons; ++i)
        if (i % step == 0) out.push_back(i);
    return out;
}

}  // namespace kit
