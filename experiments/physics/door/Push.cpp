#include "experiments/physics/door/Push.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ray.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/door/Handles.h"
#include "experiments/physics/door/Tour.h"

namespace Door {

namespace {
constexpr char kHandleName[] = "Handle";
constexpr float kRestSpeed = 0.03f;    // radians per second under which a pushed door counts as still
constexpr float kRestSeconds = 0.5f;   // ... for this long
}  // namespace

void Swipe::Update() {
    using engine::Input;
    tap = swipeLeft = swipeRight = swipeUp = swipeDown = handleClick = false;
    const engine::Vector2 pointer{Input::mousePosition.x, Input::mousePosition.y};
    if (Input::GetMouseButtonDown(0)) {
        tap = true;
        isDragging = true;
        swiped_ = false;
        // Every gesture is measured from its own press, so a press away from the handle is no swipe
        // from wherever the last one began.
        startTouch = pointer;
        engine::Camera* cam = engine::Camera::main();
        engine::RaycastHit hit;
        if (cam && !kit::PointerFlag::IsPointerOverUIObject() &&
            engine::Physics::Raycast(cam->ScreenPointToRay(Input::mousePosition), hit, 10000) && hit.collider &&
            hit.collider->gameObject()->name == kHandleName) {
            doorClicked = true;
            hitHandle = engine::Ref<engine::GameObject>(hit.collider->gameObject());
            engine::Log::Info(std::string("clicked : ") + kHandleName);
        }
    }
    if (Input::GetMouseButton(0) && doorClicked) clickedTime += engine::Time::deltaTime;
    if (Input::GetMouseButtonUp(0)) {
        // A press on the handle let go without a swipe is a click on it.
        handleClick = doorClicked && !swiped_;
        isDragging = false;
        clickedTime = 0;
        swipeDelta = startTouch = {};
        doorClicked = false;
        if (!handleClick) hitHandle = {};
    }
    if (Input::touchCount > 0) {
        const engine::Touch t = Input::GetTouch(0);
        if (t.phase == engine::TouchPhase::Began) {
            tap = isDragging = true;
            startTouch = t.position;
        } else if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled) {
            isDragging = false;
            swipeDelta = startTouch = {};
        }
    }
    swipeDelta = {};
    if (isDragging) {
        if (Input::touchCount > 0) {
            const engine::Vector2 p = Input::GetTouch(0).position;
            swipeDelta = {p.x - startTouch.x, p.y - startTouch.y};
        } else if (Input::GetMouseButton(0)) {
            swipeDelta = {pointer.x - startTouch.x, pointer.y - startTouch.y};
        }
    }
    swipeMagnitude = swipeDelta.magnitude();
    if (Sliding()) {
        swiped_ = true;  // its release is no click, and its travel no swipe
        return;
    }
    switch (torque::SwipeOf(swipeDelta)) {
        case torque::Gesture::None: return;
        case torque::Gesture::Left: swipeLeft = true; break;
        case torque::Gesture::Right: swipeRight = true; break;
        case torque::Gesture::Down: swipeDown = true; break;
        case torque::Gesture::Up: swipeUp = true; break;
    }
    swiped_ = true;
    Reset();
}

void Swipe::Reset() {
    swipeDelta = startTouch = {};
    isDragging = false;
}

engine::Rigidbody* DoorHandle::Body() const { return door ? door->GetComponent<engine::Rigidbody>() : nullptr; }

void DoorHandle::Start() {
    if (door) {
        doorPosition = door->transform()->localPosition;
        doorRotation = door->transform()->localEulerAngles();
        engine::Log::Info("Door position " + std::to_string(doorPosition.x) + ", " + std::to_string(doorPosition.y) +
                          ", " + std::to_string(doorPosition.z));
    }
}

void DoorHandle::Update() {
    // The A key walks up as the sign does, and only while the sign answers (the tour locks it).
    if (engine::Input::GetKey(engine::KeyCode::A))
        if (auto* sign = SpriteClick::instance.get(); sign && sign->Answers()) sign->WalkUp();
    if (approaching) ApproachStep(engine::Time::deltaTime);

    Swipe* s = swipeControls.get();
    auto* frame = DoorHandlePosition::instance.get();
    if (s && frame) {
        if (s->swipeUp) {
            engine::Log::Info("swipe up done");
            if (s->HandleOfTheDoor()) Push();
        } else if (s->handleClick && s->HandleOfTheDoor()) {
            if (auto* open = ClickHandleOpenDoor::instance.get()) open->OpenDoor();
        }
        if (s->handleClick) s->hitHandle = {};
        if (s->Sliding() && engine::Input::GetMouseButton(0)) Slide();
    }

    // A pushed door that has come to rest may be closed.
    if (pushed && frame && frame->doorOpen && pushLeft_ <= 0) {
        engine::Rigidbody* body = Body();
        const bool still = !body || body->IsSleeping() || body->angularVelocity().magnitude() < kRestSpeed;
        restFor_ = still ? restFor_ + engine::Time::deltaTime : 0;
        if (restFor_ >= kRestSeconds) frame->Opened();
    }
}

void DoorHandle::Push() {
    auto* frame = DoorHandlePosition::instance.get();
    if (!frame || !frame->CanOpen()) return;  // a door opening or swinging shut takes no push
    engine::Rigidbody* body = Body();
    if (!body) return;
    frame->BeginOpening();
    pushed = true;
    restFor_ = 0;
    body->isKinematic = false;
    body->WakeUp();
    pushLeft_ = pushSeconds;
}

void DoorHandle::FixedUpdate() {
    if (pushLeft_ <= 0) return;
    engine::Rigidbody* body = Body();
    auto* frame = DoorHandlePosition::instance.get();
    if (!body || !frame || !frame->handleObject) {
        pushLeft_ = 0;
        return;
    }
    // The hand pushes square to the door's face, at the handle: the turn it gives grows with the
    // handle's distance from the hinge.
    body->AddForceAtPosition(door->transform()->forward() * force, frame->handleObject->transform()->position());
    pushLeft_ -= engine::Time::fixedDeltaTime;
}

void DoorHandle::StopPush() {
    pushLeft_ = 0;
    restFor_ = 0;
    if (!pushed) return;
    pushed = false;
    if (engine::Rigidbody* body = Body()) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
        body->isKinematic = true;
    }
}

void DoorHandle::Slide() {
    auto* frame = DoorHandlePosition::instance.get();
    engine::Camera* cam = engine::Camera::main();
    // Not while the door stands open, nor in the tour, whose lesson is the places themselves.
    if (!frame || frame->doorOpen || !frame->handleObject || !door || !cam || InstructionDataScriptsDoor::On()) return;
    engine::Transform* pivot = door->transform();
    engine::Transform* knob = frame->handleObject->transform();
    // Where the pointer's ray meets the door's face, in the door's own frame.
    const engine::Ray ray = cam->ScreenPointToRay(engine::Input::mousePosition);
    const engine::Vector3 n = pivot->forward();
    const float along = engine::Vector3::Dot(ray.direction, n);
    if (std::fabs(along) < 1e-4f) return;
    const float t = engine::Vector3::Dot(knob->position() - ray.origin, n) / along;
    const engine::Vector3 local = pivot->InverseTransformPoint(ray.origin + ray.direction * t);
    engine::GameObject* far = DoorHandlePosition::At(frame->handelPos, 1);
    engine::GameObject* near = DoorHandlePosition::At(frame->handelPos, 4);
    const float lo = near ? near->transform()->localPosition.x : 0, hi = far ? far->transform()->localPosition.x : 1;
    const float x = engine::Mathf::Clamp(local.x, lo, hi);
    knob->localPosition.x = x;
    // The places' distances in centimetres stand for the markers' offsets from the hinge.
    const float span = hi - lo;
    const float cm = span > 0 ? frame->Distance(4) + (frame->Distance(1) - frame->Distance(4)) * (x - lo) / span : 0;
    frame->Slid(cm);
}

void DoorHandle::CloseDoor() {
    if (auto* frame = DoorHandlePosition::instance.get()) frame->CloseDoor();
}

void DoorHandle::MoveForwardCamera(int speed) {
    if (approaching) return;
    approachSpeed = static_cast<float>(speed);
    approaching = true;
}

bool DoorHandle::ApproachStep(float dt) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || !mainCameraPosition) {
        approaching = false;
        return false;
    }
    engine::Transform* c = cam->transform();
    engine::Transform* to = mainCameraPosition->transform();
    const float f = engine::Mathf::Clamp01(dt * approachSpeed);
    c->SetPosition(c->position() + (to->position() - c->position()) * f);
    c->SetRotation(engine::Quaternion::Slerp(c->rotation(), to->rotation(), f));
    // The walk ends where the close view stands, instead of creeping on for ever.
    if ((to->position() - c->position()).magnitude() < 1e-3f) {
        c->SetPosition(to->position());
        c->SetRotation(to->rotation());
        approaching = false;
        return true;
    }
    return false;
}

}  // namespace Door
