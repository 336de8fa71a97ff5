#include "experiments/chemistry/chemical_eq_and_reac/LabFrame.h"

namespace ChemicalEqAndReac {

bool TourOn() { return kit::GuidedTour::IsOn(kModule); }


kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s;
    s.bus = kModule;
    s.tourLocksExperimentTabs = true;  // the balancing quiz, a tab on the bar, opened over the camera lesson
    s.tourSequence = kTourSequence;
    // The two quiz screens need no camera; the tour moves on from them without a reset.
    s.experimentsWithoutCameraPanels = {"Balancing Chemical Equations", "Concept"};
    s.tourMovesOnByItself = {"Balancing Chemical Equations", "Concept"};
    s.hintSuffix[0] = " experiments";
    // Every experiment but the balancing quiz (a tab of its own) sits in the row of "Chemical Reactions".
    for (std::size_t i = 1; i < kTourSequence.size(); ++i) s.tourTabs[kTourSequence[i]] = {"Chemical Reactions"};
    s.controlPanelName = kBurnerControl;
    s.hideBackButtonInBrowser = true;
    // The bench is not left under an open row of buttons.
    s.closeRowsOnChoice = s.closeRowsOnChoiceInTour = true;
    s.stepWaitsOnAnyState = true;
    return s;
}

const char* BuiltInTabTree() {
    return R"({"levels": 2, "mainTabs": [
        {"name": "Balancing Chemical Equations", "subTabs": []},
        {"name": "Chemical Reactions", "subTabs": [{"name": "Concept"}, {"name": "Combination Reaction"},
            {"name": "Decomposition Reaction"}, {"name": "Displacement Reaction"},
            {"name": "Double Displacement Reaction"}, {"name": "Oxidation and Reduction"}]}]})";
}

}  // namespace ChemicalEqAndReac
