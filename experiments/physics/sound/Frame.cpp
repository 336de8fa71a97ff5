/*
 * Switches one scene between its four activities and passes scene controls on to whoever handles
 * them. AppManager::Enter is the hub: it marks the button, hides every group, shows the chosen
 * one, resets that activity's controller and then records the index in MainController.
 * UIEventHandler keeps no links; its relays look up their target at the moment of the call and do
 * nothing when it is absent. AppManager::Start enters the concept activity, so a reload also ends
 * there.
 */
#include "experiments/physics/sound/Frame.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/WayBack.h"
#include "experiments/physics/sound/CamController.h"
#include "experiments/physics/sound/CustomSceneManager.h"
#include "experiments/physics/sound/ElephantActivity.h"
#include "experiments/physics/sound/ForkTunningController.h"
#include "experiments/physics/sound/ParkActivityController.h"
#include "experiments/physics/sound/UIManager.h"
#include "experiments/physics/sound/VideoPlane.h"

void MainController::Awake() {
    // A later controller is not destroyed here, it only skips the base Awake.
    if (instance) return;  // the scene's first controller stays
    Thin::Awake();
}

void MainController::InitApp() {
    if (auto* ui = Sound::UIManager::instance.get()) ui->SetActivityButtonSelected(Sound::kConcept);
}

void MainController::ExitApplication() { kit::TakeTheWayBack(Sound::kModule); }

// Loads no scene: it switches to the concept group, which also sets sceneIndex to kConcept.
// ReloadScene is the one that rebuilds the scene.
void MainController::LoadDefaultScene() {
    if (auto* app = Sound::AppManager::instance.get()) app->EnableConceptAnimation();
}

void MainController::ReloadScene() { engine::SceneManager::ReloadActiveScene(); }

// An index outside the list gives an empty string: with four names, 3 is the last valid index and
// both -1 and 4 return "".
std::string MainController::GetSceneNameAt(int index) const {
    if (index < 0 || index >= static_cast<int>(scenesNames.size())) return {};
    return scenesNames[static_cast<size_t>(index)];
}

int MainController::GetCurrentSceneIndex() const {
    engine::Log::Info("scene index : " + std::to_string(sceneIndex));
    return sceneIndex;
}

namespace Sound {

void AppManager::Start() { EnableConceptAnimation(); }

void AppManager::EnableConceptAnimation() { Enter(kConcept, 0); }
void AppManager::EnablePlayground() { Enter(kPlayground, 1); }
void AppManager::EnableParkScenario() { Enter(kPark, 2); }
// The elephants are activity 3 but light button 2, the same one as the park.
void AppManager::EnableElephentScenario() { Enter(kElephant, 2); }

void AppManager::Enter(int index, int button) {
    if (auto* ui = UIManager::instance.get()) ui->SetActivityButtonSelected(button);
    kit::ShowAll(objects, false);
    // A list that is too short is tolerated: with three roots, index 3 leaves every group hidden
    // and the reset below still runs.
    if (index < static_cast<int>(objects.size())) kit::Show(objects[static_cast<size_t>(index)], true);
    kit::ShowAll(uIForObjects, false);
    if (index < static_cast<int>(uIForObjects.size())) kit::Show(uIForObjects[static_cast<size_t>(index)], true);
    switch (index) {
        case kConcept:
            if (auto* v = VideoPlane::instance.get()) {
                engine::Log::Info("restarted video");
                v->ResetConceptVideo();
            }
            break;
        case kPlayground:
            if (auto* f = ForkTunningController::instance.get()) f->ResetForTuningWindow();
            break;
        case kPark:
            if (auto* p = ParkActivityController::instance.get()) p->ResetParkActivity();
            break;
        case kElephant:
            if (auto* e = ElephantActivity::instance.get()) e->ResetElephantScene();
            break;
        default:
            break;
    }
    // Recorded after the reset, so code run by the reset still reads the previous activity's
    // index.
    if (auto* main = MainController::instance.get()) main->sceneIndex = index;
    if (index == kPlayground) kit::JumpToStep(kForksStep);
    if (index == kPark) kit::JumpToStep(kParkStep);
}

// Awake is overridden as empty, so the instance is set only here; before this, callers that go
// through it, such as ParkActivityController::ResetParkActivity, skip their camera reset.
void UIEventHandler::Start() { instance = this; }

void UIEventHandler::SubActivityEvent(const std::string& command) {
    if (auto* ui = UIManager::instance.get()) ui->BroadCastSubActivityEvent(command);
}
void UIEventHandler::LoadScene(int index) {
    if (auto* main = MainController::instance.get()) main->LoadScene(index);
}
void UIEventHandler::ShowSubAcitity(int) {}
void UIEventHandler::SetCameraViewTop() {
    if (auto* rig = SceneRig()) rig->SetViewTop();
}
void UIEventHandler::SetCameraViewLeft() {
    if (auto* rig = SceneRig()) rig->SetViewLeft();
}
void UIEventHandler::SetCameraViewRight() {
    if (auto* rig = SceneRig()) rig->SetViewRight();
}
void UIEventHandler::SetCameraViewFront() { SetCameraViewFrontIn(1); }
void UIEventHandler::SetCameraViewLeftIn(float rotateTime) {
    if (auto* rig = SceneRig()) rig->SetViewLeftIn(rotateTime);
}
void UIEventHandler::SetCameraViewFrontIn(float rotateTime) {
    if (auto* rig = SceneRig()) rig->SetViewFrontIn(rotateTime);
}
void UIEventHandler::ResetCameraForParkScene() {
    if (auto* rig = SceneRig()) rig->SetDefaultCameraForParkScene(0.01f);
}
void UIEventHandler::ResetCameraForElephentScene() {
    if (auto* rig = SceneRig()) rig->ResetElephentSceneCamera();
}

void Loader::Start() { engine::SceneManager::LoadScene("ConceptAnimation"); }

}  // namespace Sound
