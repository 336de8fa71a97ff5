/*
 * Runs a whole drag from Update(): a press casts a ray, a hit stores the part's coordinates, its
 * screen depth and its offset from the pointer, and each held frame rebuilds the position from
 * these with Wanted() in place of one coordinate. Release, disabling and destruction all go
 * through Let(), which gives PartGrab back.
 */
#include "experiments/kit/parts/AxisDrag.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "experiments/kit/camera/PartGrab.h"

namespace kit {

using engine::Vector3;

float AxisDrag::Along(Vector3 v) const { return axis == Axis::X ? v.x : axis == Axis::Y ? v.y : v.z; }

float AxisDrag::Wanted(Vector3 screen) const {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || !target) return 0;
    // The pointer has no depth of its own, so the one stored at the press is used; the offset
    // keeps a part taken off its centre from jumping to the pointer.
    Vector3 at = cam->ScreenToWorldPoint({screen.x, screen.y, screenSpace.z}) + offset;
    engine::Transform* parent = target->transform()->parent();
    // The pointer's point in the space the slide is measured in, so a part on a moved stand still
    // follows the pointer and not a point off by the stand's place.
    if (local && parent) at = parent->InverseTransformPoint(at);
    // The limits may come in either order, while std::clamp needs lo <= hi: with 2 and -1, a
    // wanted 3 gives 2.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    return std::clamp(Along(at), lo, hi);
}

void AxisDrag::Let() {
    isDragging = false;
    PartGrab::Let(this);
}

// A drag cut off by disabling or destruction does not reach Released().
void AxisDrag::OnDisable() { Let(); }
void AxisDrag::OnDestroy() { Let(); }

void AxisDrag::Update() {
    engine::Camera* cam = engine::Camera::main();
    if (cam && engine::Input::GetMouseButtonDown(0)) {
        target = nullptr;
        isDragging = false;
        engine::RaycastHit hit;
        if (CanGrab() &&
            engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition), hit,
                                     engine::Physics::Infinity, engine::Physics::DefaultRaycastLayers,
                                     engine::QueryTriggerInteraction::Ignore) &&
            hit.collider && hit.collider->gameObject()->CompareTag(tagName)) {
            target = hit.collider->gameObject();
            engine::Transform* t = target->transform();
            const Vector3 kept = local ? t->localPosition : t->position();
            xPosition = kept.x;
            yPosition = kept.y;
            zPosition = kept.z;
            isDragging = true;
            PartGrab::Take(this);
            const Vector3 p = t->position();
            screenSpace = cam->WorldToScreenPoint(p);
            const Vector3 m = engine::Input::mousePosition;
            offset = p - cam->ScreenToWorldPoint({m.x, m.y, screenSpace.z});
            Grabbed();
        }
    }
    if (engine::Input::GetMouseButtonUp(0) && isDragging) {
        Let();
        Released();
        return;
    }
    if (!isDragging || !target || !cam) return;
    // Starts from the coordinates kept at the press, so a change made elsewhere to the other two
    // during the drag is overwritten.
    Vector3 p{xPosition, yPosition, zPosition};
    const float v = Wanted(engine::Input::mousePosition);
    (axis == Axis::X ? p.x : axis == Axis::Y ? p.y : p.z) = v;
    engine::Transform* t = target->transform();
    if (local)
        t->localPosition = p;
    else
        t->SetPosition(p);
    Moved();
}

}  // namespace kit
