/*
 * Sets the shared orbit camera up for this bench at construction, and continues the tour with the
 * ice run once the front view is asked for.
 */
#include "experiments/physics/specific_and_latent_heat/MouseMovement.h"

#include "experiments/physics/specific_and_latent_heat/CameraSwitch.h"
#include "experiments/physics/specific_and_latent_heat/InstructionDataScript.h"

namespace SpecificAndLatentHeat {

MouseMovement::MouseMovement() {
    kit::CameraProfile p;
    p.touch = kit::CameraProfile::When::OnAndroid;
    p.hint = kit::CameraProfile::When::OnAndroid;
    p.maxZoomV = 100;
    p.zoomMaxBound = 100;
    p.pinchWithinBounds = true;
    p.zoomButtonsMarkScrolling = true;
    UseProfile(p);
}

// The view is switched before the first ice card appears; if either object is absent, the other's
// step still happens.
void MouseMovement::FrontViewForTour() {
    if (CameraSwitch::instance) CameraSwitch::instance->FrontView();
    if (InstructionDataScript::instance) InstructionDataScript::instance->BeginIceRun();
}

}  // namespace SpecificAndLatentHeat
