/*
 * Lets a weight be dragged with the pointer and snapped to whole units. During the drag its body
 * is kinematic, its box collider is a trigger and objectOnBar is refilled on each drag call. The
 * release ends the drag and hands the last objectOnBar to StoreRecord, which updates the
 * UIManager's list. ObjectMover1 reuses this path and changes which transform moves, how it rounds
 * and what a drop releases.
 */
#include "experiments/physics/see_saw/Drag.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "experiments/kit/camera/PartGrab.h"
#include "experiments/physics/see_saw/Bar.h"

namespace SeeSaw {

engine::Transform* ObjectMover::Moved() const { return transform(); }
// Falls back to its own transform when there is no parent, so callers need no null check.
engine::Transform* ObjectMover1::Moved() const { return transform()->parent() ? transform()->parent() : transform(); }

engine::Vector3 ObjectMover::Snapped(engine::Vector3 p) const { return {p.x, RoundHalfEven(p.y), RoundHalfEven(p.z)}; }
engine::Vector3 ObjectMover1::Snapped(engine::Vector3 p) const {
    return {RoundHalfEven(p.x), RoundHalfEven(p.y), RoundHalfEven(p.z)};
}

void ObjectMover::Start() {
    if (auto* cam = engine::Camera::main())
        distanceFromCamera = (Moved()->position() - cam->transform()->position()).magnitude();
    engine::Debug::Log("game object name : " + gameObject()->name);
    rbObject = gameObject()->GetComponent<engine::Rigidbody>();
}

void ObjectMover::Update() {
    // The button is read globally, so a press anywhere clears this weight's record, not just a
    // press on the weight; a drag then fills it afresh.
    if (engine::Input::GetMouseButtonDown(0)) {
        selectedPosition = Moved()->position();
        objectOnBar = WeightOld1{};
    }
    if (engine::Input::GetMouseButton(0)) {
        longPressTiming += engine::Time::deltaTime;
        distanceBetweenTwoVector = selectedPosition.z - Moved()->position().z;
    }
}

void ObjectMover::OnMouseDrag() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    kit::PartGrab::Take(this);
    if (auto* c = gameObject()->GetComponent<engine::BoxCollider>()) c->isTrigger = true;
    isSelected = true;
    engine::Vector3 m = engine::Input::mousePosition;
    // The pointer has no depth of its own. The camera's distance from the plane x = 0 is used, so
    // the point lands on that plane when the camera looks straight along x.
    m.z = std::fabs(cam->transform()->position().x);
    const engine::Vector3 p = cam->ScreenToWorldPoint(m);
    if (rbObject) rbObject->isKinematic = true;
    const engine::Vector3 to = Snapped(p);
    Moved()->SetPosition(to);
    // Negative z is the right side, judged after rounding: p.z = -1.6 snaps to -2 and gives right,
    // distance 2, while p.z = -0.4 snaps to 0 and gives left, distance 0.
    objectOnBar.isOnRightSide = to.z < 0;
    objectOnBar.objectName = gameObject()->name;
    objectOnBar.mass = rbObject ? rbObject->mass : 0;
    objectOnBar.distance = RoundHalfEven(std::fabs(p.z));
}

void ObjectMover::Dropped() {
    if (auto* f = UIManager::instance.get(); f && f->seesaw)
        if (auto* bar = f->seesaw->GetComponent<engine::Rigidbody>()) bar->isKinematic = false;
    if (rbObject) rbObject->isKinematic = false;
    engine::Debug::Log(std::string("object dropping : ") + (rbObject && rbObject->isKinematic ? "True" : "False"));
}

// Leaves the body kinematic, as OnMouseDrag set it, and does not release the bar.
void ObjectMover1::Dropped() {}

void ObjectMover::OnMouseUp() {
    kit::PartGrab::Let(this);
    // A release with no drag before it ends here, so a plain click stores no record.
    if (!isSelected) return;
    Dropped();
    if (auto* c = gameObject()->GetComponent<engine::BoxCollider>()) c->isTrigger = false;
    if (Moved() != transform()) Moved()->localPosition = transform()->localPosition;
    isSelected = false;
    longPressTiming = 0;
    if (auto* f = UIManager::instance.get()) StoreRecord(f->objectList, objectOnBar);
    if (rbObject) rbObject->SetCenterOfMass(transform()->eulerAngles());
}

void ObjectMover::OnCollisionExit(const engine::Collision& c) {
    if (c.gameObject && c.gameObject->name == "VerticalBar") transform()->SetRotation(engine::Quaternion::identity());
}

void Object1::Start() {
    offset = {0.96f, 8, -0.39f};
    if (templateObject && clickedButton)
        templateObject->transform()->SetPosition(clickedButton->transform()->position() + offset);
}

}  // namespace SeeSaw
