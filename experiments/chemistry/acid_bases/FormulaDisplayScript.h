#pragma once
// The reaction board of metals with acids: the click handler sets the acid (`Metal`: 1 hydrochloric,
// 2 sulphuric, 3 nitric, 4 acetic) and the metal (`salt`: 1 sodium, 2 calcium, 3 magnesium,
// 4 aluminium) as the student picks the beakers, and closing the tube renders that equation. The
// board shows it.
#include <array>
#include <string>

#include "experiments/chemistry/acid_bases/FormulaBoard.h"
#include "experiments/chemistry/acid_bases/LabFrame.h"

namespace AcidBases {

class FormulaDisplayScript : public Lab::Thin<FormulaDisplayScript, FormulaBoard, "FormulaDisplayScript"> {
  public:
    static constexpr char kHeading[] = "REACTION OF METALS WITH ACIDS: ";
    // The equation of acid `metal` with metal `salt` (both 1 to 4), or empty for any other pair.
    static std::string Equation(int metal, int salt);
    // The board's whole text for them (empty for a pair outside the table).
    static std::string BoardTextFor(int metal, int salt);

  protected:
    std::string TextFor(int metal, int salt) const override { return BoardTextFor(metal, salt); }
};

}  // namespace AcidBases
