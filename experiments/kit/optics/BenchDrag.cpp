/*
 * Carries a bench piece with the pointer. Step is to be called once a frame: a press that hits the
 * piece stores its screen depth and pointer offset, and later frames turn the pointer back into a
 * world position from those two. It moves nothing itself; the caller applies the returned place,
 * for which TakeAxes can limit the axes.
 */
#include "experiments/kit/optics/BenchDrag.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "experiments/kit/camera/PartGrab.h"

namespace kit {

// With XZ, kept (1, 2, 3) and p (4, 5, 6) give (4, 2, 6).
engine::Vector3 TakeAxes(DragAxix axis, engine::Vector3 kept, engine::Vector3 p) {
    const bool x =
        axis == DragAxix::X || axis == DragAxix::XY || axis == DragAxix::XZ || axis == DragAxix::AllAxis;
    const bool y =
        axis == DragAxix::Y || axis == DragAxix::XY || axis == DragAxix::YZ || axis == DragAxix::AllAxis;
    const bool z =
        axis == DragAxix::Z || axis == DragAxix::YZ || axis == DragAxix::XZ || axis == DragAxix::AllAxis;
    return {x ? p.x : kept.x, y ? p.y : kept.y, z ? p.z : kept.z};
}

std::optional<engine::Vector3> BenchDrag::Step(engine::GameObject* self, const std::string& tag,
                                               bool throughTriggers) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || !self) return std::nullopt;
    const engine::Vector3 pointer = engine::Input::mousePosition;
    if (engine::Input::GetMouseButtonDown(0)) {
        engine::RaycastHit hit;
        const auto triggers = throughTriggers ? engine::QueryTriggerInteraction::Ignore
                                              : engine::QueryTriggerInteraction::UseGlobal;
        if (engine::Physics::Raycast(cam->ScreenPointToRay(pointer), hit, engine::Physics::Infinity,
                                     engine::Physics::DefaultRaycastLayers, triggers)) {
            engine::GameObject* got = hit.gameObject();
            const bool mine = got == self || got->transform()->IsChildOf(self->transform());
            if (mine && (tag.empty() || got->CompareTag(tag))) {
                depth_ = cam->WorldToScreenPoint(self->transform()->position()).z;
                // Keeping the offset stops the piece from jumping its origin to the pointer when
                // it is gripped off-centre.
                offset_ = self->transform()->position() -
                          cam->ScreenToWorldPoint(engine::Vector3(pointer.x, pointer.y, depth_));
                dragging_ = true;
                PartGrab::Take(this);  // the view holds still while the piece is carried
            }
        }
    }
    // The release is handled before the place is worked out, so that frame returns nothing and the
    // piece stays where the previous frame put it.
    if (engine::Input::GetMouseButtonUp(0)) Stop();
    if (!dragging_) return std::nullopt;
    return cam->ScreenToWorldPoint(engine::Vector3(pointer.x, pointer.y, depth_)) + offset_;
}

// A drag destroyed while carrying would otherwise leave its grab behind under a dead address.
BenchDrag::~BenchDrag() { PartGrab::Let(this); }

void BenchDrag::Stop() {
    dragging_ = false;
    PartGrab::Let(this);
}

}  // namespace kit
