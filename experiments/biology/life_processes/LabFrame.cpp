/*
 * Gives the activities small helpers for widgets, instruction cards and the main camera, and ends
 * an activity when its quiz closes. The widget helpers test their reference before using it, so
 * one that is not set is skipped and callers need no check of their own. Manager objects are
 * looked up through their instance on each call rather than kept, and a missing one turns the call
 * into a no-op or a fallback value.
 */
#include "experiments/biology/life_processes/LabFrame.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/biology/life_processes/Amoeba.h"
#include "experiments/biology/life_processes/BloodPressure.h"
#include "experiments/biology/life_processes/Camera.h"
#include "experiments/biology/life_processes/Frame.h"
#include "framework/guidance/ContextualHelpSystem.h"
#include "framework/instructions/InstructionsManager.h"

namespace LifeProcesses {

using framework::ContextualHelpSystem;

kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s;
    s.bus = kModule;
    s.hideBackButtonInBrowser = true;
    return s;
}

// The quiz closes with the activity it ends: the amoeba's slide view, or the blood pressure's quiz.
void QuizUI::Finish() {
    // The two flags are tested independently, so the sub-tab manager decides which activity ends;
    // with neither set, nothing is closed.
    auto* sub = SelectSubTabManeger::instance.get();
    if (sub && sub->isHeterotrophic)
        if (auto* a = AmoebaController::instance.get()) a->AmoebaExit();
    if (sub && sub->isBloodPress)
        if (auto* bp = BloodPressureC::instance.get()) bp->ExitQuizBP();
}

void Interactable(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->interactable = on;
}
bool IsInteractable(const engine::Ref<engine::Button>& b) { return b && b->interactable; }
engine::Image* ImageOf(const engine::Ref<engine::Button>& b) {
    if (!b) return nullptr;
    if (auto* img = b->image()) return img;
    return b->gameObject()->GetComponent<engine::Image>();
}
void ShowPlayPause(const engine::Ref<engine::Button>& b, bool paused) {
    if (!b) return;
    // Also while the button is hidden: it shows the right word when its view opens again.
    if (auto* caption = b->gameObject()->GetComponentInChildren<engine::Text>(true))
        caption->text = paused ? "Play" : "Pause";
}
void Tint(const engine::Ref<engine::Button>& b, engine::Color c) {
    if (auto* img = ImageOf(b)) img->color = c;
}
void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->text = s;
}
std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text : std::string(); }
void SetBool(const engine::Ref<engine::Animator>& a, const std::string& name, bool on) {
    if (a) a->SetBool(name, on);
}
void EnableCollider(const engine::Ref<engine::Collider>& c, bool on) {
    if (c) c->set_enabled(on);
}
void SlideTo(const engine::Ref<engine::RectTransform>& r, engine::Vector2 to, float seconds) {
    if (r) engine::DOAnchorPos(r.get(), to, seconds);
}

bool InInstructionMode() {
    UIManegerLifeProcess* ui = UIManegerLifeProcess::instance.get();
    // A missing manager or button counts as not being in instruction mode, so NextCard then does
    // nothing.
    if (!ui || !ui->instructionButton) return false;
    return !ui->instructionButton->isActiveAndEnabled();
}

void NextCard() {
    if (!InInstructionMode()) return;
    // The instance needs no null test here: InInstructionMode has just returned true, which it
    // does only when the manager exists.
    if (auto* m = UIManegerLifeProcess::instance->instManager.get()) m->ShowNextInstruction();
}

engine::Camera* MainCamera() {
    // The switch's object is used only if it carries a Camera component; otherwise the lookup
    // falls through to the scene's main camera.
    if (auto* s = CameraSwitch::instance.get(); s && s->mainCam)
        if (auto* c = s->mainCam->GetComponent<engine::Camera>()) return c;
    return engine::Camera::main();
}

void SetFieldOfView(float degrees) {
    if (auto* c = MainCamera()) c->fieldOfView = degrees;
    // The zoom slider takes the same number of degrees as the camera, so its handle agrees with a
    // view that was set from code.
    if (auto* m = MouseMovement::instance.get(); m && m->cameraZoomInOutSlider)
        m->cameraZoomInOutSlider->set_value(degrees);
}

void SetSolidBackground(bool solid) {
    if (auto* c = MainCamera())
        c->clearFlags = solid ? engine::CameraClearFlags::SolidColor : engine::CameraClearFlags::Skybox;
}

void FrontView() {
    if (auto* s = CameraSwitch::instance.get()) s->FrontView();
}

}  // namespace LifeProcesses
