/*
 * Keeps one flag per `bus` name in a shared map and records in it whether the latest press landed
 * on something that blocks the lab. `Update` and `IsSet` both go through `NotePress`, so whichever
 * comes first in a frame does the test and the other reuses its result.
 */
#include "experiments/kit/camera/PointerFlag.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/IScrollHandler.h"

namespace kit {

using engine::Input;

std::map<std::string, engine::Ref<PointerFlag>>& PointerFlag::Flags() {
    // Built on first use, so it exists however early a flag is asked for.
    static std::map<std::string, engine::Ref<PointerFlag>> m;
    return m;
}

PointerFlag* PointerFlag::Of(const std::string& channel) {
    // Uses `find` because indexing would add an empty entry for every name asked about.
    auto it = Flags().find(channel);
    return it == Flags().end() ? nullptr : it->second.get();
}

bool PointerFlag::IsSet(const std::string& channel) {
    PointerFlag* f = Of(channel);
    if (!f) return false;
    // Must come before the read, or a caller that runs ahead of `Update` would get the previous
    // press's answer.
    f->NotePress();
    return f->obstacle;
}

void PointerFlag::Awake() {
    auto& slot = Flags()[bus];
    // Only a live first instance is kept; an empty slot is taken even with `keepFirstInstance`.
    if (keepFirstInstance && slot) return;
    slot = this;
}

bool PointerFlag::IsPointerOverUIObject() {
    // The overlay's own input system answers, with or without an EventSystem object in the scene.
    return engine::EventSystem::IsPointerOverGameObject();
}

bool PointerFlag::IsPointerOverScrollTaker() {
    engine::PointerEventData at(engine::EventSystem::current.get());
    at.position = {Input::mousePosition.x, Input::mousePosition.y};
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::RaycastAll(at, hits);
    // Only the front hit counts, so a scrolling list covered by another element does not take the
    // wheel.
    return !hits.empty() && engine::ExecuteEvents::GetEventHandler<engine::IScrollHandler>(hits.front().gameObject);
}

namespace {
bool PressedThisFrame() {
    if (Input::GetMouseButtonDown(0)) return true;
    for (int i = 0; i < Input::touchCount; ++i)
        if (Input::GetTouch(i).phase == engine::TouchPhase::Began) return true;
    return false;
}

bool RayHitsCollider(engine::Vector3 screen, float maxDistance) {
    engine::Camera* cam = engine::Camera::main();
    return cam && engine::Physics::Raycast(cam->ScreenPointToRay(screen), maxDistance);
}
}  // namespace

bool PointerFlag::IsPointerOverUIObjectAt(engine::Vector3 mousePosition) const {
    return IsPointerOverUIObject() || RayHitsCollider(mousePosition, 512);
}

void PointerFlag::NotePress() {
    // One test a frame is enough; starting at -1 lets frame 0 be tested too.
    if (notedFrame_ == engine::Time::frameCount) return;
    notedFrame_ = engine::Time::frameCount;
    // A frame without a new press leaves `obstacle` alone, so the answer lasts through the whole
    // drag.
    if (mode == Mode::OnRequest || !PressedThisFrame()) return;
    obstacle = IsPointerOverUIObject() ||
               (mode == Mode::OverlayOrCollider && RayHitsCollider(Input::mousePosition, 10000));
}

void PointerFlag::Update() {
    NotePress();
    // The pointer image follows the mouse on every frame, whereas `obstacle` changes only on a
    // press.
    if (mode == Mode::OverlayOrCollider)
        engine::Cursor::SetCursor(RayHitsCollider(Input::mousePosition, 10000) ? selectableCursor : normalCursor,
                                  hotspot, static_cast<engine::CursorMode>(curMode));
}

}  // namespace kit
