#include "experiments/chemistry/extraction_of_metals/LabFrame.h"

namespace ExtractionOfMetals {

bool TourOn() { return kit::GuidedTour::IsOn(kModule); }

kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s;
    s.bus = kModule;
    s.tourLocksExperimentTabs = true;  // each reactivity tab on the bar: one opened its bench and message under the camera lesson
    s.tourSequence = kTourSequence;
    // "Click here to start Low Reactivity experiments": each tab holds several metals.
    s.hintSuffix[0] = " experiments";
    s.closeRowsOnChoice = s.closeRowsOnChoiceInTour = true;
    s.bubbleAtPart = true;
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
