#pragma once
// What the two reaction boards share: the board, its surface and its text, the two choices the
// click handler sets (`Metal`: the acid or base, `salt`: the metal), and the rendering: the text of
// that pair on the board, its surface switched on so that it is seen; a pair outside the board's
// table changes nothing.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Renderer;
}

namespace AcidBases {

class FormulaBoard : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> board;
    engine::Ref<engine::Renderer> boardRenderer;
    engine::Ref<engine::Component> BoardText;
    int Metal = 0;
    int salt = 0;

    void RenderFormula();

  protected:
    // The board's whole text for the pair, or empty outside its table.
    virtual std::string TextFor(int metal, int salt) const = 0;
};

}  // namespace AcidBases
