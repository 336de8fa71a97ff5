/*
 * Lets the student drag, nudge, turn and resize a protractor and switch its scale. Drags and arrow
 * keys move this object's own transform, while turning and resizing act on protractorRot. The two
 * RotateProtractor calls only set flags that Update() acts on each frame, whereas
 * ResizeProtractor() changes the size by one step per call. Preset turns advance protCount, which
 * picks both the next orientation and the normal line shown.
 */
#include "experiments/kit/protractor/Protractor.h"

#include <numbers>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "experiments/kit/camera/PartGrab.h"
#include "experiments/kit/common/Children.h"

namespace kit {

using engine::Input;
using engine::KeyCode;
using engine::Vector3;

void Protractor::OnMouseDown() {
    PartGrab::Take(this);  // the scale moves, not the view
    Pressed();
}

void Protractor::OnMouseDrag() {
    // Degrees to radians, used here as a distance: a rotSpeedP of 180 moves about 3.14 units per
    // unit of mouse axis.
    const float k = rotSpeedP * std::numbers::pi_v<float> / 180.f;
    const float my = Input::GetAxis("Mouse Y"), mx = Input::GetAxis("Mouse X");
    // Along its own left axis with the pointer's rise and its own up axis with its run: the scene
    // turns the protractor so that these are the screen's up and right.
    transform()->Translate(Vector3(-my * k, mx * k, 0), true);
    Dragged();
}

void Protractor::OnMouseUp() {
    PartGrab::Let(this);
    Released();
}

// Disabling can come in the middle of a press, so the grab is given back here too and does not
// outlast the part.
void Protractor::OnDisable() { PartGrab::Let(this); }
void Protractor::OnDestroy() { PartGrab::Let(this); }

void Protractor::ShowLines(bool vertical) {
    Show(normaLineVertical, vertical);
    Show(normalLineHorizontal, !vertical);
}

// protCount is the index of the next preset. With totalProCount 4 and a start at 0, the calls use
// presets 0, 1, 2, 3 and then 1, 2, 3 again, because the wrap goes back to 1. The wrap is tested
// first, so the case of 4 below is reached only with a larger total.
void Protractor::ProtractorRotClockWise() {
    if (protCount < totalProCount) {
        const int i = protCount;
        if (protractorRot && i >= 0 && i < static_cast<int>(protRotVectors.size()) && protRotVectors[i])
            engine::DORotate(protractorRot->transform(), protRotVectors[i]->transform()->eulerAngles(),
                             settings.presetTurnSeconds);
        else
            ReportMissing("preset orientation " + std::to_string(i) + " of protRotVectors", this);
        // Advances even when the preset was missing, so the lines and the hook keep step with the
        // calls.
        ++protCount;
    }
    if (protCount == totalProCount) {
        protCount = 1;
        ShowLines(false);
    } else if (protCount == 2 || protCount == 4) {
        ShowLines(true);
    } else if (protCount == 1 || protCount == 3) {
        ShowLines(false);
    }
    // The hook gets the count after the wrap: 1 and not 4 at the end of a round of four.
    PresetTurned(protCount);
}

void Protractor::ProtractorScaleToggle() {
    isPNumberToggle = !isPNumberToggle;
    // The flag flips even without a sprite to change, and the hook hears of it either way.
    if (protractorScale) protractorScale->sprite = isPNumberToggle ? scale180 : scale0;
    ScaleSwitched(isPNumberToggle);
}

void Protractor::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    const std::string& n = other->gameObject()->name;
    // Matched by exact name, so renaming these objects in the scene stops the line from showing.
    if (n == "PTrigger" || n == "PTrigger_Two") Show(normalLine, true);
}

void Protractor::OnTriggerExit(engine::Collider* other) {
    if (!other) return;
    const std::string& n = other->gameObject()->name;
    if (n == "PTrigger" || n == "PTrigger_Two") Show(normalLine, false);
}

void Protractor::RotateProtractor(bool isrotating) { isRotatingProtractor = isrotating; }
void Protractor::RotateProtractorAniClock(bool isrotating) { isRotatingProtractorAnticlock = isrotating; }

void Protractor::Update() {
    if (!settings.turnAndSize) return;
    const float dt = engine::Time::deltaTime;
    if (protractorRot) {
        engine::Transform* r = protractorRot->transform();
        // Scaled by the frame time to turn evenly at any frame rate: 30 degrees per second over
        // 0.02 s gives 0.6. With both flags set the two turns cancel out.
        if (isRotatingProtractor) r->Rotate(Vector3::forward(), settings.turnDegreesPerSecond * dt);
        if (isRotatingProtractorAnticlock) r->Rotate(Vector3::forward(), -settings.turnDegreesPerSecond * dt);
    }
    engine::Transform* t = transform();
    const float s = settings.nudge;
    if (Input::GetKeyDown(KeyCode::LeftArrow)) t->Translate(Vector3(-s, 0, 0), false);
    if (Input::GetKeyDown(KeyCode::RightArrow)) t->Translate(Vector3(s, 0, 0), false);
    if (Input::GetKeyDown(KeyCode::UpArrow)) t->Translate(Vector3(0, s, 0), false);
    if (Input::GetKeyDown(KeyCode::DownArrow)) t->Translate(Vector3(0, -s, 0), false);
}

void Protractor::ResizeProtractor(const std::string& type) {
    if (!protractorRot) return;
    engine::Transform* r = protractorRot->transform();
    const float dt = engine::Time::deltaTime;
    const bool grow = type == "increase";
    // Any type other than "increase" shrinks. A frame of 0.02 s multiplies by 1.02 or 0.98, so
    // steady resizing needs a call every frame.
    r->localScale = r->localScale * (grow ? 1 + dt : 1 - dt);
    isScalingProtractor = grow;
}

engine::GameObject* Protractor::ReturnClickedObject() const {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return nullptr;
    const engine::Ray ray = cam->ScreenPointToRay(Input::mousePosition);
    engine::RaycastHit hit;
    // No camera, no hit and a hit without a collider all give null, so a caller cannot tell them
    // apart.
    if (!engine::Physics::Raycast(ray.origin, ray.direction * 10.f, hit)) return nullptr;
    return hit.collider ? hit.collider->gameObject() : nullptr;
}

}  // namespace kit
