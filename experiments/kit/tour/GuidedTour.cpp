#include "experiments/kit/tour/GuidedTour.h"

#include "engine/render/PostProcessVolume.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "experiments/kit/bus/ModuleEventBus.h"
#include "experiments/kit/camera/OrbitCamera.h"
#include "experiments/kit/camera/ViewSwitch.h"
#include "experiments/kit/labframe/TabbedLabUI.h"
#include "experiments/kit/parts/ShowLabelInstruction.h"

namespace kit {

std::map<std::string, engine::Ref<GuidedTour>>& GuidedTour::Tours() {
    static std::map<std::string, engine::Ref<GuidedTour>> m;
    return m;
}

GuidedTour* GuidedTour::Of(const std::string& channel) {
    auto it = Tours().find(channel);
    return it == Tours().end() ? nullptr : it->second.get();
}

bool GuidedTour::IsOn(const std::string& channel) {
    GuidedTour* t = Of(channel);
    return t && t->isInstructionClick;
}

void GuidedTour::Awake() { Tours()[bus] = this; }

void GuidedTour::ResetScene() {
    ModuleEventBus::TriggerEvent(bus, "resetScene", std::any());
    if (!uiManager) return;
    for (auto& b : uiManager->tabularButtons) {
        if (!b) continue;
        b->interactable = false;
        if (auto* row = kit::Child(b->gameObject(), 2)) row->SetActive(false);
    }
}

void GuidedTour::InstructionClick() {
    ResetScene();
    isInstructionClick = true;
    if (objectivePanleTransform) engine::DOAnchorPos(objectivePanleTransform.get(), objectiveOutPosition, 1);
    if (instructionImage) instructionImage->SetActive(true);
    if (instructionButton) instructionButton->SetActive(false);
    if (exitInstructionMode) exitInstructionMode->SetActive(true);
    if (postProcessHolder && instructionModeProfile)
        if (auto* v = postProcessHolder->GetComponent<engine::PostProcessVolume>())
            v->set_profile(instructionModeProfile);
    if (OrbitCamera* cam = OrbitCamera::Of(bus)) cam->set_enabled(false);
    if (ViewSwitch* views = ViewSwitch::Of(bus))
        for (auto* b : {views->frontButton.get(), views->topButton.get(), views->leftButton.get(),
                        views->rightButton.get()})
            if (b) b->interactable = false;
}

void GuidedTour::ObejctiveNextClick() {
    if (objectivePanel) objectivePanel->SetActive(false);
    // The camera lessons belong to the tour: outside it their first hint would never be taken down.
    if (!isInstructionClick) return;
    if (leftClickI) leftClickI->SetActive(true);
    if (ViewSwitch* views = ViewSwitch::Of(bus))
        if (views->leftButton) views->leftButton->interactable = true;
}

void GuidedTour::CameraZoomInOut() {
    if (camZoomClickI) camZoomClickI->SetActive(false);
    if (camOrbitClickI) camOrbitClickI->SetActive(true);
    if (OrbitCamera* cam = OrbitCamera::Of(bus)) {
        cam->SetFieldOfView(40);
        cam->SetZoomSlider(40);
    }
    isscrollInstruction = true;
}

void GuidedTour::CameraOrbitClick() {
    if (camOrbitClickI) camOrbitClickI->SetActive(false);
    isOrbitInstruction = true;
    if (cubeClickI) cubeClickI->SetActive(true);
    OrbitCamera* cam = OrbitCamera::Of(bus);
    if (cam) cam->set_enabled(false);
    if (ViewSwitch* views = ViewSwitch::Of(bus)) views->FrontView();
    if (cam) {
        cam->SetFieldOfView(50);
        cam->SetZoomSlider(50);
    }
    if (labelInstruction) {
        labelInstruction->SetActive(true);
        if (auto* hint = labelInstruction->GetComponent<ShowLabelInstruction>()) hint->set_enabled(true);
    }
}

void GuidedTour::ExitInstructionMode() {
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

}  // namespace kit
