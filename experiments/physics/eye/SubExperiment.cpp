/*
 * Takes a defect experiment from its rays without a lens to the tray of lenses and then to its
 * quiz, and draws the blur of the eye's view. The "SubExperimentEnd" event moves the first stage
 * on: the rays show, and a delayed routine swaps them for the lenses. Blur changes only store a
 * number on the camera's CameraBlur, whose Update turns it into fading and offsets on the view
 * panel. In the tour an instruction object and bubble guide the student; outside it, stage texts
 * do.
 */
#include "experiments/physics/eye/SubExperiment.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/eye/ExperimentObject.h"
#include "experiments/physics/eye/EyeModel.h"

namespace Eye {

using engine::GameObject;

void CameraBlur::SetBlur(float value) { blur = std::clamp(value, 0.f, 1.f); }

void CameraBlur::Update() {
    if (!view) return;
    // Fades and offsets are worked out afresh from blur on every update, so nothing builds up, and
    // any other change to these values is overwritten.
    const auto& kids = view->transform()->children();
    for (size_t i = 0; i < kids.size(); ++i) {
        GameObject* k = kids[i]->gameObject();
        // At blur 0.5 the alpha is 0.65, and at full blur 0.3.
        if (i == 0) {
            // The sharp picture fades but never goes.
            if (auto* group = k->GetComponent<engine::CanvasGroup>()) group->alpha = 1 - 0.7f * blur;
            continue;
        }
        // A ghost shows with the blur, each off in its own direction, farther as the blur grows.
        for (auto* g : k->GetComponentsInChildren<engine::Graphic>(true)) g->color.a = 0.4f * blur;
        if (auto* r = dynamic_cast<engine::RectTransform*>(k->transform())) {
            const float dx[] = {1, -1, 0, 0, 0.7f, -0.7f}, dy[] = {0, 0, 1, -1, -0.7f, 0.7f};
            // Ghosts take the six directions in turn, so child 7 shares child 1's. Child 5 at blur
            // 0.5 and spread 10 stands at (3.5, -3.5); the 0.7 keeps diagonal ghosts about as far
            // out as the others.
            const size_t d = (i - 1) % 6;
            r->anchoredPosition = {dx[d] * spread * blur, dy[d] * spread * blur};
        }
    }
}

float SubExperimentController::BlurOf(const engine::Camera* camera) {
    if (!camera) return 0;
    const auto* b = camera->gameObject()->GetComponent<CameraBlur>();
    return b ? b->blur : 0;
}

void SubExperimentController::FireEnd() { EventManager::TriggerEvent("SubExperimentEnd", gameObject()->name); }

void SubExperimentController::Start() {
    EventManager::StartListening("SubExperimentEnd", [this](const std::any& a) { SubExperimentEnd(a); }, this);
    if (ShowRayDiagram) ShowRayDiagram->onClick.AddListener([this] { FireEnd(); });
    kit::Show(LensParent.get(), false);
    if (TourOn() && InstructionParent) {
        InstructionParent->SetActive(true);
        if (auto* b = InstructionParent->GetComponentInChildren<engine::Button>(true))
            b->onClick.AddListener([this] { FireEnd(); });
        // The bubble is put away for the first stage and remembered in inst, so that
        // NextSubExperiment can bring it back with the lenses.
        if (GameObject* bubble = GameObject::Find("WorldSpaceInstruction(Clone)")) {
            inst = bubble;
            bubble->SetActive(false);
        }
    } else {
        kit::Show(InstructionParent.get(), false);
        Say(firstStageText);
    }
}

void SubExperimentController::Say(const std::string& text) {
    if (TourOn() || text.empty()) return;
    if (auto* panel = StartInstructions::instance.get()) {
        panel->StartInstruction(text, 0.5f);
        panel->FirstClick = true;
    }
}

// The event reaches every listening controller and the name it carries is not checked; being
// active and enabled decides which one answers.
void SubExperimentController::SubExperimentEnd(const std::any&) {
    if (!isActiveAndEnabled()) return;
    kit::Show(noLensRays.get(), true);
    // Without this, another click on the button would start a second delayed stage change.
    if (ShowRayDiagram) ShowRayDiagram->onClick.RemoveAllListeners();
    StartCoroutine(NextSubExperiment(kSecondStageSeconds));
}

engine::Routine SubExperimentController::NextSubExperiment(float delay) {
    co_await engine::WaitForSeconds(delay);
    kit::Show(noLensRays.get(), false);
    kit::Show(LensParent.get(), true);
    if (inst)
        inst->SetActive(true);
    else
        engine::Log::Info("No more sub experiments");
    Say(secondStageText);
}

void SubExperimentController::ShowSecondGuidedText() { kit::ReportStep(kLook); }

void SubExperimentController::ChangeCameraBlur(float blur) {
    if (!eyeCamera) return;
    if (auto* b = eyeCamera->gameObject()->GetComponent<CameraBlur>()) b->SetBlur(blur);
    eyeCamera->nearClipPlane = kNearClip;
}

void SubExperimentController::ChangeCameraBlur2(float blur) {
    if (eyeCamera2)
        if (auto* b = eyeCamera2->gameObject()->GetComponent<CameraBlur>()) b->SetBlur(blur);
    // The near plane set is the first view's, as the second view's blur follows the first's set-up.
    if (eyeCamera) eyeCamera->nearClipPlane = kNearClip;
}

// With no quiz the frame's controls are not hidden, since no EndOfQuiz would follow to bring them
// back.
void SubExperimentController::ShowQuiz() {
    if (!FirstQuiz) {
        if (auto* experiment = gameObject()->GetComponentInParent<ExperimentObject>())
            experiment->ShowResetFromOutside();
        return;
    }
    FirstQuiz->SetActive(true);
    EventManager::TriggerEvent("FullscreenExperiment", std::string("disable"));
}

}  // namespace Eye
