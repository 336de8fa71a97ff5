/*
 * Four small scene helpers that share no state with each other. One acts once in Awake, one only
 * when its methods are called, and two work from Update, so their effect follows the frame rate's
 * steps.
 */
#include "experiments/kit/organism/adolescence/SetFrame.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Toggle.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/WayBack.h"

namespace kit {

void ScreenFrame::Awake() {
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer) Show(backButton, false);
}

void SceneReset::SetChildFalse() {
    if (!parent) return;
    engine::Transform* t = parent->transform();
    for (int k = 0; k < t->childCount(); ++k)
        if (engine::Transform* child = t->GetChild(k)) child->gameObject()->SetActive(false);
}

void SceneReset::sceneReset() {
    // Returning here keeps a scene that reloads from also leaving the lab.
    if (reloads) return engine::SceneManager::ReloadActiveScene();
    TakeTheWayBack(module.c_str());
}

void LabelSwitch::Start() {
    if (!Button_) Button_ = GetComponent<engine::Toggle>();
    if (!Button_) ReportMissing("no toggle on its object to follow", this);
}

void LabelSwitch::Update() {
    if (!Button_) return;
    const bool on = Button_->isOn();
    for (auto& l : Label_) Show(l, on);
}

void HideAfter::Update() {
    shown_ += engine::Time::deltaTime;
    // With the default 2 seconds and frames of 0.5 s, the fourth Update hides the object. The
    // total is not set back afterwards.
    if (shown_ >= seconds) gameObject()->SetActive(false);
}

}  // namespace kit
