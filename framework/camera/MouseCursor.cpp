/*
 * Casts a ray through the mouse every frame to choose the cursor; without a main camera the normal
 * one is used. The shared obstacle flag changes only on a left press and holds until the next.
 */
#include "framework/camera/MouseCursor.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "framework/camera/PointerOverUI.h"

namespace framework {

void MouseCursor::Update() {
    auto* cam = engine::Camera::main();
    bool onObject = false;
    if (cam) {
        engine::RaycastHit hit;
        onObject = engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition), hit, 10000);
    }
    if (engine::Input::GetMouseButtonDown(0)) obstacle = onObject || IsPointerOverUIObject();
    engine::Cursor::SetCursor(onObject ? selectableCursor : normalCursor, hotspot, curMode);
}

}  // namespace framework
