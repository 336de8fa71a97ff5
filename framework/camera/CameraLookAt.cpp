/*
 * The camera is looked up once, in Start; without a main camera then, Update does nothing.
 */
#include "framework/camera/CameraLookAt.h"

#include "engine/render/Camera.h"

namespace framework {

void CameraLookAt::Start() {
    if (auto* cam = engine::Camera::main()) camera = cam->transform();
}

void CameraLookAt::Update() {
    if (auto* c = camera.get()) transform()->LookAt(c->position());
}

}  // namespace framework
