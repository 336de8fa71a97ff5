/*
 * Keeps a label beside its target, turned to the camera and joined to it by a line. Enabling looks
 * up what is missing, measures the offset once and places the label; each update turns it and
 * places it again.
 */
#include "experiments/physics/specific_and_latent_heat/Label.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace SpecificAndLatentHeat {

void Label::Prepare() {
    if (!mainCam)
        if (auto* cam = engine::Camera::main()) mainCam = cam->gameObject();
    if (!text) text = kit::FindTextComponent(gameObject());
    if (!lineRend) lineRend = GetComponent<engine::LineRenderer>();
    // Measured once: a new measurement after the target had moved alone would lose the original
    // distance. With the label at height 3 and the target at 1 the offset is -2, and Follow()
    // gives 1 - (-2) = 3.
    if (target && !offSetCalculated) {
        offset = target->transform()->position() - transform()->position();
        offSetCalculated = true;
    }
    if (lineRend && target)
        lineRend->SetPositions({transform()->position(), target->transform()->position()});
}

// Prepare() must come before Follow(), or a zero offset would put the label right on its target.
void Label::OnEnable() {
    if (!firstChild) firstChild = kit::ChildIfAny(gameObject(), 0);
    Prepare();
    if (text) kit::SetText(text.get(), textValue);
    Follow();
}

void Label::Start() { Prepare(); }

void Label::Follow() {
    if (!target) return;
    transform()->SetPosition(target->transform()->position() - offset);
    if (lineRend) lineRend->SetPositions({transform()->position(), target->transform()->position()});
}

void Label::Update() {
    if (lookTowardsCamera && mainCam) {
        // Its face (the side its forward looks away from) towards the camera.
        const engine::Vector3 away = transform()->position() * 2 - mainCam->transform()->position();
        // The point mirrored through the label: label at x = 1, camera at x = 5, so it looks at x
        // = -3.
        transform()->LookAt(away);
    }
    Follow();
}

void Label::ToogleAppearDisappear(bool isActive) {
    kit::Show(firstChild.get(), isActive);
    if (lineRend) lineRend->set_enabled(isActive);
}

}  // namespace SpecificAndLatentHeat
