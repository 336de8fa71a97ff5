/*
 * Frees and locks the degrees-of-freedom buttons and the axis lines as the tour's cards come and
 * go. CardGate looks up the card in the two tables: a Freeing row may also lock what earlier cards
 * used, while a Locking row only locks. The public methods carry out a student's steps on the
 * panel, the models or the holder UI found through the bus, and a lookup that finds nothing skips
 * its call.
 */
#include "experiments/kit/gaslaw/DofGate.h"

#include "experiments/kit/gaslaw/AxisLine.h"
#include "experiments/kit/gaslaw/DofPanel.h"
#include "experiments/kit/gaslaw/GasLawLinks.h"
#include "experiments/kit/gaslaw/GasLawNames.h"
#include "experiments/kit/gaslaw/MoleculeModels.h"
#include "experiments/kit/holders/TabHolders.h"

namespace kit::gaslaw {

void DofGate::Button(int k, bool on) {
    if (DofPanel* p = DofPanel::Of(bus))
        EntryButton(p->alldefaulrbutton, k, on, "alldefaulrbutton", "degrees-of-freedom card gate");
}

void DofGate::Axes(bool on) {
    if (MoleculeModels* m = MoleculeModels::Of(bus)) m->LinesClickable(on);
}

CardGate::Rows DofGate::Freeing() {
    return {
        {names::kCardDofMono, [this] { Button(0, true); }},
        {names::kCardDofTranslation, [this] { Button(0, false), Button(3, true); }},
        {names::kCardDofAxes, [this] { Axes(true); }},
        {names::kCardDofSubmit, [this] { Axes(false), Button(9, true); }},
        {names::kCardDofDiatomic, [this] { Button(9, false), Button(1, true); }},
        {names::kCardDofDone, [this] { Button(9, false), Button(1, false); }},
    };
}

// kCardDofDone has no row, as its Freeing row frees nothing; CardGate then locks nothing for it.
CardGate::Rows DofGate::Locking() {
    return {
        {names::kCardDofMono, [this] { Button(0, false); }},
        {names::kCardDofTranslation, [this] { Button(3, false); }},
        {names::kCardDofAxes, [this] { Axes(false); }},
        {names::kCardDofSubmit, [this] { Button(0, false), Axes(false), Button(9, false); }},
        {names::kCardDofDiatomic, [this] { Button(1, false); }},
    };
}

// At most one marker is lit; -1 matches no index and so hides them all.
void DofGate::Marker(int shown) {
    if (DofPanel* p = DofPanel::Of(bus))
        for (int k = 0; k < static_cast<int>(p->markers.size()); ++k) Show(p->markers[k].get(), k == shown);
}

void DofGate::MonoClick() {
    Marker(0);
    // The Instruction variant is needed here: RightSideClickButton would also call NextCard during
    // the tour.
    if (DofPanel* p = DofPanel::Of(bus)) p->RightSideClickButtonInstruction(1);
}

void DofGate::DiaClick() {
    Marker(1);
    if (DofPanel* p = DofPanel::Of(bus)) p->RightSideClickButtonInstruction(2);
}

void DofGate::MOnotransClick() {
    if (DofPanel* p = DofPanel::Of(bus)) p->LeftSideButtonClickInstruction(1);
}

void DofGate::autoClickonArrow() {
    if (MoleculeModels* m = MoleculeModels::Of(bus))
        for (auto& l : m->Lines)
            if (l) {
                const std::string& name = l->gameObject()->name;
                if (name == "X" || name == "Y" || name == "Z") l->InteractInter(name);
            }
    Button(0, false);
}

void DofGate::TransSubmit() {
    if (DofPanel* p = DofPanel::Of(bus)) p->SubmitPressInstru();
    Marker(-1);
}

void DofGate::Resett() {
    if (HolderUI* ui = HolderUI::Of(bus)) ui->resetexperiment_instruction();
}

}  // namespace kit::gaslaw
