// The module's small classes and the camera and sky helpers its topics share.
#include "experiments/biology/cons_plants_animals/LabFrame.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/TextField.h"

namespace ConsPlantsAnimals {

void HotspotButton::OnMouseDown() {
    if (auto* b = gameObject()->GetComponent<engine::Button>()) b->Press();
}

// The caption is optional; the camera moves without it.
void CameraSwitch::CloseView(engine::GameObject* pose, const char* caption) {
    if (cameraText2) kit::SetText(cameraText2.get(), caption);
    MoveCameraTo(pose, camMoveSpeed, camMoveSpeed);
}

void ViewBesideFrames::LateUpdate() {
    auto* cam = engine::Camera::main();
    if (!cam) return;
    if (auto* own = GetComponent<engine::Camera>()) own->backgroundColor = cam->backgroundColor;
    bool open = false;
    for (auto& f : frames) open = open || (f && f->activeInHierarchy());
    cam->rect = open ? engine::Rect{frameEdge, 0, 1 - frameEdge, 1} : engine::Rect{0, 0, 1, 1};
}

void SetSky(const std::shared_ptr<engine::Material>& sky) {
    if (!sky) return;
    engine::RenderSettings::skybox = sky;
    // The background colour changes just for a sky that has "_Color"; with any other it keeps its
    // former value.
    if (auto* cam = engine::Camera::main(); cam && sky->HasProperty("_Color"))
        cam->backgroundColor = sky->GetColor("_Color");
}

void PlaceCamera(engine::GameObject* pose) {
    auto* cam = MouseMovement::instance.get();
    if (!cam || !pose) return;
    // A flight still running would go on moving the camera away from the pose set below.
    engine::DOKill(cam->transform());
    cam->transform()->SetPosition(pose->transform()->position());
    cam->transform()->localRotation = pose->transform()->localRotation;
}

void FlyCamera(engine::GameObject* pose, std::function<void()> arrived) {
    auto* cam = MouseMovement::instance.get();
    if (!cam || !pose) return;
    engine::DOMove(cam->transform(), pose->transform()->position(), 2).SetEase(engine::Ease::OutCirc);
    auto turn = engine::DOLocalRotate(cam->transform(), pose->transform()->localEulerAngles(), 2);
    turn.SetEase(engine::Ease::OutCirc);
    // The callback hangs on the turn, which lasts the same 2 s as the move. With no camera or pose
    // the function has already returned and arrived is never called.
    if (arrived) turn.OnComplete(std::move(arrived));
}

void OrbitLimits(float yMin, float yMax) {
    if (auto* cam = MouseMovement::instance.get()) {
        cam->yMinLimit = yMin;
        cam->yMaxLimit = yMax;
    }
}

void OrbitTarget(engine::GameObject* target) {
    // A null target keeps the one the camera already orbits.
    if (auto* cam = MouseMovement::instance.get(); cam && target) cam->target = target->transform();
}

}  // namespace ConsPlantsAnimals
