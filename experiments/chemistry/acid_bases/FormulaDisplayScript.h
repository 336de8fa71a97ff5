#pragma once
// The reaction board of metals with acids: the click handler sets the acid (`Metal`: 1 hydrochloric,
// 2 sulphuric, 3 nitric, 4 acetic) and the metal (`salt`: 1 sodium, 2 calcium, 3 magnesium,
// 4 aluminium) as the student picks the beakers, and closing the tube renders that equation. The
// board shows it (its surface is switched on with the text, so what is rendered is seen).
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "experiments/chemistry/acid_bases/LabFrame.h"

namespace engine {
class Renderer;
}

namespace AcidBases {

class FormulaDisplayScript : public Lab::Thin<FormulaDisplayScript, engine::Behaviour, "FormulaDisplayScript"> {
  public:
    engine::Ref<engine::GameObject> board;
    engine::Ref<engine::Renderer> boardRenderer;
    engine::Ref<engine::Component> BoardText;
    int Metal = 0;
    int salt = 0;

    static constexpr char kHeading[] = "REACTION OF METALS WITH ACIDS: ";
    // The equation of acid `metal` with metal `salt` (both 1 to 4), or empty for any other pair.
    static std::string Equation(int metal, int salt);
    // The board's whole text for them (empty for a pair outside the table).
    static std::string BoardTextFor(int metal, int salt);
    void RenderFormula();
};

}  // namespace AcidBases
