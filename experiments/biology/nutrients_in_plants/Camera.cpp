/*
 * Limits the zoom and pans the camera by dragging. MouseMovement's late update runs the pan, when
 * it applies, before the orbit camera. A drag is measured from MouseStart, taken on the button's
 * first frame, so that frame has to reach MouseDragFunc.
 */
#include "experiments/biology/nutrients_in_plants/Camera.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace Nutrients_In_Plants {

kit::CameraProfile CameraProfile() {
    kit::CameraProfile p;
    p.radiusAtPress = true;
    p.pinchWithinBounds = true;
    p.minZoomV = 20;
    p.maxZoomV = 120;
    p.zoomMaxBound = 120;
    return p;
}

void MouseMovement::LateUpdate() {
    if (isDragging && !canCamMove)
        if (auto* pan = CamMove::instance.get()) pan->MouseDragFunc();
    kit::OrbitZoomCamera::LateUpdate();
}

void CamMove::Awake() {
    // Returning before Thin::Awake keeps the base's set-up from running for a duplicate. The whole
    // game object goes, not just this component.
    if (instance && instance.get() != this) {
        engine::Log::Warning("CamMove on '" + gameObject()->name + "': a second drag pan; it removes itself");
        engine::Destroy(gameObject());
        return;
    }
    Thin::Awake();
}

void CamMove::Start() { dist = transform()->position().z; }

engine::Vector3 CamMove::PointerInWorld() const {
    auto* cam = engine::Camera::main();
    if (!cam) return transform()->position();
    engine::Vector3 m = engine::Input::mousePosition;
    return cam->ScreenToWorldPoint({-m.x * sensi, -m.y * sensi, dist});
}

void CamMove::MouseDragFunc() {
    engine::Transform* t = transform();
    if (engine::Input::GetMouseButtonDown(0)) {
        MouseStart = PointerInWorld();
        MouseStart.z = t->position().z;
    } else if (engine::Input::GetMouseButton(0)) {
        engine::Vector3 p = PointerInWorld();
        engine::Vector3 at = t->position();
        // MouseStart is not renewed: as the camera moves, p moves with it, so the shift does not
        // pile up. Press at x 0 with the pointer at 1, then drag it to 3: x becomes 0 - (3 - 1) =
        // -2, and on the next frame p is 1 again and x stays.
        at.x -= p.x - MouseStart.x;
        at.y -= p.y - MouseStart.y;
        at.z = MouseStart.z;
        at.x = engine::Mathf::Clamp(at.x, kMinX, kMaxX);
        at.y = engine::Mathf::Clamp(at.y, kMinY, kMaxY);
        t->SetPosition(at);
        // The main camera is this object in the module's scene; another one follows it there.
        if (auto* cam = engine::Camera::main(); cam && cam->transform() != t)
            cam->transform()->SetPosition(at);
    }
}

}  // namespace Nutrients_In_Plants
