/*
 * Supplies the module's frame and camera settings and two small helpers for screen positions and
 * the tour's front view.
 */
#include "experiments/biology/heredity_and_evolution/LabFrame.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Heredity_And_Evolution {

kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s;
    s.bus = kModule;
    s.hideBackButtonInBrowser = true;
    return s;
}

kit::CameraProfile CameraProfile() {
    kit::CameraProfile p;
    p.maxZoomV = 80;
    p.zoomMaxBound = 80;
    return p;
}

engine::Vector3 ScreenPositionOf(engine::Transform* t) {
    engine::Vector2 screen;
    // A plain transform, or a conversion that fails, falls through to position(), so t must not be
    // null.
    if (dynamic_cast<engine::RectTransform*>(t) &&
        engine::RectTransformUtility::LocalToScreen(t, {0, 0}, screen))
        return {screen.x, screen.y, 0};
    return t->position();
}

void MouseMovement::FrontViewForTour() {
    if (CameraSwitch::instance) CameraSwitch::instance->FrontView();
}

}  // namespace Heredity_And_Evolution
