/*
 * Adjusts the kit's sequencer through its timing table and three overrides, two of which run the
 * kit's own version first and then add the lab's part.
 */
#include "experiments/physics/work_energy/ExperimentObject.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/camera/OrbitCamera.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/parts/InteractiveObjectTrigger.h"

namespace Work_Power_And_Energy {

using engine::GameObject;

ExperimentObject::ExperimentObject() {
    timedStepSeconds["NobTurn"] = 20;
    timedStepSeconds.erase("NobTurnOff");
}

void ExperimentObject::ApplyCameraSetup(const kit::CameraSetup& setup) {
    kit::StepSequencer::ApplyCameraSetup(setup);
    // The zoom is optional: a set-up without one leaves the camera's zoom untouched here.
    if (setup.zoomSlider)
        if (auto* cam = kit::OrbitCamera::Of(settings.bus)) cam->SetZoomSlider(*setup.zoomSlider);
}

void ExperimentObject::PlaceBubble(GameObject* bubble, engine::Button*, kit::InteractiveObjectTrigger* part) {
    const engine::Vector3 at = kit::ScreenPoint(part->transform()->position());
    GameObject* pointer = kit::Child(bubble, 0);
    // The pointer's rotation is read once before the loop and given to all three children; a
    // bubble without a pointer uses the identity rotation. The part itself must not be null, as
    // its position is read unchecked.
    const engine::Quaternion turn = pointer ? pointer->transform()->rotation() : engine::Quaternion();
    for (int i = 0; i < 3; ++i)
        if (GameObject* c = kit::Child(bubble, i)) {
            c->transform()->SetPosition(at);
            c->transform()->SetRotation(turn);
        }
}

void ExperimentObject::ResetTitration() {
    kit::BenchSequencer::ResetTitration();
    kit::PlayState(graph.get(), "Default");
    kit::PlayState(kit::FindActive("Ph_Meter"), "Default");
}

}  // namespace Work_Power_And_Energy
