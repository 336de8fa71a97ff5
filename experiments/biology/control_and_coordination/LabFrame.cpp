/*
 * Supplies the module's frame settings and small null-tolerant helpers, so the other classes can
 * pass references that may be unset without testing each one. Requests for the front view end at a
 * CameraSwitch, either the caller's own or the shared instance.
 */
#include "experiments/biology/control_and_coordination/LabFrame.h"

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace ControlAndCoordination {

kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s;
    s.bus = kModule;
    s.hideBackButtonInBrowser = true;
    return s;
}

void MouseMovement::FrontViewForTour() {
    if (CameraSwitch::instance) CameraSwitch::instance->FrontView();
}

void ShowButton(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->gameObject()->SetActive(on);
}
void Interactable(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->interactable = on;
}
void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->text = s;
}
void SetBool(const engine::Ref<engine::Animator>& a, const std::string& name, bool on) {
    if (a) a->SetBool(name, on);
}
void ClickButton(const engine::Ref<engine::Button>& b) {
    if (b) b->onClick.Invoke();
}
void FrontView(const engine::Ref<CameraSwitch>& s) {
    // The switch passed in wins; an unset one falls back to the shared instance, and with neither
    // the call does nothing.
    if (auto* cs = s ? s.get() : CameraSwitch::instance.get()) cs->FrontView();
}
void SetFieldOfView(float degrees) {
    if (auto* c = engine::Camera::main()) c->fieldOfView = degrees;
}

}  // namespace ControlAndCoordination
