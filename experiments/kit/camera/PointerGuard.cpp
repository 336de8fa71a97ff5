#include "experiments/kit/camera/PointerGuard.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace kit {

bool PointerGuard::IsPointerOverUIObject() {
    return engine::EventSystem::current && engine::EventSystem::IsPointerOverGameObject();
}

void PointerGuard::Update() {
    if (engine::Input::GetMouseButtonDown(0)) obstacle = IsPointerOverUIObject();
}

engine::GameObject* FaceCamera::CameraToFace() const { return engine::GameObject::FindWithTag("MainCamera"); }

void FaceCamera::StandTowardEye(const engine::GameObject& cam) {
    engine::Transform* self = transform();
    if (!restTaken_) {
        restTaken_ = true;
        restPosition_ = self->localPosition;
        restScale_ = self->localScale;
    }
    const engine::Transform* parent = self->parent();
    const engine::Vector3 rest = parent ? parent->TransformPoint(restPosition_) : restPosition_;
    const float share = std::clamp(towardEye, 0.0f, 0.95f);
    const engine::Camera* lens = cam.GetComponent<engine::Camera>();
    if (lens && lens->orthographic) {
        // Seen without perspective, a step along the sight keeps the place and the size.
        const engine::Vector3 sight = cam.transform()->forward();
        const float depth = engine::Vector3::Dot(rest - cam.transform()->position(), sight);
        self->SetPosition(rest - sight * (depth * share));
        self->localScale = restScale_;  // a perspective view before may have shrunk it
        return;
    }
    // On the line from the eye through its place, it keeps its screen point; nearer by a share,
    // it looks as large as before at that share less of its size.
    self->SetPosition(rest + (cam.transform()->position() - rest) * share);
    self->localScale = restScale_ * (1 - share);
}

void FaceCamera::Update() {
    engine::GameObject* cam = CameraToFace();
    if (!cam) return;
    if (towardEye > 0) StandTowardEye(*cam);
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
