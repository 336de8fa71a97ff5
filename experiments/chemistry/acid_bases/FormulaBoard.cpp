#include "experiments/chemistry/acid_bases/FormulaBoard.h"

#include "engine/render/Renderer.h"
#include "experiments/kit/common/TextField.h"

namespace AcidBases {

void FormulaBoard::RenderFormula() {
    std::string text = TextFor(Metal, salt);
    if (text.empty()) return;  // not both chosen yet: the board keeps what it shows
    kit::SetText(BoardText.get(), text);
    if (boardRenderer) boardRenderer->set_enabled(true);
}

}  // namespace AcidBases
