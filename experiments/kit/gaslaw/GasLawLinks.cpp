/*
 * Keeps one profile per bus and gives the gas-law classes shared helpers for steps, cards and
 * controls. An action calls Reached, which asks TourOn and then either advances the card or passes
 * the step to Report, never both. The card helpers look up the scene's instructions on each call
 * and cope with a scene that has none. The list helpers go through Entry, whose failed bounds
 * check ends in MissingEntry.
 */
#include "experiments/kit/gaslaw/GasLawLinks.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/holders/TabHolders.h"
#include "framework/instructions/InstructionsManager.h"

namespace kit::gaslaw {

namespace {
// The map is built on first use, so a profile can be registered during static initialisation
// whatever the order of the units.
std::map<std::string, GasLawProfile>& Profiles() {
    static std::map<std::string, GasLawProfile> profiles;
    return profiles;
}
}  // namespace

// Looks up without inserting, so asking never creates a profile. A reference to a registered
// profile stays valid as other buses are added and sees a later UseProfile for its own bus; a
// reference to the defaults does not.
const GasLawProfile& ProfileOf(const std::string& bus) {
    static const GasLawProfile defaults;
    auto it = Profiles().find(bus);
    return it == Profiles().end() ? defaults : it->second;
}

void UseProfile(const std::string& bus, const GasLawProfile& profile) { Profiles()[bus] = profile; }

bool TourOn(const std::string& bus) { return HolderTourOn(bus); }

bool TourOn(const std::string& bus, const GasLawProfile& lab) { return lab.inTour && TourOn(bus); }

void NextCard() {
    if (auto* m = SceneInstructions()) m->ShowNextInstruction();
}

// With the tour running but inTour false this takes the Report branch, where reportsSteps can
// still silence it.
void Reached(const std::string& bus, const char* step, const GasLawProfile& lab) {
    if (TourOn(bus, lab))
        NextCard();
    else
        Report(lab, step);
}

void Report(const GasLawProfile& lab, const char* step) {
    if (lab.reportsSteps) ReportStep(step);
}

// A card wait of zero or less counts as none: with fallback 0.2, a card holding 0 gives 0.2 and
// one holding 3 gives 3.
float CardWait(float fallback) {
    auto* m = SceneInstructions();
    if (!m || m->instructionCounter < 0 ||
        m->instructionCounter >= static_cast<int>(m->allInstructions.size()))
        return fallback;
    float w = m->allInstructions[m->instructionCounter].waitDuration;
    return w > 0 ? w : fallback;
}

int CardNumber() {
    auto* m = SceneInstructions();
    return m ? m->instructionCounter : -1;
}

void Usable(engine::Selectable* s, bool on) {
    if (s) s->interactable = on;
}

void ColliderOn(engine::GameObject* go, bool on) {
    if (!go) return;
    if (auto* c = go->GetComponent<engine::BoxCollider>()) c->set_enabled(on);
}

void Lock(engine::GameObject* go, bool usable) {
    if (!go) return;
    if (auto* b = go->GetComponent<engine::Button>()) b->interactable = usable;
    ColliderOn(go, usable);
}

void MissingEntry(const char* list_name, int k, std::size_t size, const char* who) {
    engine::Log::Warning(std::string(who) + ": " + list_name + " has no entry " + std::to_string(k) +
                         " (it holds " + std::to_string(size) + ")");
}

// An index out of range is logged by Entry; a null entry, or an object without a button, is
// skipped silently.
void EntryButton(const std::vector<engine::Ref<engine::GameObject>>& list, int k, bool on,
                 const char* list_name, const char* who) {
    if (auto* go = Entry(list, k, list_name, who))
        if (auto* b = go->GetComponent<engine::Button>()) b->interactable = on;
}

void EntryButton(const std::vector<engine::Ref<engine::Button>>& list, int k, bool on, const char* list_name,
                 const char* who) {
    Usable(Entry(list, k, list_name, who), on);
}

}  // namespace kit::gaslaw
