/*
 * Builds the side views' orbit camera from an adjusted kit profile and passes the start panel's
 * reset on to the screen panel.
 */
#include "experiments/physics/bending_of_light/LabFrame.h"

#include "experiments/physics/bending_of_light/Panel.h"

namespace BendingOfLight {

MouseMovement::MouseMovement() {
    kit::CameraProfile p = kit::CameraProfile::StepOrbitBench(20, 60);
    p.zoomButtonGuards.reset();  // the bench's zoom buttons are the top view's
    p.zoomButtonsMarkScrolling = false;
    p.pinchMarksScrolling = false;
    p.zoomMaxBound = 80;
    UseProfile(p);
}

void ComponentButtonClickBendingOfLight::ResetBench() {
    // With no panel instance, the reset does nothing.
    if (auto* ui = UIManagerBendingOfLight::instance.get()) ui->ResestScene();
}

}  // namespace BendingOfLight
