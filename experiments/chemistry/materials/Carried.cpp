#include "experiments/chemistry/materials/Carried.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "experiments/kit/camera/PartGrab.h"
#include "experiments/chemistry/materials/Frame.h"
#include "experiments/chemistry/materials/LabFrame.h"

namespace Materials {

void OrbitCamera(bool on) {
    if (MouseMovement* cam = MouseMovement::instance.get()) cam->set_enabled(on);
}

void CarriedPart::Grab() {
    isMouseUp = taken_ = true;
    if (engine::Camera* cam = engine::Camera::main()) screenPoint = cam->WorldToScreenPoint(transform()->position());
    OrbitCamera(false);
    kit::PartGrab::Take(this);  // the rest of this drag is the part's, also on the frame it is let go
}

engine::Vector3 CarriedPart::PointerOnBench() const {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return transform()->position();
    const engine::Vector3 mouse = engine::Input::mousePosition;
    engine::Vector3 at = cam->ScreenToWorldPoint({mouse.x, mouse.y, screenPoint.z});
    return {at.x, at.y, zConstraint};
}

void CarriedPart::LetGo() {
    isMouseUp = false;
    if (!taken_) return;
    taken_ = false;
    kit::PartGrab::Let(this);
    if (!InTour()) OrbitCamera(true);
}

void CarriedPart::KeepInBox() {
    engine::Vector3 p = transform()->position();
    // max of min: a box the scene gave upside down pins the part rather than misbehaving.
    p.x = std::max(Xmin, std::min(p.x, Xmax));
    p.y = std::max(Ymin, std::min(p.y, Ymax));
    transform()->SetPosition(p);
}

}  // namespace Materials
