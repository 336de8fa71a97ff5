#include "experiments/chemistry/extraction_of_metals/LabFrame.h"

namespace ExtractionOfMetals {

bool TourOn() { return kit::GuidedTour::IsOn(kModule); }

void UIManager::Start() {
    kit::TabbedLabUI::Start();
    // The camera lesson's last hint has done its work once the tour opens a bench: it would
    // otherwise stand over the bench's prompts.
    EventManager::StartListening(
        "triggerExperiment",
        [](const std::any&) {
            if (kit::GuidedTour* tour = kit::GuidedTour::Of(kModule)) kit::Show(tour->cubeClickI.get(), false);
        },
        this);
}

kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s;
    s.bus = kModule;
    s.tourSequence = kTourSequence;
    // "Click here to start Low Reactivity experiments": each tab holds several metals.
    s.hintSuffix[0] = " experiments";
    s.closeRowsOnChoice = s.closeRowsOnChoiceInTour = true;
    s.stepWaitsOnAnyState = true;
    return s;
}

const char* BuiltInTabTree() {
    return R"({"levels": 2, "mainTabs": [
        {"name": "Low Reactivity", "subTabs": []},
        {"name": "Moderate Reactivity", "subTabs": []},
        {"name": "High Reactivity", "subTabs": []}]})";
}

}  // namespace ExtractionOfMetals
