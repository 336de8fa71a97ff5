/*
 * Drives the scene's frame from button presses: tab clicks are relayed, the back button follows
 * the platform, and the camera and zoom slider are brought back together. References are tested
 * before use, and a missing camera, pose or slider is reported. The zoom buttons change nothing
 * but the slider's value.
 */
#include "experiments/biology/getting_to_know_plants/Frame.h"

#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/explorer/TabRelay.h"

namespace GettingTOKnowPlants {

namespace {
bool WebBuild() { return engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer; }
}  // namespace

void UIManager::Awake() {
    Thin::Awake();
    if (WebBuild()) kit::Show(backButton, false);
}

void UIManager::Start() { kit::RelayTabClicks(tabularButtons); }

void UIManager::RestartScene() { engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name); }

void UIManager::CamFrontReset() {
    auto* cam = cameraPart.get();
    auto* pose = camFrontPos.get();
    if (!cam || !pose) {
        kit::ReportMissing("the camera (cameraPart) and its front pose (camFrontPos)");
        return;
    }
    // Set directly as well as through the slider below, so the view still resets when there is no
    // MouseMovement instance or it has no slider.
    if (auto* c = cam->GetComponent<engine::Camera>()) c->fieldOfView = 65;
    // The zoom slider shows the view it gives: left at its old value, the next zoom press jumped the
    // view from there, "Zoom out" showing the plant bigger.
    if (auto* mm = Organism::MouseMovement::instance.get(); mm && mm->cameraZoomInOutSlider)
        mm->cameraZoomInOutSlider->set_value(65);
    engine::DOMove(cam->transform(), pose->transform()->position(), 1);
    engine::DORotate(cam->transform(), pose->transform()->eulerAngles(), 1);
}

void UIManager::BackFromAllTabs() {
    // Repeats the platform test of Awake; without it, leaving a tab would bring back the button
    // hidden there.
    if (!WebBuild()) kit::Show(backButton, true);
}

void ZoomButton::Start() {
    Zoom_ = gameObject()->GetComponent<engine::Slider>();
    if (!Zoom_) kit::ReportMissing("a zoom slider on the zoom buttons' object");
}

void ZoomButton::zoomIn() {
    // At the maximum the test still passes, so it is the slider's own range that stops the value
    // there, not this condition.
    if (auto* s = Zoom_.get(); s && s->value() <= s->maxValue) s->set_value(s->value() + kStep);
}

void ZoomButton::zoomout() {
    if (auto* s = Zoom_.get(); s && s->value() >= s->minValue) s->set_value(s->value() - kStep);
}

}  // namespace GettingTOKnowPlants
