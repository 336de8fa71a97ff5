/*
 * Switches its whole game object on and off, and on a button press casts a ray from the middle of
 * the main camera's view to find the object whose name goes into Model.
 */
#include "framework/events/TabA.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "framework/events/Model.h"

namespace framework {

void TabA::Enable() {
    engine::Debug::Log("enabling tab a");
    gameObject()->SetActive(true);
}

void TabA::Disable() {
    engine::Debug::Log("disabling tab a");
    gameObject()->SetActive(false);
}

void TabA::Update() {
    if (!engine::Input::GetButtonDown("Fire1")) return;
    auto* cam = engine::Camera::main();
    if (!cam) return;
    engine::Vector3 origin = cam->ViewportToWorldPoint({0.5f, 0.5f, 0});
    engine::RaycastHit hit;
    // A miss leaves the stored name alone, so Model keeps the latest hit, not the latest press.
    if (engine::Physics::Raycast(origin, cam->transform()->forward(), hit))
        if (auto* c = hit.collider.get()) Model::Instance().set_getterSetter(c->gameObject()->name);
}

}  // namespace framework
