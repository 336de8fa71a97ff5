/*
 * Carries out camera changes on request: copying a template's pose, choosing what the camera
 * orbits, moving the outline effect and pausing the camera control under the pointer. The classes
 * share no state and call nothing of one another, so each can be used alone. References left unset
 * in the scene are tested before use.
 */
#include "experiments/chemistry/states_of_matter/CameraParts.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/OutlineEffect.h"

namespace StatesOfMatter {

void ChangeCameraPosRotation::ChangeCameraPositionAndRotation(int cameraIndex) {
    camIndex = cameraIndex;
    engine::Ref<engine::Camera>* chosen = cameraIndex == 1   ? &statesCamera
                                          : cameraIndex == 2 ? &phaseChangeCamera
                                          : cameraIndex == 3 ? &experimentCamera
                                                             : nullptr;
    // An index outside 1 to 3 leaves the pose alone, although camIndex has already taken the new
    // number.
    if (chosen) SetCameraTransformValues(chosen->get());
}

void ChangeCameraPosRotation::SetCameraTransformValues(engine::Camera* camera) {
    if (!camera) {
        engine::Debug::LogWarning("ChangeCameraPosRotation: the template camera is not set");
        return;
    }
    transform()->SetPosition(camera->transform()->position());
    transform()->SetRotation(camera->transform()->rotation());
    if (auto* own = GetComponent<engine::Camera>()) own->fieldOfView = camera->fieldOfView;
    auto* control = GetComponent<kit::OrbitCamera>();
    auto* from = camera->GetComponent<kit::OrbitCamera>();
    // The orbit target is copied only when both cameras have an OrbitCamera; the pose and field of
    // view are copied regardless.
    if (control && from) control->target = from->target;
}

// The comparison is case-sensitive, so "ice" gives 0 and not 2.
int SwitchCameraTarget::IndexOf(const std::string& name) {
    if (name == "Ethanol") return 1;
    if (name == "Ice") return 2;
    if (name == "DryIce" || name == "Air") return 3;
    return 0;
}

void SwitchCameraTarget::SwitchTarget(int index) {
    engine::Debug::Log("Switch target in switch camera script");
    // With three targets the valid indexes are 0 to 2, so "DryIce", which maps to 3, needs a
    // fourth entry.
    if (!cam || index < 0 || index >= static_cast<int>(targets.size()) || !targets[index]) return;
    cam->target = targets[index]->transform();
}

void SwitchCameraTarget::SwitchTargetByName(const std::string& name) { SwitchTarget(IndexOf(name)); }

void ChangeCameraOutline::AddOutlinetoCamera(int camNumber) {
    engine::Ref<engine::Camera>* cams[] = {&cam_1, &cam_2, &cam_3};
    // Clearing all three cameras first keeps a repeated request for the same camera from adding a
    // second effect.
    for (auto* c : cams) {
        if (!*c) continue;
        if (auto* effect = (*c)->GetComponent<engine::OutlineEffect>()) engine::DestroyImmediate(effect);
    }
    if (camNumber < 1 || camNumber > 3 || !*cams[camNumber - 1]) return;
    (*cams[camNumber - 1])->gameObject()->AddComponent<engine::OutlineEffect>();
}

void DeactivateRotationOnUI::OnMouseEnter() {
    if (cam) cam->set_enabled(false);
}

void DeactivateRotationOnUI::OnMouseExit() {
    if (cam) cam->set_enabled(true);
}

}  // namespace StatesOfMatter
