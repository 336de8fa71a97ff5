/*
 * Switches the lab's interface by index and passes presses and text commands on to the parts that
 * act on them. The index-driven calls walk a whole list and treat one entry as chosen, so an index
 * outside the list leaves none chosen. Camera calls look the rig up afresh each time and do
 * nothing when there is none. Commands travel through a subscriber list that is changed only by
 * registering and removing, and is copied before each broadcast.
 */
#include "experiments/physics/sound/UIManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/WayBack.h"
#include "experiments/physics/sound/CamController.h"
#include "experiments/physics/sound/CustomSceneManager.h"

namespace Sound {

CamController* SceneRig() {
    auto* rig = engine::GameObject::Find("CamObject");
    return rig ? rig->GetComponent<CamController>() : nullptr;
}

void UIManager::Awake() {
    if (instance) return;  // the scene's first manager stays
    Thin::Awake();
}

void UIManager::Start() {
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer) kit::Show(backButton, false);
}

namespace {
void Look(engine::Button* b, bool selected) {
    auto* main = MainController::instance.get();
    if (!b || !main) return;
    if (auto* image = b->image()) image->sprite = selected ? main->ActivityButtonSelectedSprite : main->ActivityButtonDefaultSprite;
}
}  // namespace

// The chosen button also stops being pressable, while the others become pressable again. With
// three buttons and index 1, buttons 0 and 2 accept presses and 1 does not.
void UIManager::SetActivityButtonSelected(int index) {
    for (size_t i = 0; i < AcitivityButtons.size(); ++i) {
        engine::Button* b = AcitivityButtons[i].get();
        if (!b) continue;
        Look(b, static_cast<int>(i) == index);
        b->set_interactable(static_cast<int>(i) != index);
    }
}

// Only the looks change here; unlike the activity buttons, the chosen one stays as pressable as it
// was.
void UIManager::ShowSubActivityButtonSelected(int index) {
    for (size_t i = 0; i < subAcitivityButtons.size(); ++i) Look(subAcitivityButtons[i].get(), static_cast<int>(i) == index);
}

void UIManager::ShowSubActivityButton(int index) {
    auto* group = FirstInScene<CustomSceneManager>();
    if (!group) return;
    // The group switches first and the highlight follows; with no group in the scene neither
    // happens, so the buttons keep their look.
    group->ShowSubActivity(index);
    ShowSubActivityButtonSelected(index);
}

engine::Button* UIManager::GetUIButtonAt(int index) const {
    // The range is checked while the index is still signed, as -1 cast to size_t would become a
    // huge position. An entry inside the range may still be null.
    if (index < 0 || index >= static_cast<int>(subAcitivityButtons.size())) return nullptr;
    return subAcitivityButtons[static_cast<size_t>(index)].get();
}

void UIManager::SetSceneUIActive(int index) {
    for (size_t i = 0; i < SceneUIList.size(); ++i) kit::Show(SceneUIList[i], static_cast<int>(i) == index);
}

void UIManager::SetCameraUIActive(bool on) { kit::Show(CameraControls, on); }
void UIManager::HideCameraControls() { kit::Show(CameraControls, false); }
void UIManager::HideCameraDirectionControl() { kit::Show(CameraControls, false); }
void UIManager::ShowCameraDirectionControl() { kit::Show(CameraControls, true); }
void UIManager::ShowCameraControls() {
    kit::Show(CameraControls, true);
    kit::Show(ZoomControls, true);
}
bool UIManager::IsCameraControlActive() const { return CameraControls && CameraControls->activeSelf(); }
void UIManager::ShowResetButton() { kit::Show(ResetButton, true); }
void UIManager::HideResetButton() { kit::Show(ResetButton, false); }

void UIManager::SliderValueCameraChanged() {
    if (auto* rig = SceneRig()) rig->SliderValueCameraChanged();
}
void UIManager::CameraZoomIn() {
    if (auto* rig = SceneRig()) rig->CameraZoomIn();
}
void UIManager::CameraZoomOut() {
    if (auto* rig = SceneRig()) rig->CameraZoomOut();
}

void UIManager::RegisterSubscriber(IUISubscriber* subscriber) {
    auto* b = dynamic_cast<engine::Behaviour*>(subscriber);
    if (!b) return;
    // A second registration of the same object is dropped, so it hears each command once.
    for (auto& s : subscribers_)
        if (s.get() == b) return;
    subscribers_.emplace_back(b);
    engine::Log::Info("added subscriber");
}

void UIManager::RemoveSubscriber(IUISubscriber* subscriber) {
    auto* b = dynamic_cast<engine::Behaviour*>(subscriber);
    // The sweep also drops entries whose object is gone, so a null argument clears just those.
    subscribers_.erase(std::remove_if(subscribers_.begin(), subscribers_.end(),
                                      [b](const engine::Ref<engine::Behaviour>& s) { return !s || s.get() == b; }),
                       subscribers_.end());
}

void UIManager::BroadCastSubActivityEvent(const std::string& command) {
    // A copy: a subscriber may register or leave while it hears the command.
    const auto list = subscribers_;
    // Whoever leaves during the loop is still in the copy and hears this command if alive; whoever
    // joins hears the next one.
    for (auto& s : list)
        if (auto* sub = dynamic_cast<IUISubscriber*>(s.get())) sub->UpdateUI(command);
}

void UIManager::Reset() {
    if (auto* main = MainController::instance.get()) main->ReloadScene();
}

void UIManager::CloseMe() { kit::TakeTheWayBack(kModule); }

}  // namespace Sound
