#include "experiments/chemistry/abs/LabFrame.h"

namespace ABS {

bool TourOn() { return kit::GuidedTour::IsOn(kModule); }

const char* BuiltInTabTree() {
    return R"({"levels": 2, "mainTabs": [
        {"name": "Natural indicator", "subTabs": [{"name": "Turmeric paper"}, {"name": "China rose solution"}]},
        {"name": "Indicator test"},
        {"name": "Neutralisation", "subTabs": [{"name": "Using Phenolphthalein Indicator"},
                                               {"name": "Using Methyl Orange"}]}]})";
}

kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s;
    s.bus = kModule;
    s.tourLocksExperimentTabs = true;  // the indicator test, a tab on the bar, opened under the camera lesson
    s.tourSequence = kTourSequence;
    s.hintSuffix[0] = " experiments";
    s.hintSuffix[1] = " experiment";
    s.hideBackButtonInBrowser = true;
    s.closeRowsOnChoice = s.closeRowsOnChoiceInTour = true;
    s.stepWaitsOnAnyState = true;
    s.bubbleAtPart = true;
    // The tour opens the tab of an experiment that sits in a tab's row before pointing at it.
    s.tourTabs = {{"Turmeric paper", {"Natural indicator"}},
                  {"China rose solution", {"Natural indicator"}},
                  {"Using Phenolphthalein Indicator", {"Neutralisation"}},
                  {"Using Methyl Orange", {"Neutralisation"}}};
    return s;
}

}  // namespace ABS
