/*
 * Runs a beaker's tap and drain from mouse clicks on two knobs. Update first casts a ray for a new
 * click and remembers the knob hit in `FoundObject`, then moves the water's y scale a little
 * towards that knob's goal on every frame. `fill` tells whether the tap is open. The height in
 * turn drives the rest: near empty it resets the colour and disables `col`, near full it hides the
 * stream and enables `col`.
 */
#include "experiments/chemistry/acid_bases/FillEmptyWater.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"

namespace AcidBases {

// Closing the tap clears `fill`, and Update then holds the water at its current height. Only
// opening it reports the guidance step.
void FillEmptyWater::ToggleFill() {
    if (fill) {
        fill = false;
        kit::Show(waterStream, false);
        if (col) col->set_enabled(true);
        return;
    }
    fill = true;
    kit::Show(waterStream, true);
    if (col) col->set_enabled(false);
    kit::ReportStep(kFillBeaker);
}

void FillEmptyWater::Update() {
    engine::Camera* cam = engine::Camera::main();
    if (engine::Input::GetMouseButtonDown(0) && cam && !engine::EventSystem::IsPointerOverGameObject()) {
        engine::RaycastHit hit;
        // Trigger volumes are ignored so that they cannot take a click meant for a knob behind
        // them; clicks over the UI were ruled out above.
        if (engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition), hit, engine::Physics::Infinity,
                                     engine::Physics::DefaultRaycastLayers, engine::QueryTriggerInteraction::Ignore) &&
            hit.collider) {
            RaycastReturn = hit.collider->gameObject()->name;
            // Only the knobs work the tap: a click on a salt or the glass leaves it running.
            if (RaycastReturn == "FillKnob" || RaycastReturn == "EmptyKnob") FoundObject = hit.collider->gameObject();
            if (RaycastReturn == "FillKnob") ToggleFill();
        }
    }
    if (!FoundObject || !liquid) return;
    engine::Vector3 s = liquid->localScale;
    // Starting from the current height means that no change happens unless a knob asks for one, as
    // when the tap has been closed.
    float goal = s.y;
    if (FoundObject->name == "FillKnob" && fill) {
        goal = 1;
    } else if (FoundObject->name == "EmptyKnob") {
        goal = 0.01f;
        kit::Show(Sediment, false);
    }
    // Covers a share of the remaining distance per frame: at rate 1 and a 0.02 s frame, 0.5 moves
    // to 0.51 on the way to 1. Clamp01 stops a long frame from overshooting. The approach slows
    // near the goal, which is why the checks below use 0.1 and 0.9 and not the end values.
    s.y = s.y + (goal - s.y) * engine::Mathf::Clamp01(rate * engine::Time::deltaTime);
    liquid->localScale = s;
    if (s.y < 0.1f) {
        if (liqMat)
            if (auto m = liqMat->material()) m->set_color(initColor);
        if (col) col->set_enabled(false);
    }
    // `fill` stays true here, so the level goes on easing towards 1 after the stream is hidden.
    if (s.y > 0.9f) {
        kit::Show(waterStream, false);
        if (col) col->set_enabled(true);
    }
}

}  // namespace AcidBases
