/*
 * Lets the pointer drag an object within a box and sends it home on release. A press records the
 * object's depth and grab offset, each drag event moves it from those, and the release starts a
 * coroutine that restores the position saved in Start. `dragging_` ties the steps together: drag
 * and release do nothing without an accepted press. The shared PartGrab and the camera's `move`
 * flag are taken on the press and given back on the release.
 */
#include "experiments/chemistry/acid_bases/DragObject.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/acid_bases/MouseMovement.h"
#include "experiments/kit/camera/PartGrab.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"

namespace AcidBases {

// Gives up the grab even if the object is destroyed in mid-drag, so that PartGrab is not left with
// a pointer to a dead object.
DragObject::~DragObject() { kit::PartGrab::Let(this); }

// Home is wherever the object stands at this moment; moving it later does not change where it
// returns to.
void DragObject::Start() {
    currentPos = transform()->position();
    MainCam = kit::FindActive("Main Camera", this);
    if (MainCam) mouseMovement = MainCam->GetComponent<MouseMovement>();
}

// Uses the depth stored in `screenPoint.z` by the press, as a mouse position has no depth of its
// own. Without a camera it returns the object's own position.
engine::Vector3 DragObject::PointerAtDepth() const {
    engine::Camera* cam = engine::Camera::main();
    const engine::Vector3 p = engine::Input::mousePosition;
    return cam ? cam->ScreenToWorldPoint(engine::Vector3(p.x, p.y, screenPoint.z)) : transform()->position();
}

void DragObject::OnMouseDown() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    screenPoint = cam->WorldToScreenPoint(transform()->position());
    // `screenPoint` must be set first, since PointerAtDepth reads its z. The offset keeps the
    // grabbed spot under the pointer; without it the object's origin would jump there.
    offset = transform()->position() - PointerAtDepth();
    dragging_ = true;
    kit::PartGrab::Take(this);
    if (mouseMovement) mouseMovement->move = false;
    if (gameObject()->name == "Ph_Meter") kit::ReportStep(kMeasurePh);
}

void DragObject::OnMouseDrag() {
    if (!dragging_) return;
    const engine::Vector3 at = PointerAtDepth() + offset;
    transform()->SetPosition(Clamped(engine::Vector3(at.x, at.y, zConstraint)));
}

// With limits -1 and 1, an x of 3 becomes 1. The limits default to 0, which pins x and y to 0
// until they are set; z passes through unchanged.
engine::Vector3 DragObject::Clamped(engine::Vector3 p) const {
    // A lower bound above the upper one wins: the object sits at the lower bound.
    p.x = std::max(std::min(p.x, Xmax), Xmin);
    p.y = std::max(std::min(p.y, Ymax), Ymin);
    return p;
}

// Runs every frame, held or not, so a home position outside the limits is pulled inside them too.
void DragObject::Update() { transform()->SetPosition(Clamped(transform()->position())); }

void DragObject::OnMouseUp() {
    if (!dragging_) return;
    dragging_ = false;
    kit::PartGrab::Let(this);
    if (mouseMovement) {
        mouseMovement->move = true;
        mouseMovement->set_enabled(true);
    }
    StartCoroutine(ReturnHome());
}

engine::Routine DragObject::ReturnHome() {
    // Where it was let go is felt first (a probe let go in a beaker reads it), then it springs back.
    co_await engine::WaitForFixedUpdate{};
    co_await engine::WaitForFixedUpdate{};
    // A new press during the wait sets `dragging_` again, and the jump home is then skipped so
    // that the object is not pulled out of the student's hand.
    if (!dragging_) transform()->SetPosition(currentPos);
}

}  // namespace AcidBases
