/*
 * Gives the module's classes one way to reach the game manager, the view switcher, the main camera
 * and the mouse, testing that each object exists, so without a manager the topic reads as
 * HomeScreen, guided instruction reads as off and a state change is dropped.
 */
#include "experiments/biology/reproduction_in_plants/LabFrame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "experiments/biology/reproduction_in_plants/Frame.h"

namespace ReproductionInPlants {

GameState CurrentState() {
    return GameManager::instance ? GameManager::instance->currentState : GameState::HomeScreen;
}

void SetState(GameState s) {
    if (GameManager::instance) GameManager::instance->currentState = s;
}

bool InstructionOn() { return GameManager::instance && GameManager::instance->isInstructionOn; }

void FrontView() {
    if (Explorer::CameraSwitch::instance) Explorer::CameraSwitch::instance->FrontView();
}

void GlideCameraTo(engine::Vector3 to, float seconds) {
    if (auto* cam = engine::Camera::main()) engine::DOMove(cam->transform(), to, seconds);
}

// The button test comes first, so a ray is cast only in the frame of the press and not while the
// button is held down.
engine::GameObject* PressedObject() {
    if (!engine::Input::GetMouseButtonDown(0)) return nullptr;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return nullptr;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition), hit)) return nullptr;
    return hit.gameObject();
}

}  // namespace ReproductionInPlants
