/*
 * Moves, turns, shows and hides the measuring tools. A press on a tool stops the camera orbit and
 * takes the part grab, the drag moves the tool with the pointer, and the release gives both back.
 * The start transforms of the scale and the protractor must be recorded before their resets are
 * called, since those write the recorded values back. ScaleMoveRotation works apart from this,
 * with one drag handler whose effect depends on the chosen mode.
 */
#include "experiments/physics/tk358_vectors/Tools.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/kit/camera/PartGrab.h"
#include "experiments/kit/common/Children.h"

namespace TK358_Vectors {

namespace {
void OrbitAllowed(bool on) {
    if (auto* cam = MouseMovement::instance.get()) cam->isOrbiting = on;
}
void TurnZ(engine::Transform* t, float degrees) {
    // A step of the world Euler z angle: the tool turns about its own face's normal.
    if (t) t->Rotate(engine::Vector3{0, 0, degrees}, true);
}
}  // namespace

// ---------------------------------------------------------------- the drag

engine::Vector3 ToolDrag::PointerWorld() const {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return transform()->position();
    engine::Vector3 p = engine::Input::mousePosition;
    p.z = mZCoord;
    return cam->ScreenToWorldPoint(p);
}

// The depth must be taken before the offset, because PointerWorld uses it. The offset keeps the
// tool from jumping to the pointer: pressed at x 2.5 with the tool at 2, it is -0.5, so a pointer
// at 4 puts the tool at 3.5.
void ToolDrag::OnMouseDown() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    OrbitAllowed(false);
    kit::PartGrab::Take(this);
    mZCoord = cam->WorldToScreenPoint(transform()->position()).z;
    mOffset = transform()->position() - PointerWorld();
}

void ToolDrag::OnMouseDrag() {
    OrbitAllowed(false);
    const engine::Vector3 p = PointerWorld() + mOffset;
    const engine::Vector3 now = transform()->position();
    // The tool keeps its own z, so a drag cannot change its place in depth.
    transform()->SetPosition({p.x, p.y, now.z});
}

void ToolDrag::OnMouseUp() {
    OrbitAllowed(true);
    kit::PartGrab::Let(this);
}

// ---------------------------------------------------------------- the scale

void Scale::ScaleTransformAtStart() {
    scalePosAtStart = transform()->localPosition;
    scaleRotAtStart = transform()->localEulerAngles();
}

// The flag tells what the next click does, not what is seen now: true means the scale is hidden
// and will be shown. The old value is copied first because it drives the four objects after the
// flag has flipped.
void Scale::ShowHideScale() {
    const bool s = showScale;
    showScale = !s;
    kit::Show(scale, s);
    kit::Show(showLabel, !s);
    kit::Show(hideLabel, s);
    kit::Show(scaleCanvasObject, s);
}

void Scale::RotateAntiClockwise() { TurnZ(transform(), -2); }
void Scale::RotateClockwise() { TurnZ(transform(), 2); }
// Writes fixed world angles and leaves position and visibility alone, unlike ResetScale, which
// restores the recorded local transform.
void Scale::ResetButton() { transform()->SetEulerAngles({0, 180, -90}); }

void Scale::ResetScale() {
    kit::Show(scale, false);
    // Has to go with hiding the scale, or the next click would hide it again instead of showing
    // it.
    showScale = true;
    transform()->SetLocalEulerAngles(scaleRotAtStart);
    transform()->localPosition = scalePosAtStart;
    kit::Show(showLabel, true);
    kit::Show(hideLabel, false);
    kit::Show(scaleCanvasObject, false);
}

// ---------------------------------------------------------------- the protractor

void Protractor::ProtractorTransformAtStart() {
    posAtStart = transform()->localPosition;
    rotAtStart = transform()->localEulerAngles();
}

void Protractor::ShowHideProtractor() {
    const bool s = showProtractor;
    showProtractor = !s;
    kit::Show(protractor, s);
    kit::Show(showLabel, !s);
    kit::Show(hideLabel, s);
}

// The flag picks the sprite before it flips, so from the initial false the first click shows
// scale180 and the second scale0.
void Protractor::ProtractorScaleToggle() {
    if (protractorScale) protractorScale->sprite = isPNumberToggle ? scale0 : scale180;
    isPNumberToggle = !isPNumberToggle;
}

void Protractor::RotateAntiClockwise() { TurnZ(transform(), 2); }
void Protractor::RotateClockwise() { TurnZ(transform(), -2); }

void Protractor::ResetProtractor() {
    showProtractor = true;
    kit::Show(protractor, false);
    kit::Show(showLabel, true);
    kit::Show(hideLabel, false);
    transform()->SetLocalEulerAngles(rotAtStart);
    transform()->localPosition = posAtStart;
}

// ---------------------------------------------------------------- the scale by modes

void ScaleMoveRotation::Start() { ScaleMove(); }

// Exactly one mode is on after this or ScaleRotating, and the button of the current mode is
// disabled so that only the other can be pressed.
void ScaleMoveRotation::ScaleMove() {
    isMoving = true;
    isRotating = false;
    kit::Show(moveBoarder, true);
    kit::Show(rotateBoarder, false);
    if (moveB) moveB->interactable = false;
    if (rotateB) rotateB->interactable = true;
}

void ScaleMoveRotation::ScaleRotating() {
    isMoving = false;
    isRotating = true;
    kit::Show(moveBoarder, false);
    kit::Show(rotateBoarder, true);
    if (moveB) moveB->interactable = true;
    if (rotateB) rotateB->interactable = false;
}

void ScaleMoveRotation::OnMouseDrag() {
    const float mx = engine::Input::GetAxis("Mouse X"), my = engine::Input::GetAxis("Mouse Y");
    // The factor turns degrees into radians. At speed 10, a mouse step of 1 gives about 0.17
    // units; sideways motion goes to y and upward motion to x.
    const float a = mx * rotSpeedP * 0.017453292f, b = my * rotSpeedP * -0.017453292f;
    if (isMoving && scaleMove) scaleMove->transform()->Translate(engine::Vector3{-b, a, 0}, true);
    if (isRotating && scaleRot) {
        auto* t = scaleRot->transform();
        // Turning about the object's own position changes its angle and leaves it in place.
        t->RotateAround(t->position(), engine::Vector3{0, -1, 0}, mx * rotSpeedP);
    }
}

void ScaleMoveRotation::ResetScaleRotAndMove() {
    if (scaleRot && scaleStartPosRot)
        scaleRot->transform()->SetLocalEulerAngles(scaleStartPosRot->transform()->localEulerAngles());
}

}  // namespace TK358_Vectors
