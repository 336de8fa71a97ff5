/*
 * Gives the module's classes short calls for the shared state and the camera. Each goes through
 * the scene's single GameManager, CameraSwitch or MouseMovement and does nothing, or answers
 * HomeScreen, when that one is absent.
 */
#include "experiments/biology/respiration/LabFrame.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "experiments/biology/respiration/Frame.h"
#include "experiments/kit/common/Children.h"

namespace Respiration {

GameState CurrentState() {
    return GameManager::instance ? GameManager::instance->currentState : GameState::HomeScreen;
}

void SetState(GameState s) {
    if (GameManager::instance) GameManager::instance->currentState = s;
}

void MouseMovement::FrontViewForTour() { FrontView(); }

void FrontView() {
    if (CameraSwitch::instance) CameraSwitch::instance->FrontView();
}

void OrbitOn(bool on) {
    if (MouseMovement::instance) MouseMovement::instance->set_enabled(on);
}

void CameraMotion(bool on, const engine::Ref<engine::GameObject>& bar) {
    // Giving the camera back asks for no view change, so a caller can start its own glide.
    if (!on) FrontView();
    OrbitOn(on);
    kit::Show(bar, on);
}

void GlideCameraTo(engine::GameObject* camera, engine::Vector3 to, float seconds) {
    if (camera) engine::DOMove(camera->transform(), to, seconds);
}

}  // namespace Respiration
