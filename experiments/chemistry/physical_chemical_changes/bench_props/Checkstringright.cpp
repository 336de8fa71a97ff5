/*
 * Compares the text in `tt` with the expected answer `a` and writes the result to a flag of the
 * shared PreventionController, picked by `hint`. The header's Update repeats this comparison, so
 * the flag follows later edits, while a click also paints the button green or red.
 */
#include "experiments/chemistry/physical_chemical_changes/bench_props/Checkstringright.h"

#include "engine/ui/Button.h"
#include "experiments/chemistry/physical_chemical_changes/PreventionController.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/TextField.h"

namespace PhysicalAndChemicalChanges {

using PhysicalAndChemicalChanges::PreventionController;
void Checkstringright::NewMethod() {
    auto* pc = PreventionController::instance.get();
    if (!pc) return;
    // An unset `tt` writes false, and a hint that yields no flag is passed over.
    if (bool* flag = pc->FlagOf(hint)) *flag = tt && kit::GetText(tt.get()) == a;
}
void Checkstringright::Onclickkk(engine::Button* button) {
    std::string text = tt ? kit::GetText(tt.get()) : std::string();
    // An empty slot is neither right nor wrong, so its button keeps its colours.
    if (text.empty()) return;
    NewMethod();
    if (!button) return;
    engine::Color c = text == a ? engine::Color(0, 1, 0, 1) : engine::Color(1, 0, 0, 1);
    // Every button state gets the same colour, so hovering or disabling the button doesn't hide
    // the verdict.
    button->colors.normalColor = c;
    button->colors.highlightedColor = c;
    button->colors.pressedColor = c;
    button->colors.selectedColor = c;
    button->colors.disabledColor = c;
}

}  // namespace PhysicalAndChemicalChanges
