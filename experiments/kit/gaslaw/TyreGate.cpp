/*
 * Opens and shuts the tyre controls card by card, and carries out the cards' actions. Freeing and
 * Locking return one action per card name, built from the small helpers; those that need the
 * panel, ride or camera look it up when they run and do nothing if it is absent. The calls into
 * TyrePanel use its instruction variants, which neither advance the cards nor report progress.
 */
#include "experiments/kit/gaslaw/TyreGate.h"

#include "engine/render/MeshOutline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/gaslaw/AirPump.h"
#include "experiments/kit/gaslaw/GasLawLinks.h"
#include "experiments/kit/gaslaw/GasLawNames.h"
#include "experiments/kit/gaslaw/TyrePanel.h"
#include "experiments/kit/gaslaw/TyreRide.h"
#include "experiments/kit/holders/HolderCamera.h"

namespace kit::gaslaw {

namespace {
constexpr const char* kWho = "tyre card gate";
}

void TyreGate::Tabs(bool conceptTab, bool boyles, bool gas) {
    Usable(ConceptTab.get(), conceptTab);
    Usable(BoylesTab.get(), boyles);
    Usable(GasTab.get(), gas);
}

void TyreGate::Pump(bool on) {
    TyreRide* ride = TyreRide::Of(bus);
    if (!ride || !ride->Airpump) return;
    ColliderOn(ride->Airpump.get(), on);
    if (auto* o = ride->Airpump->GetComponent<engine::MeshOutline>()) o->set_enabled(on);
}

void TyreGate::Weathers(bool on) {
    if (TyrePanel* p = TyrePanel::Of(bus))
        for (auto& b : p->allbutton) Usable(b.get(), on);
}

// The button is reached by position, so the order of alldefaultl matters; TyrePanel::Start appends
// the pump at the end, which leaves earlier positions as they were.
void TyreGate::Entry4(bool on) {
    if (TyrePanel* p = TyrePanel::Of(bus)) EntryButton(p->alldefaultl, 4, on, "alldefaultl", kWho);
}

void TyreGate::Camera5(bool on) {
    if (HolderCamera* c = HolderCamera::Of(bus))
        EntryButton(c->AlldefaultButton, 5, on, "AlldefaultButton", kWho);
}

void TyreGate::Slider(bool on) {
    if (TyrePanel* p = TyrePanel::Of(bus)) Usable(p->TempGarage.get(), on);
}

// Each row shuts what the row before it opened and then opens its own control, so the steps are
// taken in order; the first row shuts the camera button that the last one opens.
CardGate::Rows TyreGate::Freeing() {
    return {
        {names::kCardTyreTab, [this] { Camera5(false), Tabs(false, false, true); }},
        {names::kCardTyreFilling, [this] { Tabs(false, false, false), Slider(true); }},
        {names::kCardTyrePump, [this] { Slider(false), Pump(true); }},
        {names::kCardTyreWeather, [this] { Pump(false), Weathers(true); }},
        {names::kCardTyreSpeedUp, [this] { Weathers(false), Entry4(true); }},
        {names::kCardTyreDone, [this] { Entry4(false), Camera5(true); }},
    };
}

CardGate::Rows TyreGate::Locking() {
    return {
        {names::kCardTyreTab, [this] { Tabs(false, false, false); }},
        {names::kCardTyreFilling, [this] { Tabs(false, false, false), Slider(false); }},
        {names::kCardTyrePump, [this] { Slider(false), Pump(false); }},
        {names::kCardTyreWeather, [this] { Pump(false), Weathers(false); }},
        {names::kCardTyreSpeedUp, [this] { Weathers(false), Entry4(false); }},
        {names::kCardTyreDone, [this] { Entry4(false); }},
    };
}

void TyreGate::gaslawtabClick() {
    Show(ConceptChild.get(), false);
    // Only index 2, the third entry, is shown in each list; a shorter list ends up all hidden.
    for (std::size_t k = 0; k < experiment.size(); ++k) Show(experiment[k].get(), k == 2);
    for (std::size_t k = 0; k < experimentui.size(); ++k) Show(experimentui[k].get(), k == 2);
}

void TyreGate::temp_Gauge_Move() {
    TyrePanel* p = TyrePanel::Of(bus);
    if (!p || !p->TempGarage) return;
    // Set silently and then handed over by a direct call, so the value does not also go through
    // the slider's listeners: 8 °C makes initial_temp 281 K.
    p->TempGarage->SetValueWithoutNotify(8);
    p->Temp_slidermoveInteraction(p->TempGarage.get());
}

void TyreGate::AirpumpClick() {
    if (TyreRide* ride = TyreRide::Of(bus); ride && ride->Airpump)
        if (auto* pump = ride->Airpump->GetComponent<AirPump>())
            pump->Interact_Instruction(ride->Airpump->name);
}

void TyreGate::ClickonSession() {
    // Asks for a ride at 45 °C, or 318 K; TyrePanel::Ride still refuses it while a ride is under
    // way or no air is in the tyre.
    if (TyrePanel* p = TyrePanel::Of(bus)) p->SeassionChangeInstruction(45);
}

void TyreGate::ClickonSpeedup() {
    if (TyrePanel* p = TyrePanel::Of(bus)) p->SpeedupAnimInstruction();
}

}  // namespace kit::gaslaw
