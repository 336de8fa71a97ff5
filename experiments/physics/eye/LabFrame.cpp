#include "experiments/physics/eye/LabFrame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"

namespace Eye {

namespace {
const char kWorking[] = "Eye & it's working";
const char kDefects[] = "Correction of Eye Defects";
}  // namespace

kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s;
    s.bus = kModule;
    s.tourSequence = kTourSequence;
    // Both levels above the experiments say "experiments"; only a third-level tab "experiment".
    s.hintSuffix[0] = " experiments";
    s.hintSuffix[1] = " experiments";
    s.controlPanelName = "TitrationSpeedController";
    s.bubbleAtPart = true;
    s.hideBackButtonInBrowser = true;
    // The chosen bench is not left under its open row of experiments (over the view card and the rays).
    s.closeRowsOnChoice = s.closeRowsOnChoiceInTour = true;
    // The tour opens the experiment's top tab before pointing at the experiment.
    s.tourTabs = {{"Eye", {kWorking}},
                  {"Image Formation", {kWorking}},
                  {"Myopia", {kDefects}},
                  {"Hypermetropia & Presbyopia", {kDefects}},
                  {"Myopia & Hypermetropia", {kDefects}}};
    return s;
}

bool TourOn() { return kit::GuidedTour::IsOn(kModule); }

void UIManager::Start() {
    kit::TabbedLabUI::Start();
    EventManager::StartListening("FullscreenExperiment", [this](const std::any& a) { DisableUI(a); }, this);
    // Once an experiment is chosen the objective has done its work and would stand over the bench.
    EventManager::StartListening(
        "triggerExperiment",
        [](const std::any&) {
            if (auto* tour = InstructionDataScript::instance.get(); tour && !Eye::TourOn())
                kit::Show(tour->objectivePanel.get(), false);
        },
        this);
}

void UIManager::DisableUI(const std::any& value) {
    const std::string* text = std::any_cast<std::string>(&value);
    const std::string v = text ? *text : std::string();
    engine::Log::Info("DisableUI " + v);
    if (v != "enable" && v != "disable") return;
    if (v == "enable") engine::Log::Info("Enabling 3d UI");
    const bool on = v == "enable";
    if (resetButton) kit::Show(resetButton->gameObject(), on);
    kit::Show(CamSliderContainer.get(), on);
    kit::Show(BottomPanel.get(), on);
    if (resetButton) kit::Show(kit::ChildIfAny(resetButton->gameObject(), 1), false);
}

void InstructionDataScript::NextObjective() {
    kit::Show(objectivePanel.get(), false);
    kit::Show(camZoomClickI.get(), true);
    if (auto* cam = MouseMovement::instance.get()) cam->set_enabled(true);
}

void InstructionDataScript::AfterTourStarts() {
    if (engine::GameObject* start = engine::GameObject::Find("StartInstructionPanel")) start->SetActive(false);
}

}  // namespace Eye
