#pragma once
// The reaction board of metals with a base: `Metal` 1 is sodium hydroxide, `salt` the metal
// (1 aluminium, 2 zinc); closing the tube renders that equation on the board.
#include <string>

#include "experiments/chemistry/acid_bases/FormulaBoard.h"
#include "experiments/chemistry/acid_bases/LabFrame.h"

namespace AcidBases {

class FormulaDisplayBase : public Lab::Thin<FormulaDisplayBase, FormulaBoard, "FormulaDisplayBase"> {
  public:
    static constexpr char kHeading[] = "REACTION OF METALS WITH BASES: ";
    // The board's whole text for base `metal` and metal `salt`, or empty outside the table.
    static std::string BoardTextFor(int metal, int salt);

  protected:
    std::string TextFor(int metal, int salt) const override { return BoardTextFor(metal, salt); }
};

}  // namespace AcidBases
