/*
 * Supplies the board text for a metal reacting with an acid from a constant four-by-four table.
 * RenderFormula calls TextFor, which goes through BoardTextFor to Equation; an empty result passes
 * back up unchanged and leaves the board as it was.
 */
#include "experiments/chemistry/acid_bases/FormulaDisplayScript.h"


namespace AcidBases {

namespace {
// Row: the acid; column: the metal. The texts keep their letter case and blanks.
const std::array<std::array<const char*, 4>, 4> kEquations{{
    {"2Na + 2HCL -> 2NaCl + H<sub>2</sub>", "Ca + 2HCL -> CaCl<sub>2</sub> + H<sub>2</sub>",
     "Mg + 2HCL -> MgCl<sub>2</sub> + H<sub>2</sub>", "2Al + 6HCL -> 2AlCl<sub>3</sub> + 3H<sub>2</sub>"},
    {"2Na + H<sub>2</sub>SO<sub>4</sub> -> Na<sub>2</sub>SO<sub>4</sub> + H<sub>2</sub>",
     " Ca + H<sub>2</sub>SO<sub>4</sub> -> CaSO<sub>4</sub> + H<sub>2</sub>",
     "Mg + H<sub>2</sub>SO<sub>4</sub> -> MgSO<sub>4</sub>  + H<sub>2</sub>",
     "2Al + 3H<sub>2</sub>SO<sub>4</sub> -> Al<sub>2</sub>(SO<sub>4</sub>)<sub>3</sub> + 3H<sub>2</sub>"},
    {"2Na + 2HNO<sub>3</sub> -> 2NaNO<sub>3</sub> + H<sub>2</sub>",
     "Ca + 2HNO<sub>3</sub> -> Ca(NO<sub>3</sub>)<sub>2</sub> + H<sub>2</sub>",
     "Mg + 2HNO<sub>3</sub> -> Mg(NO<sub>3</sub>)<sub>2</sub> + H<sub>2</sub>",
     "2Al + 6HNO<sub>3</sub> -> 2Al(NO<sub>3</sub>)<sub>3</sub> + 3H<sub>2</sub>"},
    {"2Na + 2CH<sub>3</sub>COOH -> 2CH<sub>3</sub>COONA + H<sub>2</sub>",
     "Ca + 2CH<sub>3</sub>COOH -> (CH<sub>3</sub>COO)<sub>2</sub>Ca + H<sub>2</sub>",
     "Mg + 2CH<sub>3</sub>COOH -> (CH<sub>3</sub>COO)<sub>2</sub>Mg + H<sub>2</sub>",
     "2Al + 6CH<sub>3</sub>COOH -> 2(CH<sub>3</sub>COO)<sub>3</sub> Al + 3H<sub>2</sub>"},
}};
}  // namespace

// Choices count from 1 and the table from 0, so (2, 3) reads row 1, column 2: magnesium with
// sulphuric acid. The range check also covers 0, the value both choices hold until they are set,
// and keeps the index inside the table.
std::string FormulaDisplayScript::Equation(int metal, int salt) {
    if (metal < 1 || metal > 4 || salt < 1 || salt > 4) return {};
    return kEquations[metal - 1][salt - 1];
}

// The heading is added only to a real equation; added to an empty one, it would make the text
// non-empty and RenderFormula would show a heading with nothing below it.
std::string FormulaDisplayScript::BoardTextFor(int metal, int salt) {
    std::string eq = Equation(metal, salt);
    return eq.empty() ? eq : std::string(kHeading) + "\n\n" + eq;
}

}  // namespace AcidBases
