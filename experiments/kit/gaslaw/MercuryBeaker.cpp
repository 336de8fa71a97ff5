#include "experiments/kit/gaslaw/MercuryBeaker.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/Renderer.h"
#include "experiments/kit/gaslaw/BoylesLawPanel.h"
#include "experiments/kit/gaslaw/GasLawLinks.h"
#include "experiments/kit/gaslaw/GasLawNames.h"

namespace kit::gaslaw {

bool MercuryBeaker::Pour(const std::string& name) {
    if (name != gameObject()->name || doonce) return false;
    if (auto* a = GetComponent<engine::Animator>()) a->Play("Beaker", -1, 0);
    if (outline) outline->set_enabled(false);
    if (BoylesLawPanel* panel = BoylesLawPanel::Of(bus)) {
        EntryButton(panel->alldefaultl, 0, false, "alldefaultl", "mercury beaker");
        EntryButton(panel->alldefaultl, 1, false, "alldefaultl", "mercury beaker");
    }
    doonce = true;
    return true;
}

void MercuryBeaker::Interact(const std::string& name) {
    // Outside the tour the pour's step is reported once the mercury has settled (the apparatus's
    // `Pour`): reported at the click, the next hint asked for a reading while it still ran in.
    if (Pour(name) && TourOn(bus, ProfileOf(bus))) Reached(bus, names::kBoylePour, ProfileOf(bus));
}

void MercuryBeaker::InteractInteraction(const std::string& name) { Pour(name); }

void MercuryBeaker::aniamtionAdd_event() {
    for (auto& r : skinrender)
        if (r) r->set_enabled(true);
    if (BoylesLawPanel* panel = BoylesLawPanel::Of(bus)) panel->mercuryfillUp();
}

}  // namespace kit::gaslaw
