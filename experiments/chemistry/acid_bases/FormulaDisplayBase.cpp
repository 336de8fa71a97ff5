#include "experiments/chemistry/acid_bases/FormulaDisplayBase.h"

#include "engine/render/Renderer.h"
#include "experiments/kit/common/TextField.h"

namespace AcidBases {

std::string FormulaDisplayBase::BoardTextFor(int metal, int salt) {
    if (metal != 1) return {};
    const char* eq = salt == 1   ? "Al + NaOH  ->  NaAlO<sub>2</sub> + H<sub>2</sub>"
                     : salt == 2 ? "Zn + 2NaOH  ->  Na<sub>2</sub>ZnO<sub>2</sub> + H<sub>2</sub>"
                                 : nullptr;
    return eq ? std::string(kHeading) + "\n\n" + eq : std::string();
}

void FormulaDisplayBase::RenderFormula() {
    std::string text = BoardTextFor(Metal, salt);
    if (text.empty()) return;
    kit::SetText(BoardText.get(), text);
    if (boardRenderer) boardRenderer->set_enabled(true);
}

}  // namespace AcidBases
