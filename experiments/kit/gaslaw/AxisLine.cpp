/*
 * Counts an axis with the DofPanel on the same bus and starts the matching animation on the
 * molecules. InteractInter does just that, while Interact also moves the guidance on: the next
 * card in the tour, otherwise a report for X or Y when the panel stands at Mono and Translational.
 */
#include "experiments/kit/gaslaw/AxisLine.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/gaslaw/DofPanel.h"
#include "experiments/kit/gaslaw/GasLawLinks.h"
#include "experiments/kit/gaslaw/GasLawNames.h"

namespace kit::gaslaw {

bool AxisLine::Count(const std::string& name) {
    if (name != gameObject()->name || doonce) return false;
    animation_gameobjectname = name;
    DofPanel* panel = DofPanel::Of(bus);
    bool counted = panel && panel->CountAxis(name);
    // The Animator sits on the atom's parent, and the axis name doubles as the animation state's
    // name.
    for (auto& a : atoms)
        if (a && a->activeInHierarchy() && a->transform()->parent())
            if (auto* an = a->transform()->parent()->gameObject()->GetComponent<engine::Animator>())
                an->Play(name, -1, 0);
    doonce = true;
    return counted;
}

void AxisLine::Interact(const std::string& name) {
    // Count makes the same check, but its false result would not keep the tour from moving to the
    // next card.
    if (name != gameObject()->name || doonce) return;
    DofPanel* panel = DofPanel::Of(bus);
    bool monoTrans = panel && panel->Whichsate == DofPanel::state::Mono &&
                     panel->whichsubstate == DofPanel::substate::Translational;
    bool counted = Count(name);
    if (TourOn(bus, ProfileOf(bus))) {
        NextCard();
    } else if (counted && monoTrans) {
        if (name == "X") Report(ProfileOf(bus), names::kDofAxisX);
        if (name == "Y") Report(ProfileOf(bus), names::kDofAxisY);
    }
}

void AxisLine::InteractInter(const std::string& name) { Count(name); }

}  // namespace kit::gaslaw
