/*
 * Builds the board text for a metal reacting with a base; a pair without an equation gives an
 * empty string, which RenderFormula takes as "change nothing".
 */
#include "experiments/chemistry/acid_bases/FormulaDisplayBase.h"


namespace AcidBases {

std::string FormulaDisplayBase::BoardTextFor(int metal, int salt) {
    if (metal != 1) return {};
    const char* eq = salt == 1   ? "Al + NaOH  ->  NaAlO<sub>2</sub> + H<sub>2</sub>"
                     : salt == 2 ? "Zn + 2NaOH  ->  Na<sub>2</sub>ZnO<sub>2</sub> + H<sub>2</sub>"
                                 : nullptr;
    return eq ? std::string(kHeading) + "\n\n" + eq : std::string();
}

}  // namespace AcidBases
