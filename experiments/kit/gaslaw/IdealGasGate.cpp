/*
 * Frees and locks the ideal gas controls card by card, and forwards the cards' actions to the
 * panel, the chamber and the holders. Freeing and Locking return tables of card names and
 * closures, so building them changes nothing until a row is run. Rows reach buttons by their
 * position in the panel's allDisableWhenInstructionOn, and the valve and door by their colliders.
 * The objects are looked up by bus inside the closures, so a row skips a panel or chamber that is
 * not there.
 */
#include "experiments/kit/gaslaw/IdealGasGate.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/gaslaw/GasLawLinks.h"
#include "experiments/kit/gaslaw/GasLawNames.h"
#include "experiments/kit/gaslaw/IdealGasApparatus.h"
#include "experiments/kit/gaslaw/IdealGasPanel.h"
#include "experiments/kit/gaslaw/PressurePlate.h"
#include "experiments/kit/gaslaw/ValveKnob.h"
#include "experiments/kit/holders/HolderCamera.h"
#include "experiments/kit/holders/TabHolders.h"

namespace kit::gaslaw {

namespace {
constexpr const char* kWho = "ideal gas card gate";
}

// Positions refer to the panel's list, so reordering that list changes which button every row
// below frees or locks.
void IdealGasGate::Entry(int k, bool on) {
    if (IdealGasPanel* p = IdealGasPanel::Of(bus))
        EntryButton(p->allDisableWhenInstructionOn, k, on, "allDisableWhenInstructionOn", kWho);
}

void IdealGasGate::Entries(std::initializer_list<int> ks, bool on) {
    for (int k : ks) Entry(k, on);
}

// Only the first valve in nobs is switched; any others keep the state they have.
void IdealGasGate::Knob(bool on) {
    if (IdealGasApparatus* b = IdealGasApparatus::Of(bus))
        ColliderOn(gaslaw::Entry(b->nobs, 0, "nobs", kWho), on);
}

void IdealGasGate::Door(bool on) {
    if (IdealGasApparatus* b = IdealGasApparatus::Of(bus)) ColliderOn(b->door.get(), on);
}

void IdealGasGate::BeforeLocking() { engine::Log::Info("Off............."); }

CardGate::Rows IdealGasGate::Freeing() {
    // The rows copy this closure, and it holds nothing but the gate pointer, so it may outlive
    // this call but not the gate. It switches off entries 4 and 5 as well, so a row must call it
    // before freeing either of them.
    auto clear = [this] { Entries({0, 1, 2, 11, 4, 5}, false); };
    return {
        {names::kCardTurnValve, [this] { Knob(true); }},
        {names::kCardHoldTemperature, [this] { Knob(false), Entry(2, true); }},
        {names::kCardPlateUp,
         [this] {
             Entry(2, false), Entries({9, 10}, true);
         }},
        {names::kCardOpenDoor,
         [this] {
             Entries({9, 10}, false), Door(true);
         }},
        {names::kCardHeat,
         [this, clear] {
             clear();
             // Closing also clears DoorOpen, so the next click on the door opens it again. It runs
             // whether or not the door was open.
             if (IdealGasApparatus* b = IdealGasApparatus::Of(bus)) b->lid_close();
             if (IdealGasPanel* p = IdealGasPanel::Of(bus)) p->Noneclick();
             // Must follow clear, which has just locked entry 4. The row ends with 4 usable and 0,
             // 1, 2, 5, 6, 7, 8 and 11 locked.
             Entry(4, true);
             Entries({5, 6, 7, 8}, false);
         }},
        {names::kCardHeaterOff,
         [this, clear] {
             // Entry 4 is already locked by clear; what matters is that 5 is freed after it. The
             // row leaves 5 as the only usable one among 4 to 8.
             clear(), Entry(4, false), Entry(5, true), Entries({6, 7, 8}, false);
         }},
        {names::kCardCool,
         [this, clear] {
             clear(), Entries({4, 5}, false), Entry(6, true), Entries({7, 8}, false);
         }},
        {names::kCardPauseDrive,
         [this, clear] {
             clear(), Entries({4, 5, 6}, false), Entry(7, true), Entry(8, false);
         }},
        {names::kCardAbsoluteZero,
         [this, clear] {
             // Here clear covers 4 and 5 and the next call 6 and 7, which leaves 8 as the only
             // usable one among 4 to 8.
             clear(), Entries({6, 7}, false), Entry(8, true);
         }},
        {names::kCardIdealGraph,
         [this, clear] {
             clear(), Entries({6, 7, 8}, false), Entry(3, true);
         }},
        {names::kCardIdealDone,
         [this] {
             Entry(3, false), Entries({0, 1}, false), Entries({2, 11}, false);
             // The one control this last card frees belongs to the camera holder, not to the
             // panel: entry 5 of its AlldefaultButton.
             if (HolderCamera* c = HolderCamera::Of(bus))
                 EntryButton(c->AlldefaultButton, 5, true, "AlldefaultButton", kWho);
         }},
    };
}

// Each row switches off what the row of the same name in Freeing switched on. A control added to
// one table needs its counterpart here, or it stays usable after its card.
CardGate::Rows IdealGasGate::Locking() {
    return {
        {names::kCardTurnValve, [this] { Knob(false); }},
        {names::kCardHoldTemperature, [this] { Entry(2, false); }},
        {names::kCardPlateUp,
         [this] {
             Entries({9, 10}, false);
         }},
        {names::kCardOpenDoor, [this] { Door(false); }},
        {names::kCardHeat,
         [this] {
             // Closes the door once more, so one opened since the freeing row ran does not stay
             // open.
             if (IdealGasApparatus* b = IdealGasApparatus::Of(bus)) b->lid_close();
             Entry(4, false);
         }},
        {names::kCardHeaterOff, [this] { Entry(5, false); }},
        {names::kCardCool, [this] { Entry(6, false); }},
        {names::kCardPauseDrive, [this] { Entry(7, false); }},
        {names::kCardAbsoluteZero, [this] { Entry(8, false); }},
        {names::kCardIdealGraph, [this] { Entry(3, false); }},
        {names::kCardIdealDone,
         [this] {
             Entry(3, false);
             if (HolderCamera* c = HolderCamera::Of(bus))
                 EntryButton(c->AlldefaultButton, 5, false, "AlldefaultButton", kWho);
         }},
    };
}

// Runs the moleculesFree of the first valve, the same one Knob switches. An empty nobs list is
// logged; a valve without a ValveKnob is passed over silently.
void IdealGasGate::MoleculesFree() {
    if (IdealGasApparatus* b = IdealGasApparatus::Of(bus))
        if (auto* knob = gaslaw::Entry(b->nobs, 0, "nobs", kWho))
            if (auto* v = knob->GetComponent<ValveKnob>()) v->moleculesFree();
}

void IdealGasGate::TempClick() {
    if (IdealGasPanel* p = IdealGasPanel::Of(bus)) {
        p->Set_doonceforpvtclickDownbutton();
        p->TempatureclickInstruction();
    }
}

// The PressurePlate sits on the slider's own object, which is also the argument it is given;
// without a panel, slider or plate nothing happens.
void IdealGasGate::VolumeUp() {
    if (IdealGasPanel* p = IdealGasPanel::Of(bus); p && p->Volumesliderforcuboid)
        if (auto* plate = p->Volumesliderforcuboid->GetComponent<PressurePlate>())
            plate->IncreaseInstruction(p->Volumesliderforcuboid.get());
}

void IdealGasGate::lidopen() {
    engine::Log::Info("check");
    if (IdealGasApparatus* b = IdealGasApparatus::Of(bus)) b->lid_open();
}

void IdealGasGate::Heatclick() {
    if (IdealGasPanel* p = IdealGasPanel::Of(bus)) p->TemperatureonInstruction("h");
}
void IdealGasGate::CoolClick() {
    if (IdealGasPanel* p = IdealGasPanel::Of(bus)) p->TemperatureonInstruction("c");
}
void IdealGasGate::OffClick() {
    if (IdealGasPanel* p = IdealGasPanel::Of(bus)) p->TempetureOffInstruction();
}
void IdealGasGate::Play_PauseClick() {
    if (IdealGasPanel* p = IdealGasPanel::Of(bus)) p->Pause_play_tempinstruction();
}
void IdealGasGate::TempZero() {
    if (IdealGasPanel* p = IdealGasPanel::Of(bus)) p->tempertaureZeroinstruction();
}
void IdealGasGate::Graph() {
    if (IdealGasPanel* p = IdealGasPanel::Of(bus)) p->GraphToogleInstruction();
}
void IdealGasGate::Resett() {
    if (HolderUI* ui = HolderUI::Of(bus)) ui->resetexperiment_instruction();
}

}  // namespace kit::gaslaw
