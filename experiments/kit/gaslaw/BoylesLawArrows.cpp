/*
 * Turns arrow presses into single steps of the panel on the same bus. The first deltsh_Increment
 * reports the guidance step; deltsh_IncrementInstruction raises without reporting and sets the
 * same flag, so a later press does not report either.
 */
#include "experiments/kit/gaslaw/BoylesLawArrows.h"

#include "experiments/kit/gaslaw/BoylesLawPanel.h"
#include "experiments/kit/gaslaw/GasLawLinks.h"
#include "experiments/kit/gaslaw/GasLawNames.h"

namespace kit::gaslaw {

void BoylesLawArrows::Raise() {
    BoylesLawPanel* panel = BoylesLawPanel::Of(bus);
    if (!panel) return;
    panel->Step(+1);
    for (auto& o : panel->inputdeltah) Show(o.get(), true);
}

void BoylesLawArrows::deltsh_Increment() {
    Raise();
    if (!doonce) {
        doonce = true;
        Reached(bus, names::kBoyleRaise, ProfileOf(bus));
    }
}

void BoylesLawArrows::deltsh_Decrement() {
    if (BoylesLawPanel* panel = BoylesLawPanel::Of(bus)) panel->Step(-1);
}

void BoylesLawArrows::deltsh_IncrementInstruction() {
    Raise();
    doonce = true;
}

}  // namespace kit::gaslaw
