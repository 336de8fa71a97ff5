/*
 * Supplies the card gate with two tables that map a card name to an action on the bench's
 * controls, and with methods that carry out a card's step for the student. The actions reach the
 * panel, arrows, apparatus and camera through the shared bus when they run, so the tables can be
 * built before those objects exist. The demonstration methods use the panel's and arrows'
 * instruction variants, which do the same work without advancing the card.
 */
#include "experiments/kit/gaslaw/BoylesGate.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/gaslaw/BoylesLawApparatus.h"
#include "experiments/kit/gaslaw/BoylesLawArrows.h"
#include "experiments/kit/gaslaw/BoylesLawPanel.h"
#include "experiments/kit/gaslaw/GasLawLinks.h"
#include "experiments/kit/gaslaw/GasLawNames.h"
#include "experiments/kit/gaslaw/MercuryBeaker.h"
#include "experiments/kit/holders/HolderCamera.h"

namespace kit::gaslaw {

namespace {
constexpr const char* kWho = "Boyle's law card gate";
}

// k is a position in the panel's alldefaultl, so reordering that list changes which control a card
// frees or locks. The panel's Start appends the beaker at the end, which leaves the earlier
// positions as they were.
void BoylesGate::Control(int k, bool on) {
    if (BoylesLawPanel* p = BoylesLawPanel::Of(bus)) EntryButton(p->alldefaultl, k, on, "alldefaultl", kWho);
}

void BoylesGate::Arrows(bool up, bool down) {
    if (BoylesLawArrows* a = BoylesLawArrows::Of(bus)) {
        Usable(a->up.get(), up);
        Usable(a->down.get(), down);
    }
}

void BoylesGate::BeakerClickable(bool on) {
    if (BoylesLawApparatus* b = BoylesLawApparatus::Of(bus)) ColliderOn(b->Beaker.get(), on);
}

CardGate::Rows BoylesGate::Freeing() {
    // Captured by value in the kCardBoyleRaise row, since the returned rows outlive this call.
    auto table = [this](bool on) {
        if (BoylesLawPanel* p = BoylesLawPanel::Of(bus)) Show(p->Table.get(), on);
    };
    return {
        {names::kCardBoyleTab,
         [this] { Show(Child.get(), false), Usable(Ideal.get(), false), Usable(Boyls.get(), true); }},
        {names::kCardBoyleRadius, [this] { Control(0, true); }},
        {names::kCardBoylePour, [this] { Control(0, false), Control(1, false), BeakerClickable(true); }},
        {names::kCardBoyleReading, [this] { Arrows(false, false), Control(2, true); }},
        {names::kCardBoyleRaise,
         [this, table] { table(false), Control(2, false), BeakerClickable(false), Arrows(true, false); }},
        {names::kCardBoyleTyped, [this] { Arrows(false, false), Control(4, true); }},
        {names::kCardBoyleReadings, [this] { Control(4, false), Arrows(true, false), Control(2, true); }},
        {names::kCardBoyleGraph, [this] { Control(4, false), Arrows(false, false), Control(2, false); }},
        {names::kCardBoyleDone,
         [this] {
             if (HolderCamera* c = HolderCamera::Of(bus))
                 EntryButton(c->AlldefaultButton, 5, true, "AlldefaultButton", kWho);
         }},
    };
}

// Not a plain mirror of Freeing: kCardBoyleTab has no row here, and the kCardBoyleGraph row does
// the same in both tables.
CardGate::Rows BoylesGate::Locking() {
    return {
        {names::kCardBoyleRadius, [this] { Control(0, false), Control(1, false); }},
        {names::kCardBoylePour, [this] { Control(1, false), BeakerClickable(false); }},
        {names::kCardBoyleReading, [this] { Control(2, false); }},
        {names::kCardBoyleRaise, [this] { BeakerClickable(false), Arrows(false, true); }},
        {names::kCardBoyleTyped, [this] { Control(4, false); }},
        {names::kCardBoyleReadings, [this] { Control(4, false), Arrows(false, false), Control(2, false); }},
        {names::kCardBoyleGraph, [this] { Control(4, false), Arrows(false, false), Control(2, false); }},
        {names::kCardBoyleDone,
         [this] {
             if (HolderCamera* c = HolderCamera::Of(bus))
                 EntryButton(c->AlldefaultButton, 5, false, "AlldefaultButton", kWho);
         }},
    };
}

void BoylesGate::Clicked05() {
    if (BoylesLawPanel* p = BoylesLawPanel::Of(bus)) {
        // Option 0 makes the apparatus play the left_liquid and Right_liquid pour clips; option 1
        // would pick the 1cm ones.
        p->toogleradiusvalue = 0;
        if (p->WidthofCylinderSlider) p->WidthofCylinderSlider->set_value(0.5f);
    }
}

void BoylesGate::beakerClick() {
    if (BoylesLawApparatus* b = BoylesLawApparatus::Of(bus); b && b->Beaker)
        if (auto* m = b->Beaker->GetComponent<MercuryBeaker>()) m->InteractInteraction(b->Beaker->name);
}

void BoylesGate::UparrowClick() {
    if (BoylesLawArrows* a = BoylesLawArrows::Of(bus)) a->deltsh_IncrementInstruction();
}

void BoylesGate::SubmitPress() {
    BoylesLawPanel* p = BoylesLawPanel::Of(bus);
    if (!p || !p->userDeltah) return;
    // Goes through the same parsing as a typed entry, so Δh becomes 2 cm (deltah 20). The box is
    // emptied afterwards.
    p->userDeltah->set_text("2");
    p->user_deltaSubmitInstruction();
    p->userDeltah->set_text("");
}

void BoylesGate::TakeReadingClick() {
    if (BoylesLawPanel* p = BoylesLawPanel::Of(bus)) p->TakereadingInstruction();
}

void BoylesGate::AddFivedatinTable() {
    BoylesLawPanel* p = BoylesLawPanel::Of(bus);
    if (!p) return;
    // Set before any rows exist: the panel's Update advances the tour once when it sees four rows,
    // and the rows filled in here must not trigger that.
    p->doonce_instruction = true;
    // The rows are readings the activity takes itself, from Δh 0 up: what the law gives.
    p->tableEntries.clear();
    p->Volume_List.clear();
    p->PressureFilter_List.clear();
    p->count = 0;
    // StoreReading skips a reading whose deltah equals pre_deltah. Stepped and typed values are
    // whole tens, so 0.1 matches none of them and the first row, at Δh 0, is stored.
    p->pre_deltah = 0.1f;
    if (p->userDeltah) {
        p->userDeltah->set_text("0");
        p->user_deltaSubmitInstruction();
        p->userDeltah->set_text("");
    }
    // Takes Δh 0, 1, 2 and 3 cm, fewer if the panel's limit stops a step. It relies on the entry
    // above having put Δh back to 0.
    p->TakeDemonstrationReadings(4);
    Show(p->Table.get(), true);
}

void BoylesGate::PlotgraphClick() {
    if (BoylesLawPanel* p = BoylesLawPanel::Of(bus)) p->plotgraphinstruction();
}

}  // namespace kit::gaslaw
