#pragma once
// The reaction board of metals with a base: `Metal` 1 is sodium hydroxide, `salt` the metal
// (1 aluminium, 2 zinc); closing the tube renders that equation on the board.
#include <string>

#include "engine/core/GameObject.h"
#include "experiments/chemistry/acid_bases/LabFrame.h"

namespace engine {
class Renderer;
}

namespace AcidBases {

class FormulaDisplayBase : public Lab::Thin<FormulaDisplayBase, engine::Behaviour, "FormulaDisplayBase"> {
  public:
    engine::Ref<engine::GameObject> board;
    engine::Ref<engine::Renderer> boardRenderer;
    engine::Ref<engine::Component> BoardText;
    int Metal = 0;
    int salt = 0;

    static constexpr char kHeading[] = "REACTION OF METALS WITH BASES: ";
    // The board's whole text for base `metal` and metal `salt`, or empty outside the table.
    static std::string BoardTextFor(int metal, int salt);
    void RenderFormula();
};

}  // namespace AcidBases
