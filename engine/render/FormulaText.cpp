#include "engine/render/FormulaText.h"

#include "engine/render/LiveList.h"

namespace engine {

FormulaText::FormulaText() { LiveList<FormulaText>::Add(this); }
FormulaText::~FormulaText() { LiveList<FormulaText>::Remove(this); }

void FormulaText::Redraw() {
    displayed_ = text;
    drawn_ = true;
    ++redraws_;
}

void FormulaText::RedrawIfChanged() {
    if (!drawn_ || displayed_ != text) Redraw();
}

}  // namespace engine
