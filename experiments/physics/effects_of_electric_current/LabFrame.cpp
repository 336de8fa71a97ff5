#include "experiments/physics/effects_of_electric_current/LabFrame.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/labframe/ActivityController.h"

namespace effects_of_electric_current {

bool TourOn() { return kit::GuidedTour::IsOn(kModule); }

std::string MainTabOf(const std::string& experiment) {
    for (size_t i = 0; i < kTourSequence.size(); ++i) {
        if (kTourSequence[i] != experiment) continue;
        return i < 2 ? kBasics : i < 4 ? kHeating : kMagnetic;
    }
    return "";
}

const char* BuiltInTabTree() {
    return R"({"levels": 2, "mainTabs": [
        {"name": "Electrical Circuit Basics", "subTabs": [{"name": "Electrical Components & Symbols"},
                                                      {"name": "Designing an Electric Circuit"}]},
        {"name": "Heating Effects of Current", "subTabs": [{"name": "Heating Effects on Various Items"},
                                                       {"name": "Real-Life Examples"}]},
        {"name": "Magnetic Effects of Current", "subTabs": [{"name": "Compass"}, {"name": "Electromagnet"},
                                                        {"name": "Electric Bell"}]}]})";
}

void ShowInference(const std::string& heading, const std::string& message, float delay) {
    if (auto* panel = InferencePanelSetText::instance.get()) {
        panel->ShowInference(heading, message, delay);
        panel->FirstClick = true;
    }
}

void UiClick::Update() {
    if (engine::Input::GetMouseButtonDown(0)) gameObject()->SetActive(false);
}

void resetoff::Update() {
    if (engine::Input::GetMouseButtonDown(0)) gameObject()->SetActive(false);
}

void Rotate::Update() {
    transform()->Rotate(engine::Vector3{0, degreesPerSecond * engine::Time::deltaTime, 0});
}

void UIManager::Start() {
    kit::TabbedLabUI::Start();
    Lab::Bus::StartListening(
        kElectricalEvent, [this](const std::any& a) { EletricalCom_Reset(a); }, this);
}

void UIManager::LeadOn(engine::Button* b, bool last) {
    if (!b) return;
    b->onClick.RemoveAllListeners();
    // Both read the list when clicked.
    b->onClick.AddListener([this, last] {
        const std::string next = last || experimentSequence.empty() ? settings.tourEnd : experimentSequence.front();
        Fire("instructionStart", next);
    });
    b->onClick.AddListener([this, last] {
        const std::string next = last || experimentSequence.empty() ? settings.tourEnd : experimentSequence.front();
        Fire("resetScene", next);
    });
}

void UIManager::EletricalCom_Reset(const std::any& arg) {
    const std::string name = kit::ArgText(arg);
    // Dropped while a bubble is still open: the buttons keep what they had.
    if (engine::GameObject* bubbles = engine::GameObject::Find("ExperimentInstructions"))
        if (bubbles->transform()->childCount() > 0) return;
    if (resetButton) resetButton->interactable = true;
    const bool last = experimentSequence.size() <= 1;
    if (!last)
        if (auto it = std::find(experimentSequence.begin(), experimentSequence.end(), name);
            it != experimentSequence.end())
            experimentSequence.erase(it);
    LeadOn(resetButton.get(), last);
    LeadOn(nextButton.get(), last);
}

kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s;
    s.bus = kModule;
    s.tourSequence = kTourSequence;
    // A main tab's hint says "... experiments", an experiment's "... experiment".
    s.hintSuffix[0] = " experiments";
    s.hintSuffix[1] = " experiment";
    s.hideBackButtonInBrowser = true;
    s.stepWaitsOnAnyState = true;
    s.bubbleAtPart = true;
    // No row stays open over the chosen bench (its tab opens it again), in the tour neither: the
    // tour opens the next row itself when it points at the next experiment.
    s.closeRowsOnChoice = s.closeRowsOnChoiceInTour = true;
    // The tour opens an experiment's main tab before pointing at the experiment.
    for (const std::string& e : kTourSequence) s.tourTabs[e] = {MainTabOf(e)};
    // Every bench takes a camera set-up as it opens: its own view (ExperimentObject).
    for (const std::string& e : kTourSequence) s.cameraSetups[e] = {};
    return s;
}

}  // namespace effects_of_electric_current
