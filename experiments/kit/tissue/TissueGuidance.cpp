/*
 * Keeps the three guidance panels in step with the label colliders: the opening calls go through
 * ShowOne, which turns labels off where the setting asks for it, and Deactivate_Panel turns them
 * on again.
 */
#include "experiments/kit/tissue/TissueGuidance.h"

#include "experiments/kit/common/Children.h"
#include "experiments/kit/tissue/TissueGuide.h"

namespace kit {

// Hides panels the scene left active, and with the setting also switches every label on.
void TissueGuidance::Start() { Deactivate_Panel(); }

void TissueGuidance::Guidance_ActiveState(bool plant, bool meristem, bool permanent) {
    Show(parent_guidance_panel, plant);
    Show(meristem_guidance_panel, meristem);
    Show(permanent_guidance_panel, permanent);
}

void TissueGuidance::Deactivate_Panel() {
    // An unset guide only skips the labels; the panels still change.
    if (settings.guidanceSwitchesLabels)
        if (auto* guide = instructionScript.get()) guide->Enable_Labels();
    Guidance_ActiveState(false, false, false);
}

void TissueGuidance::ShowOne(bool plant, bool meristem, bool permanent) {
    if (settings.guidanceSwitchesLabels)
        if (auto* guide = instructionScript.get()) guide->Disable_Labels();
    Guidance_ActiveState(plant, meristem, permanent);
}

void TissueGuidance::Plant_Guidance() { ShowOne(true, false, false); }
void TissueGuidance::Meristem_Guidance() { ShowOne(false, true, false); }
void TissueGuidance::Permanent_Guidance() { ShowOne(false, false, true); }

}  // namespace kit
