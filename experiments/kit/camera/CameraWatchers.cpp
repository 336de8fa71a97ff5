/*
 * Polls the input each frame through Seen and, on the first hit, lets Report advance the
 * instruction card and swap the hints.
 */
#include "experiments/kit/camera/CameraWatchers.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/instructions/InstructionsManager.h"

namespace kit {

void CameraStepWatcher::Update() {
    if (!Seen()) return;
    Report();
    // Comes after Report, so a Report that enabled this same watcher would be undone here.
    set_enabled(false);
}

void CameraStepWatcher::NextCard() {
    if (instManager) instManager->ShowNextInstruction();
}

void CameraStepWatcher::ShowHint(int index, bool shown) {
    if (engine::GameObject* hint = HintObject(index)) hint->SetActive(shown);
}

bool CameraZoomWatcher::Seen() const {
    if (engine::Input::GetAxis("Mouse ScrollWheel") <= 0) return false;
    if (!onlyBelowFieldOfView) return true;
    engine::Camera* cam = engine::Camera::main();
    // The limit itself does not count: with 40 set, a field of view of 40 is not seen. Nor is a
    // notch with no main camera.
    return cam && cam->fieldOfView < *onlyBelowFieldOfView;
}

void CameraZoomWatcher::Report() {
    NextCard();
    ShowHint(0, false);
    ShowHint(1, true);
}

bool CameraOrbitWatcher::Seen() const { return engine::Input::GetMouseButtonUp(0); }

void CameraOrbitWatcher::Report() {
    OrbitDone();
    NextCard();
    ShowHint(1, false);
    DisableCamera();
}

}  // namespace kit
