/*
 * Sorts a press and release into a click or a drag and passes both to the subclass through Picked.
 * OnMouseDown records the pointer, pose and depth that the later handlers need, and pressed_ keeps
 * those handlers idle without a valid press. A drop that misses, or that Picked refuses, tweens
 * back to the recorded pose.
 */
#include "experiments/physics/electric_ckt/PlaceByDrag.h"

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "experiments/kit/camera/PartGrab.h"

namespace electricCkt {

namespace {
constexpr float kDragStartPixels = 6;  // less movement than this between press and release is a click
constexpr float kBackSeconds = 0.3f;

// Scales pixel limits to the screen: at a height of 2160 the drag threshold of 6 becomes 12 and
// the drop radius of 80 becomes 160.
float PixelScale() { return static_cast<float>(engine::Screen::height()) / 1080.f; }
}  // namespace

void PlaceByDrag::OnMouseDown() {
    pressed_ = moved_ = false;
    engine::Transform* t = Carried();
    engine::Camera* cam = engine::Camera::main();
    if (!t || !cam) return;
    pressed_ = true;
    kit::PartGrab::Take(this);
    pressMouse_ = engine::Input::mousePosition;
    startPos_ = t->position();
    startRot_ = t->rotation();
    depth_ = cam->WorldToScreenPoint(startPos_).z;
    const engine::Vector3 under = cam->ScreenToWorldPoint({pressMouse_.x, pressMouse_.y, depth_});
    // Keeps the gripped point under the pointer; without it the part's origin would jump there.
    grabOffset_ = startPos_ - under;
}

void PlaceByDrag::OnMouseDrag() {
    if (!pressed_ || !CanCarry()) return;
    const engine::Vector3 mouse = engine::Input::mousePosition;
    // Applies only until the drag starts, so returning close to the press point doesn't turn it
    // back into a click.
    if (!moved_ && (mouse - pressMouse_).magnitude() < kDragStartPixels * PixelScale()) return;
    engine::Transform* t = Carried();
    engine::Camera* cam = engine::Camera::main();
    if (!t || !cam) return;
    // Ends a tween still running on the part, which would otherwise fight the pointer.
    if (!moved_) engine::DOKill(t);
    moved_ = true;
    t->SetPosition(cam->ScreenToWorldPoint({mouse.x, mouse.y, depth_}) + grabOffset_);
}

void PlaceByDrag::OnMouseUp() {
    if (!pressed_) return;
    pressed_ = false;
    kit::PartGrab::Let(this);
    if (!moved_) {
        Picked();
        return;
    }
    moved_ = false;
    engine::Transform* t = Carried();
    engine::Transform* place = PlaceOf();
    engine::Camera* cam = engine::Camera::main();
    bool onPlace = false;
    if (t && place && cam) {
        engine::Vector3 at = cam->WorldToScreenPoint(place->position());
        const engine::Vector3 mouse = engine::Input::mousePosition;
        // Depth is dropped, so only the distance on the screen counts.
        at.z = 0;
        onPlace = (engine::Vector3{mouse.x, mouse.y, 0} - at).magnitude() <= dropPixels * PixelScale();
    }
    if (onPlace && Picked()) return;
    if (!t) return;
    engine::DOMove(t, startPos_, kBackSeconds);
    engine::DORotateQuaternion(t, startRot_, kBackSeconds);
}

// A part disabled while held may get no release, so the grab is given up here.
void PlaceByDrag::OnDisable() {
    if (pressed_) kit::PartGrab::Let(this);
    pressed_ = moved_ = false;
}

}  // namespace electricCkt
