/*
 * Turns the mouse state into hover and button hooks on the behaviours of 3D objects. Once a frame
 * FrameStart finds the object under the pointer, settles exit, enter and over, and then handles
 * the left button against that result. The hovered and the pressed object are kept from frame to
 * frame as Refs, read again before use because a hook may destroy them.
 */
#include "engine/physics/MouseEvents.h"

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/HeadlessInput.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
void Send(GameObject* go, const char* hook, void (Behaviour::*fn)()) {
    if (!go || !go->activeInHierarchy()) return;
    // The list is taken before any hook runs, since a hook may add or destroy components; each Ref
    // is checked again just before its call.
    std::vector<Ref<Behaviour>> targets;
    for (Behaviour* b : go->GetComponents<Behaviour>()) targets.emplace_back(b);
    for (auto& r : targets)
        if (Behaviour* b = r.get()) World::Guard(b, hook, [&] { (b->*fn)(); });
}
}  // namespace

GameObject* MouseEvents::ObjectUnderPointer() const {
    Camera* cam = Camera::main();
    if (!cam || !Input::mousePresent) return nullptr;
    Vector3 vp = cam->ScreenToViewportPoint(Input::mousePosition);
    if (vp.x < 0 || vp.x > 1 || vp.y < 0 || vp.y > 1) return nullptr;
    if (EventSystem::IsPointerOverGameObject()) return nullptr;
    Ray ray = cam->ScreenPointToRay(Input::mousePosition);
    RaycastHit hit;
    float reach = cam->farClipPlane - cam->nearClipPlane;
    // Collide makes triggers count even when queriesHitTriggers is off.
    if (!Physics::Raycast(ray, hit, reach, cam->cullingMask & Physics::DefaultRaycastLayers,
                          QueryTriggerInteraction::Collide))
        return nullptr;
    return hit.gameObject();
}

void MouseEvents::FrameStart() {
    // Input must be this frame's whatever order the services run in (a repeated call does nothing).
    HeadlessInput::BeginFrame(Time::frameCount, Time::unscaledDeltaTime);
    GameObject* now = ObjectUnderPointer();
    GameObject* before = hover_.get();
    if (now != before) {
        Send(before, "OnMouseExit", &Behaviour::OnMouseExit);
        // Changed between the two sends, so hovered() still gives the old object during
        // OnMouseExit and the new one during OnMouseEnter.
        hover_ = now;
        Send(now, "OnMouseEnter", &Behaviour::OnMouseEnter);
    }
    Send(hover_.get(), "OnMouseOver", &Behaviour::OnMouseOver);

    if (Input::GetMouseButtonDown(0)) {
        // A press over nothing stores null, so the drag and release that follow reach nobody.
        pressed_ = hover_.get();
        Send(pressed_.get(), "OnMouseDown", &Behaviour::OnMouseDown);
    } else if (Input::GetMouseButton(0)) {
        // Goes to the object first pressed, even after the pointer has left it.
        Send(pressed_.get(), "OnMouseDrag", &Behaviour::OnMouseDrag);
    }
    // Not an else branch: a press and release within one frame must send both down and up.
    if (Input::GetMouseButtonUp(0)) {
        GameObject* was = pressed_.get();
        pressed_ = nullptr;
        // Counts as a click only when released over the object that was pressed, and comes before
        // OnMouseUp.
        if (was && was == hover_.get()) Send(was, "OnMouseUpAsButton", &Behaviour::OnMouseUpAsButton);
        Send(was, "OnMouseUp", &Behaviour::OnMouseUp);
    }
}

}  // namespace engine
