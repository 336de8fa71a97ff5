/*
 * Shows and hides the chamber's burner and nitrogen parts, plays the door, turns the needle and
 * writes the temperature. The two burner calls and Cold_on each set both pans and both lists
 * outright, so they can follow one another in any order. DoorClicked toggles between lid_open and
 * lid_close, which can also be called directly; DoorOpen is the state that keeps the two routes in
 * step.
 */
#include "experiments/kit/gaslaw/IdealGasApparatus.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/gaslaw/GasLawLinks.h"
#include "experiments/kit/gaslaw/GasLawNames.h"
#include "experiments/kit/gaslaw/IdealGasPanel.h"

namespace kit::gaslaw {

namespace {

void All(const std::vector<engine::Ref<engine::GameObject>>& list, bool on) {
    for (auto& g : list) Show(g.get(), on);
}

void PlayDoor(engine::GameObject* door, const char* state) {
    if (!door) return;
    if (auto* a = door->GetComponent<engine::Animator>()) a->Play(state, -1, 0);
}

}  // namespace

void IdealGasApparatus::Start() {
    if (IdealGasPanel* panel = IdealGasPanel::Of(bus)) panel->SetHighlet();
}

void IdealGasApparatus::Burner_on() {
    Show(Flamepan.get(), true);
    All(Flames, true);
    Show(NitrogenPan.get(), false);
    All(Nitrogen, false);
}

// The flame pan stays visible with its flames out, so this also brings the burner back after
// Cold_on.
void IdealGasApparatus::Burner_off() {
    Show(Flamepan.get(), true);
    All(Flames, false);
    Show(NitrogenPan.get(), false);
    All(Nitrogen, false);
}

void IdealGasApparatus::Cold_on() {
    Show(Flamepan.get(), false);
    All(Flames, false);
    Show(NitrogenPan.get(), true);
    All(Nitrogen, true);
}

void IdealGasApparatus::lid_open() {
    PlayDoor(door.get(), "Door");
    DoorOpen = true;
    Show(doorway.get(), true);
}

void IdealGasApparatus::lid_close() {
    DoorOpen = false;
    PlayDoor(door.get(), "doorclose");
    Show(doorway.get(), false);
}

// The needle turns 8 degrees per unit of pressure, so 5 gives 40 and 20 gives 160, with no clamp
// here. norm is stored even when there is no needle.
void IdealGasApparatus::Needlerotate(float pressure) {
    norm = pressure / 20 * 160;
    if (!needle) return;
    auto e = needle->transform()->localEulerAngles();
    needle->transform()->SetLocalEulerAngles({norm, e.y, e.z});
}

// Cuts toward zero instead of rounding: 300.9 shows as 300 and -3.7 as -3. The same text goes to
// the chamber's read-out and to entry 2 of the panel's textMesh, each only if present.
void IdealGasApparatus::SetTempaturevalue(float tempature) {
    std::string t = std::to_string(static_cast<long>(std::trunc(tempature)));
    if (temptextvalue) SetText(temptextvalue.get(), t);
    if (IdealGasPanel* panel = IdealGasPanel::Of(bus); panel && panel->textMesh.size() > 2)
        if (panel->textMesh[2]) SetText(panel->textMesh[2].get(), t);
}

void IdealGasApparatus::DoorClicked() {
    engine::Log::Info("door_ hit");
    // The flag follows the door: a door the over-pressure warning opened closes at the first click.
    clickonpressureplate = !DoorOpen;
    if (clickonpressureplate) {
        lid_open();
        // Only an opening by click reaches the step; lid_open itself reports nothing, so other
        // callers do not advance the card.
        Reached(bus, names::kIdealDoor, ProfileOf(bus));
    } else {
        lid_close();
    }
}

}  // namespace kit::gaslaw
