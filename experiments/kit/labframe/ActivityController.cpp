#include "experiments/kit/labframe/ActivityController.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextMesh.h"
#include "experiments/kit/bus/ModuleEventBus.h"
#include "experiments/kit/labframe/ActivityInterface.h"
#include "experiments/kit/labframe/TabbedLabUI.h"
#include "experiments/kit/panels/InferencePanel.h"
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
    ModuleEventBus::StartListening(
        bus, "lessonBench", [this](const std::any& a) { ShowStillBench(a); }, this);
}

void ActivityController::PlaceFor(const std::string& name) {
    if (Simulationlab && !settings.outdoorExperiments.count(name)) Simulationlab->SetActive(true);
    if (Simulationlab && settings.outdoorExperiments.count(name)) Simulationlab->SetActive(false);
    if (target) {
        if (auto it = settings.targetLocalPositions.find(name); it != settings.targetLocalPositions.end())
            target->transform()->localPosition = it->second;
        else if (settings.defaultTargetLocalPosition)
            target->transform()->localPosition = *settings.defaultTargetLocalPosition;
    }
}

namespace {
// What a still picture keeps of a copy: its places and its shapes, and the words written on the
// bench (a scale's reading, a label), which run nothing: without them a display stood blank.
bool KeptInStill(const engine::Component* c) {
    if (dynamic_cast<const engine::TextMesh*>(c)) return true;
    if (dynamic_cast<const engine::Behaviour*>(c)) return false;
    return !dynamic_cast<const engine::Collider*>(c) && !dynamic_cast<const engine::Rigidbody*>(c) &&
           !dynamic_cast<const engine::Joint*>(c) && !dynamic_cast<const engine::ParticleSystem*>(c);
}
// Its objects renamed too, so that nothing looking for the lab's objects by name finds the picture's.
void StripToShapes(GameObject* go) {
    go->name = "Still " + go->name;
    std::vector<engine::Component*> gone;
    for (auto& c : go->components())
        if (!KeptInStill(c.get())) gone.push_back(c.get());
    for (auto* c : gone) engine::DestroyImmediate(c);
    for (engine::Transform* child : go->transform()->children()) StripToShapes(child->gameObject());
}
}  // namespace

void ActivityController::ShowStillBench(const std::any& arg) {
    RemoveStillBench();
    const std::string name = ArgText(arg);
    auto it = dictionary.find(name);
    if (name.empty() || it == dictionary.end() || !it->second) return;
    ActivityInterface* activity = ActivityOf(it->second.get());
    GameObject* apparatus = activity ? activity->ApparatusTemplate() : nullptr;
    if (!apparatus) return;
    PlaceFor(name);
    // Stands where the experiment stands, at the scene's root (labs read the controller's children
    // as their experiments); made while hidden, so no script of the copy ever wakes.
    engine::Transform* at = it->second->transform();
    GameObject* still = GameObject::Create("StillBench");
    still->SetActive(false);
    still->transform()->SetPosition(at->position());
    still->transform()->SetRotation(at->rotation());
    still->transform()->localScale = at->lossyScale();
    GameObject* copy = engine::Instantiate(apparatus, still->transform());
    StripToShapes(copy);
    copy->SetActive(true);
    still->SetActive(true);
    stillBench_ = still;
}

void ActivityController::RemoveStillBench() {
    if (GameObject* still = stillBench_.get()) engine::World::Current().DestroyImmediate(still);
    stillBench_.reset();
}

void ActivityController::ShowExperiment(const std::any& arg) {
    std::string name = ArgText(arg);
    RemoveStillBench();
    PlaceFor(name);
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
    // The last experiment's inference, or one still to come up, is about what the student has left.
    engine::World::Current().ForEachObject(
        [](GameObject* go) {
            for (auto* panel : go->GetComponents<InferencePanel>()) panel->Withdraw();
        },
        false);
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
    RemoveStillBench();
    // With every experiment closed the lab stands in its room: an outdoor experiment closed so left
    // the screen empty until the next one opened.
    if (Simulationlab) Simulationlab->SetActive(true);
    if (uiManager && !GuidedTour::IsOn(settings.bus))
        for (auto& b : uiManager->experimentTabs)
            if (b) b->interactable = true;
    // With every experiment closed (the tour entered over an ended one) its reset hint goes too: left
    // up, it would stand beside the tour's objective.
    if (uiManager && uiManager->resetButton)
        if (auto* hint = kit::ChildIfAny(uiManager->resetButton->gameObject(), 1)) hint->SetActive(false);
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
