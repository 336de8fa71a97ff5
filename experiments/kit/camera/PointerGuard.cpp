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
    if (engine::GameObject* cam = CameraToFace()) transform()->LookAt(cam->transform()->position());
}

}  // namespace kit
