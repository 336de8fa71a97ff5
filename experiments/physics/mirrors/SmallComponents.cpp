/*
 * Three small behaviours: one switches on an animator flag at start, one loads a fixed scene, and
 * one copies a camera's rotation on every late update.
 */
#include "experiments/physics/mirrors/SmallComponents.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"

namespace Mirrors {

void HandCursor::Start() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool(defalutAnimation, true);
}

void Loader::Start() { engine::SceneManager::LoadScene("ChemistryLabScene"); }

void Billboard::LateUpdate() {
    engine::Transform* cam = cameraTransform.get();
    // Without an assigned cameraTransform the main camera is looked up on each call; with neither,
    // the rotation stays unchanged.
    if (!cam)
        if (engine::Camera* main = engine::Camera::main()) cam = main->transform();
    if (cam) transform()->SetRotation(cam->rotation());
}

}  // namespace Mirrors
