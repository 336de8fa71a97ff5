/*
 * Each frame reads two things, whether the riders are falling and how high the camera is, and
 * shows or hides the arrows and picture to match. The fall is tested first and ends the frame.
 * shown_ holds the last state drawn, so a slide starts on a change and is not restarted each
 * frame. The first look from above also reports the guidance step, and in guided mode OrbitStep is
 * called while the camera is up.
 */
#include "experiments/physics/centripetal_force/LabelViewer.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/centripetal_force/Force.h"
#include "experiments/physics/centripetal_force/InstructionDataScript.h"

namespace CentripetalForce {

void LabelViewer::Start() {
    if (!mainCamera) mainCamera = engine::Camera::main();
}

// Changes x alone: at radius 3.5 an arrow at (2, 1, 0) goes to (3.5, 1, 0).
void LabelViewer::PlaceArrows() {
    // The arrows start at the chosen seat.
    Force* f = Force::instance.get();
    if (!f) return;
    for (auto* a : {centrieptalForceArrow.get(), velocityForceArrow.get()})
        if (a) {
            engine::Vector3 p = a->transform()->localPosition;
            a->transform()->localPosition = {f->radius, p.y, p.z};
        }
}

void LabelViewer::ShowFromAbove() {
    PlaceArrows();
    kit::Show(centrieptalForceArrow, true);
    kit::Show(velocityForceArrow, true);
    if (representationImage) {
        representationImage->gameObject()->SetActive(true);
        engine::DOAnchorPos(representationImage.get(), {0, 0}, 1);
    }
}

void LabelViewer::Update() {
    Force* f = Force::instance.get();
    if (f && f->falling) {
        if (shown_ != 2) {
            kit::Show(centrieptalForceArrow, false);
            kit::Show(velocityForceArrow, false);
            if (representationImage) representationImage->gameObject()->SetActive(false);
        }
        shown_ = 2;
        return;
    }
    if (!mainCamera) return;
    bool above = mainCamera->transform()->position().y > kAboveHeight;
    if (above) {
        // Repeated each frame, since the seat can change while the camera stays up.
        PlaceArrows();
        if (shown_ != 1) ShowFromAbove();
        if (!isHiddenForceArrowContextualHelp) {
            isHiddenForceArrowContextualHelp = true;
            kit::ReportStep(kTopViewStep);
        }
        if (auto* g = InstructionDataScript::IsOn() ? InstructionDataScript::instance.get() : nullptr) g->OrbitStep();
    } else if (InstructionDataScript::IsOn()) {
        kit::Show(InstructionDataScript::instance->directionForceI, false);
    }
    // shown_ starts at -1, so a first frame from below also hides what the scene left on.
    if (!above && shown_ != 0) {
        kit::Show(centrieptalForceArrow, false);
        kit::Show(velocityForceArrow, false);
        if (representationImage) engine::DOAnchorPos(representationImage.get(), {609, 0}, 1);
    }
    shown_ = above ? 1 : 0;
}

}  // namespace CentripetalForce
