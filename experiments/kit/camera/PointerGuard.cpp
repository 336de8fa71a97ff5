#include "experiments/kit/camera/PointerGuard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace kit {

bool PointerGuard::IsPointerOverUIObject() {
    return engine::EventSystem::current && engine::EventSystem::IsPointerOverGameObject();
}

void PointerGuard::Update() {
    if (engine::Input::GetMouseButtonDown(0)) obstacle = IsPointerOverUIObject();
}

engine::GameObject* FaceCamera::CameraToFace() const { return engine::GameObject::FindWithTag("MainCamera"); }

void FaceCamera::Update() {
    engine::GameObject* cam = CameraToFace();
    if (!cam) return;
    if (squareToView) {
        transform()->SetRotation(cam->transform()->rotation());
        return;
    }
    if (!uprightAlongView) {
        transform()->LookAt(cam->transform()->position());
        return;
    }
    engine::Vector3 sight = cam->transform()->forward();
    sight.y = 0;
    // Looking straight down there is no line of sight along the ground: the last turn stays.
    if (sight.sqrMagnitude() < 1e-6f) return;
    transform()->SetRotation(engine::Quaternion::LookRotation(sight.normalized()));
}

}  // namespace kit
