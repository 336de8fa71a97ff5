#pragma once
// The elements the atom labs draw: symbol, name, the mass number of the commonest isotope and the
// electrons per shell (K, L, M, N) as school books write them; the valency read from the outer
// shell; and where the electrons of a shell sit on a ring of points.
#include <string>
#include <string_view>
#include <vector>

namespace kit {

struct Element {
    int number = 0;          // protons (and electrons of the neutral atom)
    const char* symbol = "";
    const char* name = "";
    int massNumber = 0;      // protons + neutrons of the commonest isotope
    int neutrons() const { return massNumber - number; }
};

// Hydrogen (1) to zinc (30); null for anything else.
const Element* ElementByNumber(int number);
// By symbol, letter case as written ("Na", "Cl"); null for an unknown symbol.
const Element* ElementBySymbol(std::string_view symbol);

// Electrons per shell, innermost first, for atomic numbers 1 to 30 (2, 8, 8 and then N for the
// first twenty; the transition metals as the books give them: iron 2, 8, 14, 2, copper 2, 8, 18, 1).
// Empty for a number outside 1..30.
std::vector<int> ShellCounts(int atomicNumber);
// The electrons an atom gives, takes or shares to fill its outer shell: the outer count up to 4,
// else 8 minus it; a full shell (helium's 2, a noble gas's 8) has valency 0. 0 for no shells.
int Valency(const std::vector<int>& shells);
// "2, 8, 1": the counts as a student writes them.
std::string ShellText(const std::vector<int>& shells);

// The points of a ring of `points` points that carry `electrons` electrons: every step-th point
// from the first, step = points / electrons (whole numbers), until all are placed. Counts below 0
// place none and counts above the points are held at one per point, so a scene asking for more
// electrons than its ring has points cannot divide by zero.
std::vector<int> ElectronSlots(int points, int electrons);

}  // namespace kit
