#include "experiments/physics/effects_of_electric_current/LabFrame.h"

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
    // The tour opens an experiment's main tab before pointing at the experiment.
    for (const std::string& e : kTourSequence) s.tourTabs[e] = {MainTabOf(e)};
    return s;
}

}  // namespace effects_of_electric_current
