#include "experiments/kit/labframe/ActivityController.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "experiments/kit/bus/ModuleEventBus.h"
#include "experiments/kit/labframe/ActivityInterface.h"
#include "experiments/kit/labframe/TabbedLabUI.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace kit {

using engine::GameObject;

ActivityInterface* ActivityController::ActivityOf(GameObject* go) {
    if (!go) return nullptr;
    for (auto& c : go->components())
        if (auto* a = dynamic_cast<ActivityInterface*>(c.get())) return a;
    return nullptr;
}

void ActivityController::Awake() {
    activities.clear();
    dictionary.clear();
    for (engine::Transform* child : transform()->children()) {
        activities.push_back(child->gameObject());
        dictionary.emplace(child->gameObject()->name, child->gameObject());
    }
}

void ActivityController::Start() {
    const std::string& bus = settings.bus;
    ModuleEventBus::StartListening(
        bus, "triggerExperiment", [this](const std::any& a) { ShowExperiment(a); }, this);
    ModuleEventBus::StartListening(
        bus, "triggerEvent", [this](const std::any& a) { TriggerEvent(a); }, this);
    ModuleEventBus::StartListening(
        bus, "resetExperiment", [this](const std::any& a) { ResetExperiment(a); }, this);
    ModuleEventBus::StartListening(
        bus, "resetScene", [this](const std::any& a) { HideAll(a); }, this);
}

void ActivityController::ShowExperiment(const std::any& arg) {
    std::string name = ArgText(arg);
    if (Simulationlab && !settings.outdoorExperiments.count(name)) Simulationlab->SetActive(true);
    if (Simulationlab && settings.outdoorExperiments.count(name)) Simulationlab->SetActive(false);
    if (target) {
        if (auto it = settings.targetLocalPositions.find(name); it != settings.targetLocalPositions.end())
            target->transform()->localPosition = it->second;
        else if (settings.defaultTargetLocalPosition)
            target->transform()->localPosition = *settings.defaultTargetLocalPosition;
    }
    HideAll();
    if (uiManager) {
        bool panels = !settings.experimentsWithoutCameraPanels.count(name);
        for (auto* p : {uiManager->CamViewButtons.get(), uiManager->BottomPanel.get(),
                        uiManager->CamSliderContainer.get()})
            if (p) p->SetActive(panels);
        if (engine::Button* b = uiManager->ExperimentButton(name)) {
            b->interactable = false;
            if (auto* hint = kit::Child(b->gameObject(), 1)) hint->SetActive(false);
        }
        if (GuidedTour::IsOn(settings.bus))
            for (auto& t : uiManager->tabularButtons)
                if (t) t->interactable = false;
    }
    if (auto it = dictionary.find(name); it != dictionary.end())
        if (auto* a = ActivityOf(it->second.get())) a->Enable();
}

void ActivityController::HideAll() {
    if (uiManager) {
        if (!GuidedTour::IsOn(settings.bus)) {
            for (auto& b : uiManager->experimentTabs)
                if (b) b->interactable = true;
            for (auto& b : uiManager->tabularButtons)
                if (b) b->interactable = true;
        }
        if (uiManager->resetButton)
            if (auto* hint = kit::Child(uiManager->resetButton->gameObject(), 1)) hint->SetActive(false);
    }
    for (auto& a : activities)
        if (auto* act = ActivityOf(a.get())) act->Disable();
}

void ActivityController::HideAll(const std::any&) {
    if (uiManager && !GuidedTour::IsOn(settings.bus))
        for (auto& b : uiManager->experimentTabs)
            if (b) b->interactable = true;
    // With every experiment closed, the camera panels an experiment without them hid come back (the
    // tour's camera lesson needs the view buttons after the quiz).
    if (uiManager)
        for (auto* p : {uiManager->CamViewButtons.get(), uiManager->BottomPanel.get(),
                        uiManager->CamSliderContainer.get()})
            if (p) p->SetActive(true);
    for (auto& a : activities)
        if (auto* act = ActivityOf(a.get())) act->Disable();
}

void ActivityController::ResetExperiment(const std::any& arg) {
    std::string name = ArgText(arg);
    if (auto it = dictionary.find(name); it != dictionary.end())
        if (auto* a = ActivityOf(it->second.get())) {
            a->Disable();
            a->Enable();
        }
    if (uiManager && uiManager->resetButton) {
        for (int i = 0; i < 2; ++i) {
            GameObject* hint = kit::Child(uiManager->resetButton->gameObject(), i);
            if (engine::Button* b = TabbedLabUI::HintStartButton(hint)) b->onClick.RemoveAllListeners();
            if (hint) hint->SetActive(false);
        }
    }
}

void ActivityController::TriggerEvent(const std::any& arg) {
    for (auto& a : activities) {
        if (!a || !a->activeInHierarchy()) continue;
        a->SendMessage("TriggerEvent", engine::Arg(ArgText(arg)),
                       engine::SendMessageOptions::DontRequireReceiver);
    }
}

}  // namespace kit
